#include "app/parse_error_text.h"

#include <array>
#include <string_view>

#include "platform/language/translation.h"

namespace parayagi {
namespace {

struct Wording {
  std::string_view cli11;  // a piece of CLI11's text
  const char* ours;        // what follows the option's name
};

// CLI11 writes "<option>: <what>" for these.
constexpr std::array<Wording, 5> kWordings{{
    {"At Most", N_("darf nur einmal stehen.")},
    {"required but received", N_("hat zu viele Werte.")},
    {"missing", N_("braucht einen Wert.")},
    {"too many inputs for a flag", N_("nimmt keinen Wert.")},
    {"Should be true/false", N_("nimmt keinen Wert.")},
}};

}  // namespace

std::string ParseErrorText(const std::string& cli11_text) {
  const std::size_t colon = cli11_text.find(": ");
  if (colon != std::string::npos && cli11_text.starts_with("-")) {
    const std::string option = cli11_text.substr(0, colon);
    for (const Wording& wording : kWordings) {
      if (cli11_text.find(wording.cli11, colon) != std::string::npos) {
        return option + " " + std::string(Tr(wording.ours));
      }
    }
  }
  return std::string(Tr("die Angaben sind so nicht lesbar (--help zeigt die Optionen)."));
}

}  // namespace parayagi
