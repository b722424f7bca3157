// parayagi's benchmarks, measured side by side in one run and printed as one table with the
// targets: start-up against an empty C program, dialog and whiptail; bytes written for the
// first frame, a digit's echo and the Yagi result screen; a whole session in keys per second;
// instructions per key read (callgrind); peak memory; per presentation the time and bytes
// of a drawing beside img2sixel and chafa showing the same picture; and the time from a
// chart's data to the bytes that show it; the reflector command against /bin/true and the size
// of a large dish's rib template.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "dialogue/chart_fixture.h"
#include "dialogue/chart_render.h"
#include "dialogue/chart_terminal.h"
#include "platform/graphics/png_image.h"
#include "raw_pty.h"
#include "session_keys.h"
#include "support/pty_terminal.h"

namespace parayagi::bench {
namespace {

namespace fs = std::filesystem;
using testing::PtyTerminal;

const std::string kProgram = PARAYAGI_BINARY_DIR "/parayagi";
const std::string kEmpty = PARAYAGI_BINARY_DIR "/empty_program";
const std::string kDriver = PARAYAGI_BINARY_DIR "/console_driver";
constexpr const char* kMenuEnd = "Gib bitte die Ziffer ein :";
constexpr int kStartRounds = 21;
constexpr int kSessionRounds = 7;
constexpr int kDrawingRounds = 11;
// The window the drawings fill: 80 x 25 cells of 10 x 20 pixels.
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 20;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// --- start-up -------------------------------------------------------------------------------

// The menu's own lines, for the peers' boxes of the same size.
const std::string kMenuText =
    "1   Parabolspiegelberechnung\n\n2   UKW-Yagi-Berechnung\n\n0   Programmende\n\n\n"
    "Gib bitte die Ziffer ein :";

// Until `text` is on the emulated screen, or the program has ended (whiptail takes its box
// away as it ends; by then it was drawn).
double TimeToText(const std::string& program, const std::vector<std::string>& args,
                  const std::string& text) {
  const Clock::time_point start = Clock::now();
  PtyTerminal term(program, args, PtyTerminal::Environment());
  if (!term.WaitForText(text)) return term.Running() ? -1 : Milliseconds(Clock::now() - start);
  // Not the quiet wait after it, which only the programs still running would pay.
  return Milliseconds(term.TextSeenAt() - start);
}

double TimeToExit(const std::string& program) {
  const Clock::time_point start = Clock::now();
  PtyTerminal term(program, {}, PtyTerminal::Environment());
  if (!term.WaitForExit()) return -1;
  return Milliseconds(Clock::now() - start);
}

struct StartUp {
  double program, empty, dialog, whiptail;
};

StartUp MeasureStartUp() {
  std::vector<double> program, empty, dialog, whiptail;
  const std::vector<std::string> box = {"--infobox", kMenuText, "25", "80"};
  for (int round = 0; round < kStartRounds; ++round) {
    program.push_back(TimeToText(kProgram, {}, kMenuEnd));
    empty.push_back(TimeToExit(kEmpty));
    dialog.push_back(TimeToText("/usr/bin/dialog", box, "Programmende"));
    whiptail.push_back(TimeToText("/usr/bin/whiptail", box, "Programmende"));
  }
  return {Median(program), Median(empty), Median(dialog), Median(whiptail)};
}

// From the Enter after menu choice 0 to the program's end.
double MeasureExit() {
  std::vector<double> times;
  for (int round = 0; round < kStartRounds; ++round) {
    PtyTerminal term(kProgram, {}, PtyTerminal::Environment());
    term.WaitForText(kMenuEnd);
    term.Type("0");
    term.WaitForQuiet(50);
    const Clock::time_point start = Clock::now();
    term.Type("\r");
    if (!term.WaitForExit()) return -1;
    times.push_back(Milliseconds(Clock::now() - start));
  }
  return Median(times);
}

// --- bytes ----------------------------------------------------------------------------------

struct Bytes {
  std::size_t first_frame = 0, echo = 0, yagi_result = 0;
};

Bytes MeasureBytes() {
  Bytes bytes;
  PtyTerminal term(kProgram, {}, PtyTerminal::Environment());
  term.WaitForText(kMenuEnd);
  term.WaitForQuiet();
  bytes.first_frame = term.OutputSize();
  std::size_t before = term.OutputSize();
  term.Type("2");
  term.WaitForQuiet();
  bytes.echo = term.OutputSize() - before;
  term.Type("\r ");
  term.WaitForText("(MHz):");
  term.Type("144\r15");
  term.WaitForQuiet();
  before = term.OutputSize();
  term.Type("\r");
  term.WaitForText("Boomlänge");
  term.WaitForQuiet();
  bytes.yagi_result = term.OutputSize() - before;
  return bytes;
}

// --- a whole session ------------------------------------------------------------------------

std::vector<std::string> SessionEnvironment(const fs::path& report) {
  return PtyTerminal::Environment(
      {"PARAYAGI_PRINTER=" + report.string(), "PARAYAGI_GRAPHICS=symbols"});
}

// The session's keys typed at once at the menu; milliseconds until the program has ended.
double RunSession(const fs::path& report) {
  const std::string keys = std::string(kSessionKeys) + "J";
  PtyTerminal term(kProgram, {}, SessionEnvironment(report));
  term.WaitForText(kMenuEnd);
  term.WaitForQuiet(50);
  const Clock::time_point start = Clock::now();
  term.Type(keys);
  term.WaitForExit();
  return term.ExitStatus() == 0 ? Milliseconds(Clock::now() - start) : -1;
}

double MeasureKeysPerSecond(const fs::path& dir) {
  std::vector<double> rates;
  const double keys = static_cast<double>(std::string(kSessionKeys).size() + 1);
  for (int round = 0; round < kSessionRounds; ++round) {
    const double ms = RunSession(dir / "report.txt");
    rates.push_back(ms > 0 ? keys / (ms / 1000) : 0);
  }
  return Median(rates);
}

// The poll() calls of the program through the session (strace counts them); -1 without strace.
long MeasurePolls(const fs::path& dir) {
  const fs::path counts = dir / "polls.txt";
  const std::string keys = std::string(kSessionKeys) + "J";
  PtyTerminal term("/usr/bin/strace", {"-c", "-e", "trace=poll", "-o", counts.string(), kProgram},
                   SessionEnvironment(dir / "report.txt"));
  term.WaitForText(kMenuEnd);
  term.WaitForQuiet(50);
  term.Type(keys);
  if (!term.WaitForExit() || term.ExitStatus() != 0) return -1;
  std::ifstream in(counts);
  std::string line;
  while (std::getline(in, line)) {
    long calls = 0;
    char name[16] = {};
    if (std::sscanf(line.c_str(), "%*f %*f %*d %ld %*s%15s", &calls, name) == 2 ||
        std::sscanf(line.c_str(), "%*f %*f %*d %ld %15s", &calls, name) == 2) {
      if (std::string_view(name) == "poll") return calls;
    }
  }
  return -1;
}

// Peak resident set of the program through the session, in KiB: the session runs in a child
// process of its own, whose only child the program is.
long MeasurePeakKib(const fs::path& dir) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    RunSession(dir / "report.txt");
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    [[maybe_unused]] const ssize_t ignored = write(pipe_fds[1], &usage.ru_maxrss, sizeof(long));
    _exit(0);
  }
  long peak = -1;
  close(pipe_fds[1]);
  if (read(pipe_fds[0], &peak, sizeof peak) != sizeof peak) peak = -1;
  close(pipe_fds[0]);
  waitpid(child, nullptr, 0);
  return peak;
}

