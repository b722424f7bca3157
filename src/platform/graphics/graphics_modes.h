#pragma once
// The graphics modes of each adapter that the library can start, and which linked driver
// serves which adapter.

#include <optional>

#include "platform/graphics/graphics_library.h"

namespace parayagi {

struct GraphicsMode {
  Adapter adapter;
  int number;  // as SetGraphMode takes it
  int width;
  int height;
  int colours;  // 2 or 16
};

std::optional<GraphicsMode> FindGraphicsMode(Adapter adapter, int number);
// The mode detection chooses: the adapter's highest resolution.
GraphicsMode DetectedGraphicsMode(Adapter adapter);

// The linked driver that serves the adapter; nothing for the IBM 8514, whose driver the
// library always finds itself.
std::optional<BgiDriver> DriverFor(Adapter adapter);

}  // namespace parayagi
