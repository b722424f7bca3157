#pragma once
// How wide a terminal is at this moment, for lines written over themselves.

namespace parayagi {

// The columns of the terminal behind `fd`; 0 when it is no terminal or does not say.
int TerminalColumns(int fd);

}  // namespace parayagi
