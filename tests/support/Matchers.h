// Matchers for the lines of a drawing. Neither their order nor their directions matter.
#pragma once

#include "support/Shapes.h"

#include <gmock/gmock.h>

namespace support {

using LinesMatcher = testing::Matcher<const std::vector<Line>&>;

/// Exactly these lines. A failure lists the missing and the unexpected ones.
LinesMatcher LinesAre(std::vector<Line> expected);

/// Exactly the sides of the closed figure, one line each.
LinesMatcher OutlineOf(const std::vector<Point>& corners);
LinesMatcher OutlineOf(const Box& box);

/// The same strokes, however they are cut into lines, with nothing drawn twice.
LinesMatcher LooksLike(const std::vector<Line>& expected);

} // namespace support
