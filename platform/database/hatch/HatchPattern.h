// A hatch pattern: families of parallel, dashed lines, and the .pat files that define them.
#pragma once

#include <host/Geometry.h>

#include <optional>
#include <string_view>
#include <vector>

namespace host {

/// One family. Its lines pass through `base` plus every whole multiple of `offset`, where their dashes start too.
struct PatternLine {
    double angle = 0;
    AcGePoint2d base;
    AcGeVector2d offset;        ///< along the hatch's axes, not the line's as in a .pat file
    std::vector<double> dashes; ///< negative for a gap, 0 for a dot; none for a continuous line

    /// Under any map that keeps the XY plane.
    PatternLine transformed(const AcGeMatrix3d& matrix) const;
};

using HatchPattern = std::vector<PatternLine>;

/// The pattern of this name, whatever its case, in the text of a .pat file. Nothing if it is absent or malformed.
std::optional<HatchPattern> parsePattern(std::wstring_view fileText, std::wstring_view name);

} // namespace host
