#include "yagi/dialogue/yagi_data_entry.h"

#include "dialogue/entries.h"
#include "dialogue/screen_conventions.h"
#include "dialogue/session.h"
#include "platform/console/console.h"
#include "platform/language/translation.h"
#include "yagi/dialogue/yagi_frequency_check.h"

namespace parayagi {

void EnterYagiData(Session& session, YagiDesign& design) {
  Console& console = session.console;
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);
  WriteAt(session, 25, 3, Tr("D a t e n - E i n g a b e"));

  WriteAt(session, 20, 8, Tr("Welche Mitten-Frequenz (MHz): "));
  design.Frequency = ReadRealEntry(session, CheckYagiFrequency);
  DiscardLine(session);

  do {
    WriteAt(session, 20, 11, Tr("Wieviel Elemente ( 3 - 15 ) : "));
    // Only the first three columns of an earlier attempt are erased.
    WriteAt(session, 51, 11, "   ");
    console.MoveCursor(51, 11);
    design.ElementCount = ReadIntegerEntry(session);
  } while (design.ElementCount < kMinElements || design.ElementCount > kMaxElements);
}

}  // namespace parayagi
