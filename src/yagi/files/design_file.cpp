#include "yagi/files/design_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <map>

namespace parayagi {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// --- where each value stands ----------------------------------------------------------------

struct LineCount {
  int Line = 1;
  int TokenLine = 1;  // of the last character read that was no white space
};

// The text's characters as the JSON parser takes them, counting lines on the way: when the
// parser reports a value, its last character is the last one read that was no white space.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, LineCount* count) : at_(at), count_(count) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    if (*at_ == '\n') {
      ++count_->Line;
    } else if (*at_ != ' ' && *at_ != '\t' && *at_ != '\r') {
      count_->TokenLine = count_->Line;
    }
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  LineCount* count_;
};

// The line of every key and value by its JSON pointer ("/elements/2/length_mm"; "" the root).
class LineSax final : public nlohmann::json_sax<Json> {
 public:
  explicit LineSax(const LineCount& count) : count_(count) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& key) override {
    frames_.back().Key = key;
    lines_[Pointer()] = count_.TokenLine;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    error_line_ = count_.Line;
    return false;
  }

  std::map<std::string, int>& Lines() { return lines_; }
  int ErrorLine() const { return error_line_; }

 private:
  struct Frame {
    bool Array;
    int Index = 0;
    std::string Key;
  };

  std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : frames_) {
      pointer += '/' + (frame.Array ? std::to_string(frame.Index) : frame.Key);
    }
    return pointer;
  }
  bool Value() {
    lines_[Pointer()] = count_.TokenLine;
    if (!frames_.empty() && frames_.back().Array) ++frames_.back().Index;
    return true;
  }
  bool Open(bool array) {
    lines_[Pointer()] = count_.TokenLine;
    frames_.push_back({array, 0, {}});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    if (!frames_.empty() && frames_.back().Array) ++frames_.back().Index;
    return true;
  }

  const LineCount& count_;
  std::vector<Frame> frames_;
  std::map<std::string, int> lines_;
  int error_line_ = 0;
};

// --- reading --------------------------------------------------------------------------------

struct Refused {
  FileRefusal Refusal;
};

std::string Quoted(const std::string& key) { return "\"" + key + "\""; }

class Reader {
 public:
  explicit Reader(std::map<std::string, int> lines) : lines_(std::move(lines)) {}

  [[noreturn]] void Refuse(const std::string& pointer, const std::string& reason) const {
    const auto found = lines_.find(pointer);
    throw Refused{{found == lines_.end() ? 1 : found->second, reason}};
  }

  // Every key of `object` is one of `known`.
  void OnlyKeys(const Json& object, const std::string& pointer,
                std::initializer_list<const char*> known) const {
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        Refuse(pointer + '/' + key, Quoted(key) + " gibt es hier nicht (" + list + ").");
      }
    }
  }

  const Json& Object(const Json& value, const std::string& pointer, const std::string& what) const {
    if (!value.is_object()) Refuse(pointer, what + " muss ein Objekt {...} sein.");
    return value;
  }

  double Number(const Json& object, const std::string& pointer, const char* key) const {
    if (!object.contains(key)) Refuse(pointer, Quoted(key) + " fehlt.");
    const Json& value = object.at(key);
    if (!value.is_number()) Refuse(pointer + '/' + key, Quoted(key) + " muss eine Zahl sein.");
    return value.get<double>();
  }

  double Positive(const Json& object, const std::string& pointer, const char* key) const {
    const double value = Number(object, pointer, key);
    if (!(value > 0)) Refuse(pointer + '/' + key, Quoted(key) + " muss größer als 0 sein.");
    return value;
  }

  std::string Text(const Json& object, const std::string& pointer, const char* key) const {
    const Json& value = object.at(key);
    if (!value.is_string()) Refuse(pointer + '/' + key, Quoted(key) + " muss ein Text sein.");
    return value.get<std::string>();
  }

  int LineOf(const std::string& pointer) const {
    const auto found = lines_.find(pointer);
    return found == lines_.end() ? 1 : found->second;
  }

 private:
  std::map<std::string, int> lines_;
};

