/*
 * Makes an ordered Yagi of the elements a reader found, or names the line that prevents it.
 * ArrangeElements checks the count and each element by itself, then sorts by position, and only
 * then compares neighbours, settles the roles and moves the origin to the rearmost element.
 * CheckAtFrequency is a separate step on the arranged elements, for when the frequency is known.
 */
#include "yagi/files/file_elements.h"

#include <algorithm>
#include <cmath>

#include "dialogue/number_format.h"
#include "dialogue/wavelength.h"

namespace parayagi {
namespace {

// Looks at one element alone. The finite check comes first, so that the comparisons here and the
// sort later never meet a NaN.
std::optional<FileRefusal> Unbuildable(const ReadElement& element) {
  if (!std::isfinite(element.PositionMm) || !std::isfinite(element.LengthMm) ||
      !std::isfinite(element.DiameterMm)) {
    return FileRefusal{element.Line, "Eine Zahl ist zu groß."};
  }
  if (!(element.LengthMm > 0)) {
    return FileRefusal{element.Line, "Die Länge muss größer als 0 sein."};
  }
  if (!(element.DiameterMm > 0)) {
    return FileRefusal{element.Line, "Der Durchmesser muss größer als 0 sein."};
  }
  if (element.DiameterMm >= element.LengthMm) {
    return FileRefusal{element.Line, "Der Durchmesser ist nicht kleiner als die Länge."};
  }
  return std::nullopt;
}

// The role the place along the boom gives: reflector, driven element, directors.
ElementRole RoleAt(std::size_t index) {
  return index == 0   ? ElementRole::kReflector
         : index == 1 ? ElementRole::kDriven
                      : ElementRole::kDirector;
}

}  // namespace

std::variant<std::vector<FileElement>, FileRefusal> ArrangeElements(
    std::vector<ReadElement> elements) {
  if (elements.empty()) return FileRefusal{0, "Die Datei nennt kein Element."};
  if (elements.size() < kMinFileElements) {
    return FileRefusal{elements.front().Line,
                       "Nur ein Element: eine Yagi braucht wenigstens Reflektor und Strahler."};
  }
  if (elements.size() > kMaxFileElements) {
    // Counting from 0, this is the first element beyond the limit, so the refusal points at the
    // line where the excess begins.
    return FileRefusal{elements[kMaxFileElements].Line, "Mehr als 40 Elemente."};
  }
  for (const ReadElement& element : elements) {
    if (auto refusal = Unbuildable(element)) return *refusal;
  }
  // Stable, so that elements at the same position keep the file's order and the refusal below
  // names the later line as touching the earlier one.
  std::stable_sort(
      elements.begin(), elements.end(),
      [](const ReadElement& a, const ReadElement& b) { return a.PositionMm < b.PositionMm; });
  std::vector<FileElement> arranged;
  int directors = 0;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const ReadElement& element = elements[i];
    if (i > 0) {
      const ReadElement& before = elements[i - 1];
      // Centres must be further apart than the two radii together: diameters of 10 and 6 mm need
      // more than 8 mm. Equal positions fail too, as diameters are above 0.
      if (element.PositionMm - before.PositionMm <= (element.DiameterMm + before.DiameterMm) / 2) {
        return FileRefusal{
            element.Line, "Das Element berührt das aus Zeile " + std::to_string(before.Line) + "."};
      }
    }
    const ElementRole role = RoleAt(i);
    // A role in the file is only compared with the one its place gives; it never moves an element.
    if (element.Role && *element.Role != role) {
      return FileRefusal{element.Line,
                         "Hier steht \"" + std::string(RoleWord(*element.Role)) +
                             "\"; von hinten nach vorn folgen aber Reflektor, Strahler, dann "
                             "Direktoren."};
    }
    // Directors count from 1 in order along the boom. Subtracting the first position makes any
    // origin do: -300, 0 and 250 become 0, 300 and 550.
    arranged.push_back({role, role == ElementRole::kDirector ? ++directors : 0,
                        element.PositionMm - elements.front().PositionMm, element.LengthMm,
                        element.DiameterMm, element.Line});
  }
  return arranged;
}

std::optional<FileRefusal> CheckAtFrequency(const std::vector<FileElement>& elements,
                                            double frequency_mhz) {
  // At 300 MHz the wavelength is about 1 m, so lengths from about 200 to 1000 mm pass. Positions
  // must already be measured from the reflector for the boom limit to mean anything.
  const double wavelength_mm = WavelengthMm(frequency_mhz);
  for (const FileElement& element : elements) {
    const double length = element.LengthMm / wavelength_mm;
    if (length < kShortestElementWavelengths || length > kLongestElementWavelengths) {
      return FileRefusal{element.Line, "Das Element ist " + GermanNumber(length, 3) +
                                           " λ lang; die Elemente einer Yagi sind zwischen 0,2 "
                                           "und 1 λ lang, meist um λ/2."};
    }
    if (element.PositionMm / wavelength_mm > kLongestBoomWavelengths) {
      return FileRefusal{element.Line, "Das Element steht " +
                                           GermanNumber(element.PositionMm / wavelength_mm, 1) +
                                           " λ hinter dem Reflektor; mehr als 40 λ hat kein Boom."};
    }
  }
  return std::nullopt;
}

}  // namespace parayagi
