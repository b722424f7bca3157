/*
 * Reads a NEC-2 card deck and recovers the Yagi from its wires, however they lie in space.
 * ReadCards goes through the lines and lets ReadCard collect wires, source and frequency in a
 * Deck. Elements then takes the driven wire as reference, checks that the others are parallel to
 * it and centred on one line, and finds which way is forward. ReadNecDeck passes the result, with
 * roles and in millimetres, to ArrangeElements for the checks shared by every format. Any step can
 * end the reading with a FileRefusal.
 */
#include "yagi/files/nec_deck_read.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dialogue/text_fields.h"

namespace parayagi {
namespace {

// Wires nearer than this to parallel, to the boom's line and to the driven element's middle
// count as on them: decks are written to a few decimals.
constexpr double kParallelSine = 0.0087;  // half a degree
// In metres, like the coordinates after any GS card: 1 mm.
constexpr double kOffBoomM = 0.001;

struct Vector {
  double x, y, z;
  Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector operator*(double s) const { return {x * s, y * s, z * s}; }
  double Dot(const Vector& o) const { return x * o.x + y * o.y + z * o.z; }
  Vector Cross(const Vector& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double Norm() const { return std::sqrt(Dot(*this)); }
};

struct DeckWire {
  int Tag;
  int Segments;
  Vector From, To;
  double RadiusM;
  int Line;
  Vector Middle() const { return (From + To) * 0.5; }
  // Divides by the length, so it needs a wire whose ends differ; ReadCard refuses a GW card of
  // length 0 before the wire is stored.
  Vector Direction() const { return (To - From) * (1 / (To - From).Norm()); }
  double Length() const { return (To - From).Norm(); }
};

struct Source {
  int Tag;
  int Segment;
  int Line;
};

// The least distance between two straight pieces (Eberly's clamped closest points).
double Distance(const DeckWire& a, const DeckWire& b) {
  const Vector d1 = a.To - a.From, d2 = b.To - b.From, r = a.From - b.From;
  const double aa = d1.Dot(d1), ee = d2.Dot(d2), f = d2.Dot(r), c = d1.Dot(r), bb = d1.Dot(d2);
  const double denominator = aa * ee - bb * bb;
  // For parallel wires the denominator is 0 and many pairs of points may be equally near, so the
  // start of a is taken and t follows from it. Elements of a Yagi are parallel, so this is the
  // usual case here.
  double s = denominator > 0 ? std::clamp((bb * f - c * ee) / denominator, 0.0, 1.0) : 0.0;
  double t = (bb * s + f) / ee;
  // The nearest point on b's line lies beyond an end of b: t is held to that end and s worked out
  // again for it, as the first s belonged to another point.
  if (t < 0 || t > 1) {
    t = std::clamp(t, 0.0, 1.0);
    s = std::clamp((t * bb - c) / aa, 0.0, 1.0);
  }
  return ((a.From + d1 * s) - (b.From + d2 * t)).Norm();
}

// What ReadCards does with a card. kSkip, kWarn and kEnd are settled there without reading
// numbers; the others go to ReadCard.
enum class Card { kSkip, kWire, kScale, kSource, kFrequency, kWarn, kEnd, kRefuse };

struct CardKind {
  const char* Name;
  Card Does;
  const char* Why;  // the warning's or refusal's reason
};

// A name absent from this table is refused, not skipped. The cards that build or change geometry
// in ways the reader cannot follow are refused, since the wires would be wrong without them;
// loads, ground, lines and networks only give a warning.
constexpr std::array<CardKind, 33> kCards = {{
    {"CM", Card::kSkip, ""},
    {"CE", Card::kSkip, ""},
    {"GW", Card::kWire, ""},
    {"GS", Card::kScale, ""},
    {"GE", Card::kSkip, ""},
    {"EX", Card::kSource, ""},
    {"FR", Card::kFrequency, ""},
    {"EN", Card::kEnd, ""},
    {"EK", Card::kSkip, ""},
    {"KH", Card::kSkip, ""},
    {"RP", Card::kSkip, ""},
    {"XQ", Card::kSkip, ""},
    {"NE", Card::kSkip, ""},
    {"NH", Card::kSkip, ""},
    {"NX", Card::kSkip, ""},
    {"PQ", Card::kSkip, ""},
    {"PT", Card::kSkip, ""},
    {"PL", Card::kSkip, ""},
    {"CP", Card::kSkip, ""},
    {"WG", Card::kSkip, ""},
    {"LD", Card::kWarn, "Lasten (LD) übergangen: gerechnet werden verlustfreie Elemente."},
    {"GN", Card::kWarn, "Boden (GN) übergangen: gerechnet wird im Freiraum."},
    {"TL", Card::kWarn, "Leitung (TL) übergangen: gespeist wird der Strahler selbst."},
    {"NT", Card::kWarn, "Netzwerk (NT) übergangen: gespeist wird der Strahler selbst."},
    {"GA", Card::kRefuse, "Bögen (GA)"},
    {"GH", Card::kRefuse, "Wendeln (GH)"},
    {"GM", Card::kRefuse, "verschobene oder vervielfältigte Drähte (GM)"},
    {"GR", Card::kRefuse, "gedrehte Kopien (GR)"},
    {"GX", Card::kRefuse, "Spiegelungen (GX)"},
    {"GC", Card::kRefuse, "verjüngte Drähte (GC)"},
    {"GF", Card::kRefuse, "Strukturen aus einer Datei (GF)"},
    {"SP", Card::kRefuse, "Flächen (SP)"},
    {"SM", Card::kRefuse, "Flächen (SM)"},
}};

const CardKind* KindOf(std::string_view name) {
  for (const CardKind& kind : kCards) {
    if (name == kind.Name) return &kind;
  }
  return nullptr;
}

struct Deck {
  std::vector<DeckWire> Wires;
  std::optional<Source> Feed;
  std::optional<double> FrequencyMhz;
  std::vector<std::string> Warnings;
  // Line of the EN card, or 0 when the deck has none, which in a refusal means the file as a
  // whole.
  int EndLine = 0;
};

// The card's numbers after its name; none when one is no number.
std::optional<std::vector<double>> Numbers(std::string_view rest) {
  std::string blanks(rest);
  // Cards may separate their numbers by commas or blanks; after this only blanks are left to split
  // at.
  std::replace(blanks.begin(), blanks.end(), ',', ' ');
  std::vector<double> numbers;
  for (const std::string& field : SplitFields(blanks, ' ')) {
    const std::optional<double> number = FieldNumber(field);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// The bound keeps the later casts to int in range; infinities and NaN fail as well.
bool Whole(double value) { return value == std::floor(value) && std::fabs(value) < 1e9; }

std::optional<FileRefusal> ReadCard(const CardKind& kind, const std::vector<double>& v, int line,
                                    Deck& deck) {
  // Checks for a minimum only: numbers beyond those used are ignored.
  const auto too_few = [&](std::size_t count) {
    return v.size() < count ? std::optional<FileRefusal>(FileRefusal{
                                  line, std::string("Der Karte ") + kind.Name + " fehlen Zahlen."})
                            : std::nullopt;
  };
  switch (kind.Does) {
    case Card::kWire: {
      if (auto refusal = too_few(9)) return refusal;
      // At least one segment is required because FedInTheMiddle divides by the count.
      if (!Whole(v[0]) || !Whole(v[1]) || v[1] < 1) {
        return FileRefusal{line, "Tag und Segmentzahl des Drahts sind keine ganzen Zahlen."};
      }
      if (v[8] <= 0) {
        return FileRefusal{line,
                           "Der Draht hat keinen Radius über 0 (verjüngte Drähte, GC, "
                           "liest das Programm nicht)."};
      }
      const DeckWire wire{static_cast<int>(v[0]),
                          static_cast<int>(v[1]),
                          {v[2], v[3], v[4]},
                          {v[5], v[6], v[7]},
                          v[8],
                          line};
      if (!(wire.Length() > 0)) return FileRefusal{line, "Der Draht hat die Länge 0."};
      // The source finds its wire by tag alone, so a tag shared by two wires would leave open
      // which one is driven.
      for (const DeckWire& other : deck.Wires) {
        if (other.Tag == wire.Tag) {
          return FileRefusal{line, "Der Tag " + std::to_string(wire.Tag) +
                                       " steht schon in Zeile " + std::to_string(other.Line) + "."};
        }
      }
      deck.Wires.push_back(wire);
      return std::nullopt;
    }
    case Card::kScale:
      if (auto refusal = too_few(3)) return refusal;
      if (!(v[2] > 0)) return FileRefusal{line, "Der Maßstab muss größer als 0 sein."};
      // Scales the wires read so far, radius included, so that a deck in inches with a factor of
      // 0.0254 ends up in metres. A wire that follows the GS card is not scaled by it.
      for (DeckWire& wire : deck.Wires) {
        wire.From = wire.From * v[2];
        wire.To = wire.To * v[2];
        wire.RadiusM *= v[2];
      }
      return std::nullopt;
    case Card::kSource:
      if (auto refusal = too_few(3)) return refusal;
      if (deck.Feed) {
        return FileRefusal{line,
                           "Eine zweite Quelle; eine Yagi hat einen gespeisten Draht "
                           "(Zeile " +
                               std::to_string(deck.Feed->Line) + ")."};
      }
      // Types 0 and 5 are the two kinds of voltage source in NEC-2; the rest are incident waves or
      // a current source.
      if (v[0] != 0 && v[0] != 5) {
        return FileRefusal{line, "Die Quelle ist keine Spannungsquelle (EX 0)."};
      }
      if (!Whole(v[1]) || !Whole(v[2])) {
        return FileRefusal{line, "Tag und Segment der Quelle sind keine ganzen Zahlen."};
      }
      deck.Feed = Source{static_cast<int>(v[1]), static_cast<int>(v[2]), line};
      return std::nullopt;
    case Card::kFrequency: {
      // The first FR card counts; later ones are passed over.
      if (deck.FrequencyMhz) return std::nullopt;
      if (auto refusal = too_few(6)) return refusal;
      // The middle of a sweep: linear (0) or multiplied step by step (1).
      const double steps = std::max(v[1], 1.0);
      // Five steps from 144 by 0.5 give 144 + 0.5 * 4 / 2 = 145. Multiplied, three steps from 100
      // by 1.1 give 100 * 1.1 = 110. A step count of 0 is taken as 1 and gives the start itself.
      const double f =
          v[0] == 1 ? v[4] * std::pow(v[5], (steps - 1) / 2) : v[4] + v[5] * (steps - 1) / 2;
      if (!(f > 0) || !std::isfinite(f)) {
        return FileRefusal{line, "Die Frequenz muss größer als 0 sein."};
      }
      deck.FrequencyMhz = f;
      return std::nullopt;
    }
    case Card::kRefuse:
      return FileRefusal{
          line, std::string(kind.Why) + " liest das Programm nicht, nur gerade Drähte (GW)."};
    case Card::kSkip:
    case Card::kWarn:
    case Card::kEnd:
      break;
  }
  return std::nullopt;
}

std::variant<Deck, FileRefusal> ReadCards(std::string_view text) {
  Deck deck;
  for (const TextLine& line : TextLines(text)) {
    const std::string_view content = Trimmed(line.Text);
    if (content.empty()) continue;
    // Only the first two characters name the card, so "GW1,21,..." reads as well as "GW 1 21 ...".
    std::string name(content.substr(0, 2));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const CardKind* kind = KindOf(name);
    if (kind == nullptr) {
      return FileRefusal{line.Number, "\"" + std::string(content.substr(0, 2)) +
                                          "\" ist keine Karte, die das Programm kennt."};
    }
    // Has to come before Numbers: CM and CE cards carry free text, which would be refused as no
    // number.
    if (kind->Does == Card::kSkip) continue;
    if (kind->Does == Card::kWarn) {
      deck.Warnings.push_back("Zeile " + std::to_string(line.Number) + ": " + kind->Why);
      continue;
    }
    if (kind->Does == Card::kEnd) {
      deck.EndLine = line.Number;
      // Whatever follows EN is left unread, so it can hold anything.
      break;
    }
    const auto numbers = Numbers(content.substr(2));
    if (!numbers) {
      return FileRefusal{line.Number, std::string("Die Karte ") + kind->Name +
                                          " enthält etwas, das keine Zahl ist."};
    }
    if (auto refusal = ReadCard(*kind, *numbers, line.Number, deck)) return *refusal;
  }
  return deck;
}

// Whether the source's segment holds the wire's middle.
bool FedInTheMiddle(const DeckWire& wire, int segment) {
  // Segments count from 1. Of 21, only segment 11 spans the middle, from 0.476 to 0.524 of the
  // length. Of 20, the middle is the joint between 10 and 11, and either is accepted.
  const double n = wire.Segments;
  return segment >= 1 && segment <= wire.Segments && (segment - 1) / n <= 0.5 && 0.5 <= segment / n;
}

std::variant<std::vector<ReadElement>, FileRefusal> Elements(const Deck& deck) {
  if (deck.Wires.empty()) return FileRefusal{0, "Die Kartenliste enthält keinen Draht (GW)."};
  if (deck.Wires.size() == 1) {
    return FileRefusal{deck.Wires.front().Line,
                       "Nur ein Draht: eine Yagi braucht wenigstens Reflektor und Strahler."};
  }
  if (!deck.Feed) {
    return FileRefusal{deck.EndLine,
                       "Keine Quelle (EX): sie gibt an, welcher Draht der Strahler ist."};
  }
  const auto fed = std::find_if(deck.Wires.begin(), deck.Wires.end(),
                                [&](const DeckWire& wire) { return wire.Tag == deck.Feed->Tag; });
  if (fed == deck.Wires.end()) {
    return FileRefusal{
        deck.Feed->Line,
        "Die Quelle liegt auf Tag " + std::to_string(deck.Feed->Tag) + ", den kein Draht trägt."};
  }
  if (!FedInTheMiddle(*fed, deck.Feed->Segment)) {
    return FileRefusal{deck.Feed->Line,
                       "Die Quelle sitzt nicht in der Mitte ihres Drahts "
                       "(Segment " +
                           std::to_string(deck.Feed->Segment) + " von " +
                           std::to_string(fed->Segments) +
                           "); gespeist wird der Strahler in der Mitte."};
  }
  // Each pair is compared once, with a the later wire, so the refusal names the later line.
  // Elements built from several joined wires are refused here too, because their ends touch.
  for (std::size_t i = 0; i < deck.Wires.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const DeckWire &a = deck.Wires[i], &b = deck.Wires[j];
      if (Distance(a, b) <= a.RadiusM + b.RadiusM) {
        return FileRefusal{a.Line, "Der Draht kreuzt oder berührt den aus Zeile " +
                                       std::to_string(b.Line) +
                                       "; eine Yagi hat nur getrennte gerade Elemente."};
      }
    }
  }
  // The driven wire sets the frame: its direction is that of the elements and its middle is the
  // origin for all positions below.
  const Vector along = fed->Direction();
  const Vector centre = fed->Middle();
  std::vector<Vector> across;  // each wire's middle from the driven one's, across the elements
  for (const DeckWire& wire : deck.Wires) {
    // Both directions are unit vectors, so the norm of their cross product is the sine of the
    // angle between them. It is the same for a wire written from the other end, which therefore
    // passes.
    if (wire.Direction().Cross(along).Norm() > kParallelSine) {
      return FileRefusal{wire.Line, "Der Draht liegt nicht parallel zum gespeisten Draht (Zeile " +
                                        std::to_string(fed->Line) + ")."};
    }
    const Vector offset = wire.Middle() - centre;
    if (std::fabs(offset.Dot(along)) > kOffBoomM) {
      return FileRefusal{wire.Line,
                         "Die Mitte des Drahts liegt seitlich neben der des "
                         "gespeisten Drahts: die Elemente sitzen mittig auf dem Boom."};
    }
    // Takes out the small sideways part allowed above, so that what remains is purely across the
    // elements.
    across.push_back(offset - along * offset.Dot(along));
  }
  const Vector farthest =
      *std::max_element(across.begin(), across.end(),
                        [](const auto& a, const auto& b) { return a.Norm() < b.Norm(); });
  // The farthest wire gives the boom's direction most exactly, as rounding in the coordinates
  // turns it least. It may be a director or the reflector, so this direction is not yet forward.
  // The lower bound keeps the division from being by 0.
  const Vector boom = farthest * (1 / std::max(farthest.Norm(), 1e-300));
  std::vector<double> positions;
  for (std::size_t i = 0; i < deck.Wires.size(); ++i) {
    // What is left of the offset without its part along the boom is the wire's distance from the
    // boom's line.
    if ((across[i] - boom * across[i].Dot(boom)).Norm() > kOffBoomM) {
      return FileRefusal{deck.Wires[i].Line,
                         "Der Draht liegt nicht auf der Linie der anderen (dem Boom)."};
    }
    // Signed distance in metres from the driven wire, which itself is at exactly 0 and so counts
    // neither as behind nor as ahead.
    positions.push_back(across[i].Dot(boom));
  }
  // Forward is where the directors are: one element behind the driven one, the reflector; with
  // one on either side, the longer is behind.
  const auto behind =
      std::count_if(positions.begin(), positions.end(), [](double p) { return p < 0; });
  const auto ahead =
      std::count_if(positions.begin(), positions.end(), [](double p) { return p > 0; });
  // Turned means that the positive side is the rear. With two wires on the negative side and one
  // on the positive, behind is 2, so the single wire becomes the reflector.
  bool turn = behind != 1;
  if (behind == 1 && ahead == 1) {
    const auto longest =
        std::max_element(deck.Wires.begin(), deck.Wires.end(),
                         [](const auto& a, const auto& b) { return a.Length() < b.Length(); });
    // With the longest wire at 0.6 and the shortest at -0.5, the positive side is the rear and the
    // direction is turned.
    turn = positions[static_cast<std::size_t>(longest - deck.Wires.begin())] > 0;
  }
  // Two wires give no side to compare: the second is taken as the reflector unless it is shorter
  // than the driven one. Equal lengths pass.
  if (deck.Wires.size() == 2) {
    const DeckWire& other = deck.Wires[&*fed == &deck.Wires[0] ? 1 : 0];
    if (other.Length() < fed->Length()) {
      return FileRefusal{other.Line,
                         "Der Draht ist kürzer als der gespeiste, ein Direktor; "
                         "hinter dem Strahler fehlt der Reflektor."};
    }
  }
  // The side taken as the rear must hold exactly one wire. This refuses a deck with several wires
  // on both sides, or with several on one side and none on the other.
  if ((turn ? ahead : behind) != 1) {
    return FileRefusal{deck.Feed->Line,
                       "Hinter dem gespeisten Draht muss genau ein Draht liegen, der Reflektor; "
                       "es liegen " +
                           std::to_string(behind) + " auf der einen und " + std::to_string(ahead) +
                           " auf der anderen Seite."};
  }
  std::vector<ReadElement> elements;
  for (std::size_t i = 0; i < deck.Wires.size(); ++i) {
    const DeckWire& wire = deck.Wires[i];
    // After the sign change the reflector is negative and the directors are positive in either
    // case, as ReadElement expects positions to rise towards the front.
    const double position = turn ? -positions[i] : positions[i];
    const std::optional<ElementRole> role = &wire == &*fed ? ElementRole::kDriven
                                            : position < 0 ? ElementRole::kReflector
                                                           : ElementRole::kDirector;
    // Metres become millimetres, and the radius becomes a diameter, hence 2000: a radius of 0.003
    // m gives 6 mm.
    elements.push_back(
        {role, position * 1000, wire.Length() * 1000, wire.RadiusM * 2000, wire.Line});
  }
  return elements;
}

}  // namespace

std::variant<DeckDesign, FileRefusal> ReadNecDeck(std::string_view text) {
  auto cards = ReadCards(text);
  if (auto* refusal = std::get_if<FileRefusal>(&cards)) return *refusal;
  const Deck& deck = std::get<Deck>(cards);
  auto read = Elements(deck);
  if (auto* refusal = std::get_if<FileRefusal>(&read)) return *refusal;
  // Positions still count from the driven wire here; with the reflector at -600 mm, arranging puts
  // it at 0 and the driven element at 600. The upper limit on elements is applied here as well.
  auto arranged = ArrangeElements(std::get<std::vector<ReadElement>>(std::move(read)));
  if (auto* refusal = std::get_if<FileRefusal>(&arranged)) return *refusal;
  return DeckDesign{std::get<std::vector<FileElement>>(std::move(arranged)), deck.FrequencyMhz,
                    deck.Warnings};
}

}  // namespace parayagi