BandEdges ReadBand(const Reader& r, const Json& band) {
  const std::string at = "/band";
  r.OnlyKeys(r.Object(band, at, "\"band\""), at, {"low_mhz", "high_mhz"});
  const BandEdges edges{r.Positive(band, at, "low_mhz"), r.Positive(band, at, "high_mhz")};
  if (edges.HighMhz <= edges.LowMhz) {
    r.Refuse(at + "/high_mhz", "\"high_mhz\" muss über \"low_mhz\" liegen.");
  }
  return edges;
}

Boom ReadBoom(const Reader& r, const Json& boom) {
  const std::string at = "/boom";
  r.OnlyKeys(r.Object(boom, at, "\"boom\""), at, {"diameter_mm", "mounting"});
  const double diameter = r.Positive(boom, at, "diameter_mm");
  if (!boom.contains("mounting")) r.Refuse(at, "\"mounting\" fehlt.");
  const std::string word = r.Text(boom, at, "mounting");
  const std::optional<BoomMounting> mounting = MountingOfWord(word);
  if (!mounting) {
    r.Refuse(at + "/mounting",
             "Die Befestigung \"" + word + "\" gibt es nicht (through, insulated oder above).");
  }
  return {diameter, *mounting};
}

ReadElement ReadOneElement(const Reader& r, const Json& element, const std::string& at) {
  r.OnlyKeys(r.Object(element, at, "Ein Element"), at,
             {"role", "position_mm", "length_mm", "diameter_mm"});
  ReadElement read{std::nullopt, r.Number(element, at, "position_mm"),
                   r.Number(element, at, "length_mm"), r.Number(element, at, "diameter_mm"),
                   r.LineOf(at)};
  if (element.contains("role")) {
    const std::string word = r.Text(element, at, "role");
    read.Role = RoleOfWord(word);
    if (!read.Role) {
      r.Refuse(at + "/role",
               "Die Rolle \"" + word + "\" gibt es nicht (reflector, driven oder director).");
    }
  }
  return read;
}

DesignMatch ReadMatch(const Reader& r, const Json& match) {
  const std::string at = "/match";
  r.OnlyKeys(r.Object(match, at, "\"match\""), at, {"kind", "velocity_factor", "parts"});
  if (!match.contains("kind")) r.Refuse(at, "\"kind\" fehlt.");
  const std::string word = r.Text(match, at, "kind");
  const std::optional<MatchKind> kind = MatchKindNamed(word);
  if (!kind) {
    r.Refuse(at + "/kind", "Die Anpassung \"" + word +
                               "\" gibt es nicht (folded-dipole, hairpin, gamma oder "
                               "quarter-wave).");
  }
  DesignMatch read{{*kind, kDefaultVelocityFactor}, {}};
  if (match.contains("velocity_factor")) {
    read.Choice.VelocityFactor = r.Positive(match, at, "velocity_factor");
    if (read.Choice.VelocityFactor > 1) {
      r.Refuse(at + "/velocity_factor", "\"velocity_factor\" liegt zwischen 0 und 1.");
    }
  }
  if (match.contains("parts")) {
    const Json& parts = r.Object(match.at("parts"), at + "/parts", "\"parts\"");
    for (const auto& [key, value] : parts.items()) {
      read.Parts.emplace_back(key, r.Number(parts, at + "/parts", key.c_str()));
    }
  }
  return read;
}

