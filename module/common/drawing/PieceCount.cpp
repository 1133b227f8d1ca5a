/*
 * Compares by multiplying instead of dividing, so a step of 0 needs no special case.
 */
#include "common/drawing/PieceCount.h"

#include <host/Input.h>

#include <cmath>

bool isFewEnoughPieces(double span, double step)
{
    if (std::abs(span) <= kMostPieces * std::abs(step))
        return true;
    acedPrompt(L"\n大きさが範囲に対して小さすぎるため、作図しません");
    return false;
}
