// For geometry that must hold wherever it lies.
#pragma once

#include "support/Shapes.h"

#include <gtest/gtest.h>

namespace support {

/// Runs the check upright at the origin, and then turned every way up to 100 km from it, until it fails.
template <class Check>
void inEveryFrame(Check check)
{
    for (const Point origin : {Point{0, 0}, kSkewFrame.origin, Point{-31415926.5, 98765432.1}}) {
        for (const double angle : {0.0, 1e-4, 17.3, 45.0, 90.0, 133.7, 180.0, 211.1, 270.0, 359.9}) {
            const Frame frame{origin, angle};
            SCOPED_TRACE(testing::PrintToString(frame));
            check(frame);
            if (testing::Test::HasFailure())
                return;
        }
    }
}

} // namespace support
