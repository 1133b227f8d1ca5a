// System variables, the host's environment values, and numbers as text.
#pragma once

#include <host/ResultBuffer.h>
#include <host/Status.h>

#include <cstddef>

/// Fills the caller's buffer: RTSHORT, RTREAL, RT3DPOINT, or RTSTR with a text that the caller releases with
/// acutDelString. Names ignore case. RTERROR for an unknown one.
int acedGetVar(const ACHAR* name, resbuf* value);
/// RTERROR for an unknown or read-only variable, or a value that it does not take (a missing layer or linetype, a
/// number out of range). CECOLOR is "BYLAYER", "BYBLOCK", a colour index or "RGB:r,g,b".
int acedSetVar(const ACHAR* name, const resbuf* value);

/// "ACAD" is the support search path: folders separated by ";". It lasts for the run only.
int acedSetEnv(const ACHAR* name, const ACHAR* value);

/// As a unit or a precision: the drawing's own.
inline constexpr int kCurrentUnits = -1;
/// The only linear unit there is.
inline constexpr int kDecimalUnits = 2;

/// RTERROR unless the whole text, blanks around it aside, is a finite number.
int acdbDisToF(const ACHAR* text, int unit, double* value);
/// To radians in [0, 2 pi), from the units of AUNITS: 2 grads, 3 radians, else decimal degrees.
int acdbAngToF(const ACHAR* text, int unit, double* radians);
/// With exactly that many decimals. RTERROR when the buffer is too small or the value is not finite.
int acdbRToS(double value, int unit, int precision, ACHAR* text, std::size_t size);
