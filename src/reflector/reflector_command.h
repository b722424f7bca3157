#pragma once
// `parayagi reflector`: the dialogue's reflector computation from command-line words.

#include <optional>
#include <ostream>
#include <string>

namespace parayagi {

struct ReflectorArguments {
  std::optional<std::string> Diameter;     // m
  std::optional<std::string> FocalLength;  // m
  std::optional<std::string> Frequency;    // MHz
  std::optional<std::string> Format;
};

// The exit status: 0, or 2 after a refusal on `err` with nothing on `out`.
int RunReflectorCommand(const ReflectorArguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace parayagi
