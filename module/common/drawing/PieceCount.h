// A size that is tiny beside its span would make more pieces than any plan holds, and would take the host down with
// them. Commands that lay pieces along or across a span ask first.
#pragma once

/// The most pieces that one command lays along or across one span.
inline constexpr double kMostPieces = 10000;

/// Whether `span / step` pieces are few enough to draw. When they are not, the user is told on the command line.
bool isFewEnoughPieces(double span, double step);
