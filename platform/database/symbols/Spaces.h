// The names by which model space and the paper spaces are known among the blocks, and how deep blocks may nest.
#pragma once

#include <string>
#include <string_view>

namespace host {

inline constexpr int kDeepestNesting = 100;

// "*Model_Space", "*Paper_Space", "*Paper_Space0" and so on.
bool isSpaceName(std::wstring_view name);
// The oldest files write "$MODEL_SPACE" and "$PAPER_SPACE".
std::wstring modernBlockName(std::wstring_view name);

} // namespace host
