#pragma once
// An offset dish as a plane section of a paraboloid: its rim, measured with a tape, and its
// depth square to a straight edge across the rim tell the parent paraboloid, where the section
// lies on it, and where and at what angle the feed sits at the focus.
//
// The parent's axis is z, its vertex at the origin, z = rho^2 / 4f; the section's rim projects
// onto the aperture plane z = 0 as a circle of diameter W (the rim's shorter axis), centred at
// y = 2f tan(theta) in the offset plane x = 0, where cos(theta) = W / H and theta is the tilt of
// the rim's plane. Angles at the focus are counted from the direction to the vertex, positive
// towards the section.

#include <vector>

namespace parayagi {

struct OffsetRim {
  double WidthCm;   // the rim's shorter axis, across the offset plane
  double HeightCm;  // the longer, from the lowest to the highest point
};

// The greatest depth square to a straight edge laid across the rim from bottom to top gives
// the parent's focal length: f = W^3 / (16 d H).
double FocalLengthFromDepth(const OffsetRim& rim, double depth_cm);

struct OffsetSection {
  double FocalLengthCm;
  double DepthCm;             // the straight edge's greatest depth, as FocalLengthFromDepth
  double OffsetAngleDeg;      // the rim's plane against the aperture plane, cos = W / H
  double LowerRimCm;          // the rim's lowest point from the axis, in the aperture plane;
                              // negative when the section reaches past the vertex
  double UpperRimCm;          // and its highest point
  double ApertureCentreCm;    // the projected aperture's centre from the axis
  double ParentFOverD;        // f over the diameter of the smallest parent holding the section
  double EffectiveFOverD;     // of a centred dish whose rim subtends the same angle
  double LowerRimDistanceCm;  // from the focus to the rim's lowest point
  double UpperRimDistanceCm;  // and to its highest
  double LowerRimAngleDeg;    // at the focus, from the direction to the vertex
  double UpperRimAngleDeg;
  double SubtendedAngleDeg;  // between them, in the offset plane
  double AcrossAngleDeg;     // the rim across the offset plane, seen along the bisector
  double FeedTiltDeg;        // the bisector, where the feed points, from the parent's axis
};

// For a rim narrower than high (W < H) and a focal length above 0.
OffsetSection CutOffsetSection(const OffsetRim& rim, double focal_length_cm);

// The dish under the straight edge laid across the rim from its lowest point to its highest,
// as a builder checks it: the depth square to the edge every `step_cm` along it from the
// lowest point, and at the highest.
struct EdgeDepth {
  double AlongCm;
  double DepthCm;
  bool Rim;  // the highest point, off the step
};
std::vector<EdgeDepth> ProfileUnderEdge(const OffsetSection& section, double step_cm);

}  // namespace parayagi