// --- instructions per key -------------------------------------------------------------------

std::optional<double> Instructions(int repeats, double& keys) {
  const fs::path out =
      fs::temp_directory_path() / ("parayagi-callgrind-" + std::to_string(getpid()));
  const std::string command = "valgrind --tool=callgrind --callgrind-out-file=" + out.string() +
                              " " + kDriver + " " + std::to_string(repeats) + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  if (std::fscanf(pipe, "%lf", &keys) != 1) keys = 0;
  const int status = pclose(pipe);
  std::ifstream in(out);
  std::string line;
  std::optional<double> total;
  while (std::getline(in, line)) {
    if (line.starts_with("summary: ")) total = std::stod(line.substr(9));
  }
  fs::remove(out);
  if (status != 0 || keys <= 0) return std::nullopt;
  return total;
}

// What one more key costs: the difference of two runs, so start-up and the end do not count.
double MeasureInstructionsPerKey() {
  double keys_few = 0, keys_many = 0;
  const auto few = Instructions(2, keys_few);
  const auto many = Instructions(12, keys_many);
  if (!few || !many || keys_many <= keys_few) return -1;
  return (*many - *few) / (keys_many - keys_few);
}

// --- drawings -------------------------------------------------------------------------------

struct Drawing {
  double ms = -1;
  double bytes = -1;
};

