// Reads the formatting codes of a multiline text. \P, \A, \H, \W, \S, \~, escapes and braces take effect; codes for
// fonts, colours, underlining and the like are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Where a span stands in a line that holds taller ones. The values are those of the \A code.
enum class SpanAlignment { Bottom = 0, Centre = 1, Top = 2 };

struct SpanFormat {
    double height = 1;
    double widthFactor = 1;
    SpanAlignment alignment = SpanAlignment::Bottom;

    bool operator==(const SpanFormat&) const = default;
};

/// A stretch of one format: plain text, or two texts above each other.
struct TextSpan {
    enum class Kind { Plain, Stack, Fraction };

    Kind kind = Kind::Plain;
    SpanFormat format;
    std::wstring text;  ///< the upper part of a stack or fraction
    std::wstring lower; ///< empty for plain text
};

using Paragraph = std::vector<TextSpan>;

/// There is always at least one paragraph. Any contents are accepted, however malformed.
std::vector<Paragraph> parseMText(std::wstring_view contents, const SpanFormat& initial);

} // namespace host
