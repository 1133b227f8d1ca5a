// The program-wide tolerance, in drawing units.
#pragma once

inline constexpr double g_dTolerance = 0.001;
