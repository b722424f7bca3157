#pragma once
// A file's antenna as the build every analysis works on, and a build as the design file that
// --save writes: the cut list is the file's elements, each with its own diameter, the boom's
// correction worked out for the boom and the frequency.

#include <optional>
#include <string>
#include <vector>

#include "yagi/design/yagi_build.h"
#include "yagi/files/design_file.h"

namespace parayagi {

// `lengths_to_cut`: the file's lengths are what is cut, the boom's correction taken off for
// the model; otherwise they are the model's and the correction is added to cut.
// `driven_bonded`: the driven element is bonded to a boom it passes (a gamma match). None when
// the boom is too thick for its correction.
std::optional<YagiBuild> BuildOfFile(const std::vector<FileElement>& elements, double frequency_mhz,
                                     const std::optional<Boom>& boom, bool driven_bonded,
                                     bool lengths_to_cut);

// The build as built, with the band it was checked over, the network it was matched with and
// the boom's overhang; Program and Name as given.
DesignFile DesignOfBuild(const YagiBuild& build, const BandEdges& band,
                         const std::optional<DesignMatch>& match, double overhang_mm);

}  // namespace parayagi
