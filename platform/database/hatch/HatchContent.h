// All that a hatch is made of, in the coordinates of its plane, and its group codes.
#pragma once

#include "database/hatch/HatchLoop.h"
#include "database/hatch/PatternClipping.h"

namespace host {

struct HatchContent {
    enum class Islands { Alternate = 0, OutermostOnly = 1, Ignored = 2 };
    enum class PatternSource { UserLines = 0, Predefined = 1, Custom = 2 };
    using Strokes = std::optional<std::vector<PatternStroke>>;

    AcGeVector3d normal{0, 0, 1};
    double elevation = 0;
    std::vector<HatchLoop> loops;
    Islands islands = Islands::Alternate;
    bool isAssociative = false;
    std::vector<AcGePoint2d> seeds;
    double pixelSize = 0; // when another program traced the boundary; only kept

    std::wstring patternName = L"SOLID";
    bool isSolid = true;
    PatternSource patternSource = PatternSource::Predefined;
    double patternAngle = 0;
    double patternScale = 1;
    bool isCrossed = false;
    HatchPattern pattern; ///< already scaled and turned

    /// Kept by strokes(); whoever changes the loops or the pattern resets it.
    mutable std::shared_ptr<const Strokes> clipped;

    AcGeMatrix3d planeToWorld() const;
    /// The loops that bound the fill, which leaves out the islands that are ignored.
    std::vector<Chain> boundaries() const;
    /// Nothing if the pattern is too dense.
    const Strokes& strokes() const;
    void transformBy(const AcGeMatrix3d& matrix);
    void leaveSources();
    void describe(GroupFiler& filer);
};

} // namespace host
