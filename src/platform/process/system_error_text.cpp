#include "platform/process/system_error_text.h"

#include <cerrno>
#include <utility>

#include "platform/language/text_format.h"
#include "platform/language/translation.h"

namespace parayagi {
namespace {

constexpr std::pair<int, const char*> kTexts[] = {
    {ENOSPC, N_("kein Platz mehr auf dem Datenträger")},
    {EDQUOT, N_("das Kontingent auf dem Datenträger ist erschöpft")},
    {EFBIG, N_("die Datei würde zu groß")},
    {EACCES, N_("keine Berechtigung")},
    {EPERM, N_("keine Berechtigung")},
    {EROFS, N_("das Dateisystem ist nur lesbar")},
    {ENOENT, N_("das Verzeichnis oder die Datei gibt es nicht")},
    {ENOTDIR, N_("ein Teil des Pfades ist kein Verzeichnis")},
    {EISDIR, N_("das ist ein Verzeichnis")},
    {ENAMETOOLONG, N_("der Name ist zu lang")},
    {ELOOP, N_("zu viele symbolische Verweise im Pfad")},
    {EEXIST, N_("die Datei gibt es schon")},
    {EBADF, N_("die Ausgabe ist geschlossen")},
    {EPIPE, N_("der Empfänger liest nicht mehr")},
    {EIO, N_("Ein-/Ausgabefehler des Geräts")},
    {ENXIO, N_("das Gerät gibt es nicht")},
    {ENODEV, N_("das Gerät gibt es nicht")},
    {EBUSY, N_("das Gerät ist belegt")},
    {EMFILE, N_("zu viele offene Dateien")},
    {ENFILE, N_("zu viele offene Dateien im System")},
    {ENOMEM, N_("kein Speicher mehr frei")},
    {EAGAIN, N_("zu viele Prozesse")},
    {ENOEXEC, N_("das Programm lässt sich nicht ausführen")},
    {ETXTBSY, N_("das Programm wird gerade geschrieben")},
    {ENOTTY, N_("das ist kein Terminal")},
};

}  // namespace

std::string SystemErrorText(int error) {
  for (const auto& [number, text] : kTexts) {
    if (number == error) return std::string(Tr(text));
  }
  return Format(Tr("Systemfehler %s"), {std::to_string(error)});
}

}  // namespace parayagi