std::vector<std::string> RawEnvironment(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> env = {"TERM=xterm-256color", "PATH=/usr/bin:/bin", "HOME=/tmp"};
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// The Yagi drawing with 15 elements opened again and again in one run of the program: from
// the "J" that opens it to the last byte of the picture.
Drawing MeasureDrawing(const std::string& presentation, const fs::path& save_dir) {
  std::vector<std::string> extra = {"PARAYAGI_GRAPHICS=" + presentation};
  if (!save_dir.empty()) extra.push_back("PARAYAGI_DRAWING_DIR=" + save_dir.string());
  RawPty pty({kProgram}, RawEnvironment(extra), 80, 25, kCellWidth, kCellHeight);
  pty.WaitForQuiet(300);
  pty.Type("2\r 144\r15\r");
  std::vector<double> times, sizes;
  for (int round = 0; round < kDrawingRounds; ++round) {
    pty.WaitForQuiet(200);
    const std::size_t before = pty.Output().size();
    const Clock::time_point start = Clock::now();
    pty.Type("J");
    const Clock::time_point last = pty.WaitForQuiet(200);
    times.push_back(Milliseconds(last - start));
    sizes.push_back(static_cast<double>(pty.Output().size() - before));
    pty.Type(" J144\r15\r");  // leave it, calculate again, back at the question
  }
  return {Median(times), Median(sizes)};
}

// A peer tool showing `png` in the same window: from its start to the last byte it wrote.
Drawing MeasureTool(const std::vector<std::string>& argv) {
  std::vector<double> times, sizes;
  for (int round = 0; round < kDrawingRounds; ++round) {
    RawPty pty(argv, RawEnvironment(), 80, 25, kCellWidth, kCellHeight);
    pty.WaitForExit();
    times.push_back(Milliseconds(pty.LastByte() - pty.started));
    sizes.push_back(static_cast<double>(pty.Output().size()));
  }
  return {Median(times), Median(sizes)};
}

// --- charts ---------------------------------------------------------------------------------

constexpr int kChartRounds = 11;

// From the chart's data to the bytes that show it below the cursor: layout, cairo's raster,
// the palette and the presenter, in this process (the terminal's answers to the presentation
// query come before and are not counted). In a window of 120 x 40 cells.
double MeasureChart(const Chart& chart, Presentation presentation, double& bytes) {
  const TerminalView view{presentation, 120, 40, kCellWidth, kCellHeight};
  std::vector<double> times;
  for (int round = 0; round < kChartRounds; ++round) {
    const Clock::time_point start = Clock::now();
    const std::string shown = ChartTerminalBytes(chart, view);
    times.push_back(Milliseconds(Clock::now() - start));
    bytes = static_cast<double>(shown.size());
  }
  return Median(times);
}

// A chart's PNG file, in memory, and what cairo's own PNG writer (zlib's default level, every
// filter tried) takes for the same picture, as the chart files were written before.
struct PngTimes {
  double ours;
  double cairo_default;
  double bytes;
};

PngTimes MeasurePngChart(const Chart& chart) {
  const ChartSize size = DefaultChartSize(chart);
  std::vector<double> ours;
  std::vector<double> encode;
  std::vector<double> cairo;
  std::vector<std::uint8_t> png;
  for (int round = 0; round < kChartRounds; ++round) {
    const Clock::time_point start = Clock::now();
    png = ChartFileBytes(chart, ChartFileKind::kPng, size);
    ours.push_back(Milliseconds(Clock::now() - start));
    // The same pixels through both encoders: the picture decoded into a cairo surface.
    struct Reading {
      const std::vector<std::uint8_t>& data;
      std::size_t at = 0;
    } reading{png};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* out, unsigned int length) {
          auto* r = static_cast<Reading*>(closure);
          if (r->at + length > r->data.size()) return CAIRO_STATUS_READ_ERROR;
          std::copy_n(r->data.begin() + static_cast<std::ptrdiff_t>(r->at), length, out);
          r->at += length;
          return CAIRO_STATUS_SUCCESS;
        },
        &reading);
    std::vector<std::uint8_t> rgb;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned char* pixel = data + y * stride + 4 * x;  // B, G, R, A on this machine
        rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
      }
    }
    Clock::time_point at = Clock::now();
    EncodeRgbPng(width, height, rgb);
    encode.push_back(Milliseconds(Clock::now() - at));
    std::vector<std::uint8_t> sink;
    at = Clock::now();
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* bytes, unsigned int length) {
          static_cast<std::vector<std::uint8_t>*>(closure)->insert(
              static_cast<std::vector<std::uint8_t>*>(closure)->end(), bytes, bytes + length);
          return CAIRO_STATUS_SUCCESS;
        },
        &sink);
    cairo.push_back(Milliseconds(Clock::now() - at));
    cairo_surface_destroy(surface);
  }
  // Before: the same drawing, then cairo's writer in place of ours.
  const double drawing = Median(ours) - Median(encode);
  return {Median(ours), drawing + Median(cairo), static_cast<double>(png.size())};
}

