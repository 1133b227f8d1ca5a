// How wide a text is. Every style is drawn in IPAGothic, whose characters advance by exactly half an em or a whole
// one, so no font engine is needed. A text's height is its em: a full-width character is a square of that side.
#pragma once

#include <string>
#include <string_view>

namespace host {

bool isFullWidth(wchar_t character);

/// The width of `text`, which holds no control codes, at a height and a width factor of 1.
double widthInEms(std::wstring_view text);

/// What a text shows: %%d, %%p, %%c, %%% and %%nnn become their characters; %%o, %%u and %%k are dropped.
std::wstring expandPercentCodes(std::wstring_view text);

} // namespace host
