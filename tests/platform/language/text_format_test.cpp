/*
 * Runs Format over patterns with plain, numbered, doubled and absent placeholders, all with the
 * same two values.
 */
#include "platform/language/text_format.h"

#include <gtest/gtest.h>

namespace parayagi {
namespace {

TEST(TextFormat, PutsTheValuesInTurnOrByNumber) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  for (const Case& c :
       {Case{"SWR %s bei %s MHz", "SWR 1,5 bei 145 MHz"},
        Case{"at %2$s MHz: SWR %1$s", "at 145 MHz: SWR 1,5"},
        Case{"100 %% sicher: %s", "100 % sicher: 1,5"},
        Case{"%s, %s, %s", "1,5, 145, "},  // a value missing stays empty
        Case{"kein Platzhalter: 5 %", "kein Platzhalter: 5 %"}, Case{"%d bleibt", "%d bleibt"}}) {
    // %2$s takes the second value, 145, whatever its place in the pattern; %d is left as text.
    EXPECT_EQ(Format(c.pattern, {"1,5", "145"}), c.expected) << c.pattern;
  }
}

}  // namespace
}  // namespace parayagi
