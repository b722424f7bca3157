#include "reflector/reflector_entry_checks.h"

namespace parayagi {

// The computation takes logarithms of diameter and frequency and divides by the focal length.
std::string CheckReflectorDiameter(double metres) {
  return metres > 0 ? "" : "Der Durchmesser muss größer als 0 sein.";
}
std::string CheckReflectorFocalLength(double metres) {
  return metres != 0 ? "" : "Die Brennweite darf nicht 0 sein.";
}
std::string CheckReflectorFrequency(double mhz) {
  return mhz > 0 ? "" : "Die Frequenz muss größer als 0 sein.";
}

}  // namespace parayagi
