// VORNC3PLUS and VORNC3MINUS: thousands separators in the numbers of texts and multiline texts, put in or taken out.
// Words, units, operators and brackets stay as they are, and so do the formatting codes of multiline texts.
#pragma once

#include <host/Strings.h>

class CcmdC3 {
public:
    enum Mode { Insert = 1, Remove = 2 };

    // The mode is read through the pointer.
    bool execute(int* pMode);

    // One number, with its unit after it: "1000mm" gives "1,000mm"; anything else comes back unchanged.
    static CString insertSeparators(const CString& token);
    static CString removeSeparators(const CString& token);

    // The numbers of a line, between the operators "(", ")", "+", "-", "x" and "/".
    static CString convertLine(const CString& line, Mode mode);
    // The visible text of multiline contents, leaving every code and brace where it is.
    static CString convertContents(const CString& contents, Mode mode);
};

// The part of a token up to its decimal point or its last digit, and the rest. False only for an empty token.
bool splitIntegerPart(const CString& token, CString& integerPart, CString& rest);
