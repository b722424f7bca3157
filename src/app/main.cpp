// parayagi: the program around the dialogue. Hands any arguments to the command line; without
// them reads the settings, takes over the terminal, runs the main menu and, however the run
// ends, gives the terminal back as it found it.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/exit_statuses.h"
#include "app/main_menu.h"
#include "app/output_check.h"
#include "app/settings.h"
#include "dialogue/command_refusal.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/console/program_ending.h"
#include "platform/graphics/drawing_export.h"
#include "platform/graphics/graphics_library.h"
#include "platform/language/language_choice.h"
#include "platform/language/translation.h"
#include "platform/printer/printer_factory.h"
#include "platform/terminal/tty_terminal.h"

namespace {

using namespace parayagi;

constexpr const char* kPrinterSettingHint =
    "Ein anderes Ziel: PARAYAGI_PRINTER=DATEI oder PARAYAGI_PRINTER='|Befehl'.";

// The printer's runtime errors 152, 159, 160 and 162.
bool IsPrinterFailureStatus(int status) {
  return status == 152 || status == 159 || status == 160 || status == 162;
}

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "parayagi: %s\n", message.c_str());
  return status;
}

int RunDialogue(const Settings& settings) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    return Fail("Standardeingabe und -ausgabe müssen ein Terminal sein.", kUsageStatus);
  }
  std::string error;
  std::unique_ptr<TtyTerminal> terminal =
      TtyTerminal::Open(STDIN_FILENO, STDOUT_FILENO,
                        {.graphics = settings.graphics, .no_color = settings.no_color}, error);
  if (!terminal) return Fail(error, kUsageStatus);

  DrawingExport display(*terminal, settings.drawing_dir);
  Console console(*terminal, display, settings.video_mode.value_or(terminal->NaturalVideoMode()));
  const bool monochrome = VideoModeGroup(console.VideoMode()) == ColourScheme::Group::kMonochrome;
  GraphicsLibrary graphics(
      console, settings.adapter.value_or(monochrome ? Adapter::kHercules : Adapter::kVga));
  // A printer command that hangs stays interruptible: the console's Ctrl-Break check, which
  // every text write makes, runs while it is waited for.
  std::unique_ptr<PrinterDevice> printer = MakePrinter(settings.printer, settings.printer_charset,
                                                       [&console] { console.WriteText(""); });
  Session session{console, graphics, *printer};

  int status = kInternalErrorStatus;
  std::string fatal;
  try {
    status = RunMainMenu(session);
  } catch (const ProgramEnding& ending) {
    status = ending.status;
  } catch (const std::exception& e) {
    fatal = e.what();
  }
  terminal->Finish(console.Screen());
  if (!display.SaveFailure().empty()) Fail(display.SaveFailure(), 0);
  if (IsPrinterFailureStatus(status) && !printer->Problem().empty()) {
    Fail(printer->Problem() + " " + kPrinterSettingHint, 0);
  }
  if (!fatal.empty()) return Fail(fatal, kInternalErrorStatus);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  parayagi::HoldClosedStandardDescriptors();
  parayagi::UseLanguage(parayagi::LanguageOf(parayagi::LocaleVariablesOfEnvironment()));
  // A command's output is written at the end in one go, so that a failure is seen there with
  // its reason (a full disk, a closed output) rather than lost halfway.
  static char output_buffer[1 << 16];
  if (argc > 1) std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  // The calculations on the command line run without a terminal; only the dialogue takes it.
  const char* path = std::getenv("PATH");
  const char* graphics = std::getenv("PARAYAGI_GRAPHICS");
  std::optional<int> status;
  try {
    status = parayagi::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr, path != nullptr ? path : "", STDOUT_FILENO,
                                      graphics != nullptr && *graphics != '\0' ? graphics : "auto");
  } catch (const std::exception& e) {
    // No exception leaves the program as an abort: it is named, like the dialogue's.
    status = Fail(e.what(), kInternalErrorStatus);
  }
  if (status) return parayagi::FinishStandardOutput(*status);
  std::string error;
  const parayagi::Settings settings = parayagi::ReadSettings(std::getenv, error);
  if (!error.empty()) return Fail(error, kUsageStatus);
  if (const std::string problem = parayagi::DrawingDirProblem(settings); !problem.empty()) {
    return Fail(problem, kUsageStatus);
  }
  return RunDialogue(settings);
}
