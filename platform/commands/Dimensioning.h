// What the dimension commands share: asking for extension-line origins and for the dimension line, with the new
// dimension following the cursor, and the chains that go on from an existing dimension.
#pragma once

#include "editor/Conversation.h"

#include <host/Dimensions.h>

#include <array>
#include <functional>
#include <memory>

namespace host::commands {

using Origins = std::array<AcGePoint3d, 2>;
/// Puts the dimension line through the point, and may turn the dimension to suit it.
using LineFollower = std::function<void(LinearDimension&, const AcGePoint3d&)>;

Task<Origins> askForOrigins();

/// Asks until a point is given; the keyword T sets the text on the way, and `others` (with their `handle`) may change
/// how the dimension follows the cursor.
Task<> askForDimensionLine(LinearDimension& dimension, LineFollower& follow, std::wstring prompt,
                           std::wstring others = {}, std::function<Task<>(const std::wstring& keyword)> handle = {});

/// Into the current space, as the drawing's newest entity; tells the user what it measures.
AcDbObjectId appendDimension(std::unique_ptr<LinearDimension> dimension);

/// How a chain makes its next dimension from the previous one and the next extension-line origin.
struct ChainRule {
    bool fromFirstOrigin = false; ///< a baseline chain; otherwise each goes on from the previous one's end
};

/// Asks for one extension-line origin after another until Enter, starting from the newest aligned or rotated
/// dimension of the current space, or from one that the user picks.
Task<> chainDimensions(ChainRule rule);

} // namespace host::commands