// --- the dish command -----------------------------------------------------------------------

constexpr int kCommandRounds = 21;

// From the start of `argv` to its end, standard output and error to /dev/null; -1 when it
// fails.
double TimeRun(const std::vector<std::string>& argv) {
  std::vector<char*> words;
  for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(words[0], words.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return Milliseconds(Clock::now() - start);
}

double MedianRun(const std::vector<std::string>& argv) {
  std::vector<double> times;
  for (int round = 0; round < kCommandRounds; ++round) times.push_back(TimeRun(argv));
  return Median(times);
}

// --- the table ------------------------------------------------------------------------------

struct Row {
  std::string measure, ours, peers, target;
  bool pass;
};

void Print(const std::vector<Row>& rows) {
  const auto width = [&](auto field, std::size_t at_least) {
    std::size_t w = at_least;
    for (const Row& row : rows) w = std::max(w, field(row).size());
    return static_cast<int>(w);
  };
  const int w0 = width([](const Row& r) { return r.measure; }, 7);
  const int w1 = width([](const Row& r) { return r.ours; }, 8);
  const int w2 = width([](const Row& r) { return r.peers; }, 5);
  const int w3 = width([](const Row& r) { return r.target; }, 6);
  std::printf("| %-*s | %-*s | %-*s | %-*s | Result |\n", w0, "Measure", w1, "parayagi", w2,
              "Peers", w3, "Target");
  std::printf("|%s|%s|%s|%s|--------|\n", std::string(w0 + 2, '-').c_str(),
              std::string(w1 + 2, '-').c_str(), std::string(w2 + 2, '-').c_str(),
              std::string(w3 + 2, '-').c_str());
  for (const Row& r : rows) {
    std::printf("| %-*s | %-*s | %-*s | %-*s | %-6s |\n", w0, r.measure.c_str(), w1, r.ours.c_str(),
                w2, r.peers.c_str(), w3, r.target.c_str(),
                r.target.empty() ? ""
                : r.pass         ? "pass"
                                 : "FAIL");
  }
}

int Main() {
  const fs::path dir = fs::temp_directory_path() / ("parayagi-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "drawings");
  std::vector<Row> rows;

  std::fprintf(stderr, "start-up ...\n");
  const StartUp start = MeasureStartUp();
  rows.push_back({"Start to complete menu, ms (median of " + std::to_string(kStartRounds) + ")",
                  Format("%.2f", start.program),
                  "empty C " + Format("%.2f", start.empty) + ", dialog " +
                      Format("%.2f", start.dialog) + ", whiptail " + Format("%.2f", start.whiptail),
                  "<= 2x empty C, < dialog, < whiptail",
                  start.program <= 2 * start.empty && start.program < start.dialog &&
                      start.program < start.whiptail});

  const double exit_ms = MeasureExit();
  rows.push_back(
      {"Menu choice 0 to the program's end, ms (median of " + std::to_string(kStartRounds) + ")",
       Format("%.2f", exit_ms), "", "<= 1", exit_ms >= 0 && exit_ms <= 1});

  std::fprintf(stderr, "bytes ...\n");
  const Bytes bytes = MeasureBytes();
  rows.push_back({"First frame, bytes (xterm-256color)", std::to_string(bytes.first_frame), "",
                  "<= 2048", bytes.first_frame <= 2048});
  rows.push_back(
      {"A digit's echo, bytes", std::to_string(bytes.echo), "", "<= 16", bytes.echo <= 16});
  rows.push_back({"Yagi result screen after the entry screen, bytes",
                  std::to_string(bytes.yagi_result), "", "", true});

  std::fprintf(stderr, "session ...\n");
  const double rate = MeasureKeysPerSecond(dir);
  rows.push_back({"Whole session through the terminal, keys/s (median of " +
                      std::to_string(kSessionRounds) + ")",
                  Format("%.0f", rate), "", "", true});
  const long peak = MeasurePeakKib(dir);
  rows.push_back({"Peak resident memory in that session, MB",
                  Format("%.2f", static_cast<double>(peak) / 1024), "", "< 8",
                  peak > 0 && peak < 8 * 1024});

  const long polls = MeasurePolls(dir);
  rows.push_back({"poll() calls in that session (strace)", std::to_string(polls), "", "", true});

  std::fprintf(stderr, "callgrind ...\n");
  const double per_key = MeasureInstructionsPerKey();
  rows.push_back({"Instructions per key read, in-memory console (callgrind)",
                  Format("%.0f", per_key), "", "", true});

  std::fprintf(stderr, "drawings ...\n");
  const Drawing symbols = MeasureDrawing("symbols", dir / "drawings");
  std::vector<fs::path> pngs;
  for (const auto& entry : fs::directory_iterator(dir / "drawings")) pngs.push_back(entry.path());
  std::sort(pngs.begin(), pngs.end());
  const std::string png = pngs.empty() ? "" : pngs.front().string();
  const Drawing kitty = MeasureDrawing("kitty", {});
  const Drawing sixel = MeasureDrawing("sixel", {});
  const std::string pixels =
      std::to_string(80 * kCellWidth) + "x" + std::to_string(25 * kCellHeight);
  const Drawing img2sixel =
      MeasureTool({"/usr/bin/img2sixel", "-w", std::to_string(80 * kCellWidth), "-h",
                   std::to_string(25 * kCellHeight), png});
  const Drawing chafa = MeasureTool(
      {"/usr/bin/chafa", "-f", "symbols", "--symbols", "braille", "-s", "80x25", "--stretch", png});
  const Drawing chafa_kitty =
      MeasureTool({"/usr/bin/chafa", "-f", "kitty", "-s", "80x25", "--stretch", png});
  const auto drawing_row = [&](const std::string& name, const Drawing& ours, const Drawing* peer,
                               const std::string& peer_name) {
    const std::string shown = Format("%.2f", ours.ms) + " ms, " + Format("%.0f", ours.bytes) + " B";
    std::string peers;
    bool pass = ours.ms >= 0 && ours.ms <= 10;
    if (peer) {
      peers =
          peer_name + " " + Format("%.2f", peer->ms) + " ms, " + Format("%.0f", peer->bytes) + " B";
      pass = pass && ours.ms < peer->ms && ours.bytes < peer->bytes;
    }
    rows.push_back({"Yagi drawing (15 el.), " + name + ", " + pixels + " px", shown, peers,
                    peer ? "<= 10 ms, faster and smaller" : "<= 10 ms", pass});
  };
  drawing_row("kitty", kitty, &chafa_kitty, "chafa -f kitty");
  drawing_row("sixel", sixel, &img2sixel, "img2sixel");
  drawing_row("symbols", symbols, &chafa, "chafa braille");

  std::fprintf(stderr, "charts ...\n");
  const std::vector<std::pair<std::string, Chart>> charts = {
      {"pattern", testing::PatternChart()}, {"SWR and gain", testing::SwrGainChart()}};
  for (const auto& [chart_name, chart] : charts) {
    for (const auto& [name, presentation] :
         {std::pair{"kitty", Presentation::kKitty}, std::pair{"sixel", Presentation::kSixel},
          std::pair{"symbols", Presentation::kSymbols}}) {
      double chart_bytes = 0;
      const double ms = MeasureChart(chart, presentation, chart_bytes);
      const CellArea area = ChartCells(chart, {presentation, 120, 40, kCellWidth, kCellHeight});
      rows.push_back({"Chart (" + chart_name + ") data to terminal bytes, " + name + ", " +
                          std::to_string(area.columns) + "x" + std::to_string(area.lines) +
                          " cells, ms (median of " + std::to_string(kChartRounds) + ")",
                      Format("%.2f", ms) + " ms, " + Format("%.0f", chart_bytes) + " B", "",
                      "<= 50 ms", ms <= 50});
    }
  }

  for (const auto& [chart_name, chart] : charts) {
    const PngTimes png_times = MeasurePngChart(chart);
    rows.push_back(
        {"Chart (" + chart_name + ") as a PNG file, ms (median of " + std::to_string(kChartRounds) +
             ")",
         Format("%.2f", png_times.ours) + " ms, " + Format("%.0f", png_times.bytes) + " B",
         "with cairo's PNG writer " + Format("%.2f", png_times.cairo_default) + " ms",
         "<= half that", png_times.ours <= png_times.cairo_default / 2});
  }

  std::fprintf(stderr, "dish ...\n");
  const double reflector = MedianRun({kProgram, "reflector", "--diameter", "0.9", "--focal-length",
                                      "0.36", "--frequency", "10368", "--format", "json"});
  const double bare = MedianRun({"/bin/true"});
  rows.push_back(
      {"reflector 0.9 m --format json, ms (median of " + std::to_string(kCommandRounds) + ")",
       Format("%.2f", reflector), "/bin/true " + Format("%.2f", bare), "<= 3x /bin/true",
       reflector >= 0 && reflector <= 3 * bare});
  const std::string pdf = (dir / "rippe.pdf").string();
  TimeRun({kProgram, "reflector", "--diameter", "3", "--focal-length", "1.2", "--frequency", "1296",
           "--template", pdf});
  const double kilobytes = fs::exists(pdf) ? static_cast<double>(fs::file_size(pdf)) / 1000 : -1;
  rows.push_back({"Rib template of a 3 m dish (f/D 0.4) as A4 PDF, KB", Format("%.1f", kilobytes),
                  "", "<= 60", kilobytes >= 0 && kilobytes <= 60});

  fs::remove_all(dir);
  Print(rows);
  return 0;
}

}  // namespace
}  // namespace parayagi::bench

int main() { return parayagi::bench::Main(); }