DesignFile ReadDesign(const Reader& r, const Json& root) {
  r.Object(root, "", "Die Entwurfsdatei");
  if (root.contains("calculator")) {
    r.Refuse("/calculator", "Das sind Ergebnisse (--format json), keine Entwurfsdatei (--save).");
  }
  r.OnlyKeys(root, "",
             {"format_version", "program", "name", "frequency_mhz", "band", "boom",
              "boom_overhang_mm", "elements", "match", "notes"});
  const double version = r.Number(root, "", "format_version");
  if (version != kDesignFormatVersion) {
    r.Refuse("/format_version", "Das Format " + root.at("format_version").dump() +
                                    " kann dieses Programm nicht lesen, nur " +
                                    std::to_string(kDesignFormatVersion) + ".");
  }
  DesignFile design{};
  design.FrequencyMhz = r.Positive(root, "", "frequency_mhz");
  if (root.contains("program")) design.Program = r.Text(root, "", "program");
  if (root.contains("name")) design.Name = r.Text(root, "", "name");
  if (root.contains("band")) design.Band = ReadBand(r, root.at("band"));
  if (root.contains("boom") && !root.at("boom").is_null()) {
    design.OnBoom = ReadBoom(r, root.at("boom"));
    design.BoomLine = r.LineOf("/boom");
  }
  if (root.contains("boom_overhang_mm")) {
    design.BoomOverhangMm = r.Number(root, "", "boom_overhang_mm");
    if (*design.BoomOverhangMm < 0) {
      r.Refuse("/boom_overhang_mm", "\"boom_overhang_mm\" darf nicht negativ sein.");
    }
  }
  if (root.contains("match")) design.Match = ReadMatch(r, root.at("match"));
  if (root.contains("notes")) {
    const Json& notes = root.at("notes");
    if (!notes.is_array()) r.Refuse("/notes", "\"notes\" muss eine Liste von Texten sein.");
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (!notes[i].is_string()) {
        r.Refuse("/notes/" + std::to_string(i), "\"notes\" muss eine Liste von Texten sein.");
      }
      design.Notes.push_back(notes[i].get<std::string>());
    }
  }
  if (!root.contains("elements")) r.Refuse("", "\"elements\" fehlt.");
  const Json& elements = root.at("elements");
  if (!elements.is_array()) r.Refuse("/elements", "\"elements\" muss eine Liste [...] sein.");
  std::vector<ReadElement> read;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    read.push_back(ReadOneElement(r, elements[i], "/elements/" + std::to_string(i)));
  }
  auto arranged = ArrangeElements(std::move(read));
  if (auto* refusal = std::get_if<FileRefusal>(&arranged)) {
    throw Refused{refusal->Line == 0 ? FileRefusal{r.LineOf("/elements"), refusal->Reason}
                                     : *refusal};
  }
  design.Elements = std::get<std::vector<FileElement>>(std::move(arranged));
  return design;
}

}  // namespace

std::string DesignFileText(const DesignFile& design) {
  OrderedJson json = {{"format_version", kDesignFormatVersion}};
  if (!design.Program.empty()) json["program"] = design.Program;
  if (!design.Name.empty()) json["name"] = design.Name;
  json["frequency_mhz"] = design.FrequencyMhz;
  if (design.Band) {
    json["band"] = {{"low_mhz", design.Band->LowMhz}, {"high_mhz", design.Band->HighMhz}};
  }
  json["boom"] = nullptr;
  if (design.OnBoom) {
    json["boom"] = {{"diameter_mm", design.OnBoom->DiameterMm},
                    {"mounting", MountingWord(design.OnBoom->Mounting)}};
  }
  if (design.BoomOverhangMm) json["boom_overhang_mm"] = *design.BoomOverhangMm;
  OrderedJson elements = OrderedJson::array();
  for (const FileElement& element : design.Elements) {
    elements.push_back({{"role", RoleWord(element.Role)},
                        {"position_mm", element.PositionMm},
                        {"length_mm", element.LengthMm},
                        {"diameter_mm", element.DiameterMm}});
  }
  json["elements"] = elements;
  if (design.Match) {
    OrderedJson parts = OrderedJson::object();
    for (const auto& [key, value] : design.Match->Parts) parts[key] = value;
    json["match"] = {{"kind", MatchKindName(design.Match->Choice.Kind)},
                     {"velocity_factor", design.Match->Choice.VelocityFactor},
                     {"parts", parts}};
  }
  if (!design.Notes.empty()) json["notes"] = design.Notes;
  return json.dump(2) + '\n';
}

std::variant<DesignFile, FileRefusal> ReadDesignFile(std::string_view text) {
  LineCount count;
  LineSax sax(count);
  const CountingIterator first(text.data(), &count);
  const CountingIterator last(text.data() + text.size(), &count);
  if (!Json::sax_parse(first, last, &sax)) {
    return FileRefusal{sax.ErrorLine(), "Hier ist die Datei kein gültiges JSON."};
  }
  const Reader reader(std::move(sax.Lines()));
  try {
    return ReadDesign(reader, Json::parse(text));
  } catch (const Refused& refused) {
    return refused.Refusal;
  }
}

}  // namespace parayagi
