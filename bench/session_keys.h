#pragma once
// The scripted session of the benchmarks, from the main menu to the exit box: menu choice 1,
// past the diagram, one calculation printed, no diagram, no further calculation; "N" in the
// exit box; menu choice 2, past the rules, 144 MHz with 15 elements, the drawing, a key, no
// further calculation. The exit box follows.

namespace parayagi::bench {

inline constexpr const char* kSessionKeys =
    "1\r 1.2\r0.5\r1296\rD\rNNN"
    "2\r 144\r15\rJ N";

}  // namespace parayagi::bench
