#include "yagi/yagi_data_entry.h"

#include "platform/console/console.h"
#include "platform/console/cp437.h"
#include "shell/entries.h"
#include "shell/screen_conventions.h"
#include "shell/session.h"
#include "yagi/yagi_design.h"
#include "yagi/yagi_frequency_check.h"

namespace parayagi {

void EnterYagiData(Session& session, YagiDesign& design) {
  Console& console = session.console;
  console.ClearWindow();
  DrawFrame(session, 1, 1, 79, 25);
  console.MoveCursor(25, 3);
  console.WriteText(Cp437("D a t e n - E i n g a b e"));

  console.MoveCursor(20, 8);
  console.WriteText(Cp437("Welche Mitten-Frequenz (MHz): "));
  design.Frequency = ReadRealEntry(session, CheckYagiFrequency);
  DiscardLine(session);

  do {
    console.MoveCursor(20, 11);
    console.WriteText(Cp437("Wieviel Elemente ( 3 - 15 ) : "));
    // Only the first three columns of an earlier attempt are erased.
    console.MoveCursor(51, 11);
    console.WriteText("   ");
    console.MoveCursor(51, 11);
    design.ElementCount = ReadIntegerEntry(session);
  } while (design.ElementCount < 3 || design.ElementCount > 15);
}

}  // namespace parayagi
