#pragma once
// Typed entries, all read from the console's one pending typed line. A word that is not a
// number of the entry's form, or that the caller cannot take, is refused: its echo is erased,
// the rest of its line dropped, a hint in the language spoken shown on a free line, and the
// entry is typed again at the same place. The hint goes away after the next accepted entry.

#include <cstdint>
#include <functional>
#include <string>

namespace parayagi {

struct Session;

// Returns the hint (UTF-8, in the language spoken) for a value the caller cannot take, or an
// empty string when it is fine.
using RealCheck = std::function<std::string(double)>;

double ReadRealEntry(Session& session, const RealCheck& check = {});
std::int16_t ReadIntegerEntry(Session& session);
int ReadCharEntry(Session& session);
void DiscardLine(Session& session);

}  // namespace parayagi
