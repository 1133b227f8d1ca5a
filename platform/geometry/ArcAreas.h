// The area between an arc and its chord. For a flat arc it is far smaller than the sector and the triangle whose
// difference it is, so it is worked out in a form that keeps its digits at every sweep.
#pragma once

namespace host {

// sweep - sin(sweep): twice the area between an arc of unit radius and its chord.
double sweepLessSine(double sweep);

// Signed as the bulge: a positive bulge lies to the right of the chord, where it adds to an area that runs
// counter-clockwise. No bulge is too small to count.
double areaUnderBulge(double chordLength, double bulge);

} // namespace host
