// Asking the user on the command line, and telling them things there.
//
// The input functions answer RTNORM with their value, RTNONE for Enter, RTKWORD for a keyword (acedGetInput reads it)
// and RTCAN for ESC or the end of the input. What fits nothing is refused and asked for again, so none of them but
// acedEntSel answers RTERROR. Values are written only with RTNORM. A null prompt is the host's own. Texts are cut to
// the size of their buffer, which counts the terminating zero.
#pragma once

#include <host/Format.h>
#include <host/ResultBuffer.h>
#include <host/Status.h>

#include <cstddef>

// The flags of acedInitGet.
inline constexpr int RSG_NONULL = 1;
inline constexpr int RSG_NOZERO = 2;
inline constexpr int RSG_NONEG = 4;
/// Any text that is not the value asked for is a keyword answer, and Enter gives RTNONE in spite of RSG_NONULL.
inline constexpr int RSG_OTHER = 128;

// The values of the system variable ERRNO after acedEntSel.
inline constexpr int OL_ENTSELPICK = 7;  ///< the pick hit nothing
inline constexpr int OL_ENTSELNULL = 52; ///< Enter

/// Arms the next input function, and only that one. Keywords are separated by spaces and matched without regard to
/// case, whole or by their capitals ("Handle" by H); those from a "_" on are the names reported for those before it.
/// A keyword wins over a number.
int acedInitGet(int flags, const ACHAR* keywords);
/// The keyword, as the list spells it, or the other text that answered the last prompt.
int acedGetInput(ACHAR* text, std::size_t size);

/// With a base point there is a rubber band. A typed number is a distance towards the cursor.
int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point point);
int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point corner);
int acedGetInt(const ACHAR* prompt, int* value);
int acedGetReal(const ACHAR* prompt, double* value);
/// A keyword is its normal answer.
int acedGetKword(const ACHAR* prompt, ACHAR* keyword, std::size_t size);
/// Enter is a normal answer, the empty text. Without takesSpaces the text ends at its first space.
int acedGetString(int takesSpaces, const ACHAR* prompt, ACHAR* text, std::size_t size);
/// Both Enter and a miss answer RTERROR: ERRNO tells them apart. The point is the one given, not one on the entity.
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point);

template <std::size_t Size>
int acedGetInput(ACHAR (&text)[Size])
{
    return acedGetInput(text, Size);
}

template <std::size_t Size>
int acedGetKword(const ACHAR* prompt, ACHAR (&keyword)[Size])
{
    return acedGetKword(prompt, keyword, Size);
}

template <std::size_t Size>
int acedGetString(int takesSpaces, const ACHAR* prompt, ACHAR (&text)[Size])
{
    return acedGetString(takesSpaces, prompt, text, Size);
}

/// A file dialog; flag 1 asks for a file to create. RTNORM with a chain of the paths (RTSTR), which the caller
/// releases, or RTCAN with null.
int acedGetFileNavDialog(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension, const ACHAR* dialogName,
                         int flags, resbuf** paths);

/// Writes the text to the command line as it is.
int acedPrompt(const ACHAR* text);
/// A message box with an OK button.
int acedAlert(const ACHAR* text);

/// Formats as host::format does: strings of any class are passed as they are.
template <class... Arguments>
int acutPrintf(const ACHAR* format, const Arguments&... arguments)
{
    return acedPrompt(host::format(format, arguments...).c_str());
}
