// Strict number parsing, splitting and sorting of texts.
#pragma once

#include "base/UtilResult.h"

#include <host/Strings.h>

// Both store the number that the text begins with in every case, and fail when anything follows it, a blank too.
// The empty text is 0.
UtilResult parseDouble(const CString& text, double& value);
UtilResult parseInt(const CString& text, int& value);

// Keeps empty pieces. A text without the delimiter fails and gives no piece; the empty text leaves `pieces` alone.
UtilResult splitString(const CString& text, const CString& delimiter, CStringArray& pieces);

// The pieces of a list, where a text without the delimiter is one piece and the empty text none.
CStringArray splitList(const CString& text, const CString& delimiter = L",");
CString joinList(const CStringArray& pieces, const CString& delimiter = L",");

// Ascending by code, so capitals come first.
void sortStringArray(CStringArray& texts);
