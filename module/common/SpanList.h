// The way in which users write a row of distances: "1000,1500,1000*3".
#pragma once

#include <host/Array.h>
#include <host/Strings.h>

inline constexpr int kMaxSpanCount = 10'000;

// Items between commas, each a number or "number*count". An empty number is 0, what follows the count's digits is
// ignored, and a negative count adds nothing. False, leaving `spans` alone, for an empty text, a bad item, a count of
// 0, more than kMaxSpanCount spans, or a sum that is not finite.
bool parseSpanList(const CString& text, AcGeDoubleArray& spans);
