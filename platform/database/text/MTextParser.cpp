/*
 * Reads coded text in a single pass and gathers it as paragraphs of spans. Each character is
 * either added under the current format or handled as a code, brace or break. Codes change the
 * format for what follows, while braces save and restore it. Malformed input never stops the pass:
 * a bad argument leaves the format as it was, and a stray closing brace is ignored.
 */
#include "database/text/MTextParser.h"

#include "database/text/TextMetrics.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

// The value that an argument such as "2.5" (absolute) or "0.7x" (relative) gives to a size.
double resized(double size, std::wstring_view argument)
{
    constexpr double kLargestSize = 1e12;
    const std::string digits(argument.begin(), argument.end());
    double value = 0;
    // Parsing stops at the "x", and text that is no number leaves 0, which keeps the old size.
    // With a size of 2.5, "0.7x" gives 1.75.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (argument.ends_with(L'x') || argument.ends_with(L'X'))
        value *= size;
    return value > 0 && value < kLargestSize ? value : size;
}

class Parser {
public:
    Parser(std::wstring_view contents, const SpanFormat& initial) : rest_(contents), format_(initial) {}

    std::vector<Paragraph> parse()
    {
        while (!rest_.empty()) {
            switch (const wchar_t character = take()) {
            case L'\\':
                readCode();
                break;
            case L'{':
                outerFormats_.push_back(format_);
                break;
            case L'}':
                closeBrace();
                break;
            case L'\n':
                paragraphs_.emplace_back();
                break;
            case L'\r':
                break;
            case L'\t':
                append(L' ');
                break;
            default:
                append(character);
            }
        }
        // Moves the result out, so a parser is good for one call.
        return std::move(paragraphs_);
    }

private:
    wchar_t take()
    {
        const wchar_t character = rest_.front();
        rest_.remove_prefix(1);
        return character;
    }

    std::wstring_view takeArgument()
    {
        // Without a semicolon the argument is all that remains, and the min keeps the removal
        // within the text.
        const std::wstring_view argument = rest_.substr(0, rest_.find(L';'));
        rest_.remove_prefix(std::min(argument.size() + 1, rest_.size()));
        return argument;
    }

    void readCode()
    {
        // A lone backslash at the very end is treated like an escaped one and shown.
        switch (const wchar_t code = rest_.empty() ? L'\\' : take()) {
        case L'P':
        case L'N':
        case L'X':
            paragraphs_.emplace_back();
            break;
        case L'A':
            align(takeArgument());
            break;
        case L'H':
            format_.height = resized(format_.height, takeArgument());
            break;
        case L'W':
            format_.widthFactor = resized(format_.widthFactor, takeArgument());
            break;
        case L'S':
            appendStack(takeArgument());
            break;
        case L'~':
            append(L'\u00A0');
            break;
        case L'\\':
        case L'{':
        case L'}':
            append(code);
            break;
        default:
            skipOrShow(code);
        }
    }

    // A backslash that starts no code is shown: in Japanese texts it is the yen sign.
    void skipOrShow(wchar_t code)
    {
        constexpr std::wstring_view kCodesWithArgument = L"CcFfQTp";
        constexpr std::wstring_view kSwitches = L"LlOoKk";
        // Letters are matched by case. "\C1;red" shows "red", a switch loses just its two
        // characters, and "\Zab" is shown in full.
        if (kCodesWithArgument.find(code) != std::wstring_view::npos) {
            takeArgument();
        } else if (kSwitches.find(code) == std::wstring_view::npos) {
            append(L'\\');
            append(code);
        }
    }

    void align(std::wstring_view argument)
    {
        if (argument == L"0" || argument == L"1" || argument == L"2")
            format_.alignment = static_cast<SpanAlignment>(argument.front() - L'0');
    }

    void closeBrace()
    {
        if (outerFormats_.empty())
            return;
        format_ = outerFormats_.back();
        outerFormats_.pop_back();
    }

    void append(wchar_t character)
    {
        Paragraph& spans = paragraphs_.back();
        // A new span starts after a stack or when the format has changed, so each span keeps
        // exactly one format.
        if (spans.empty() || spans.back().kind != TextSpan::Kind::Plain || spans.back().format != format_)
            spans.push_back({TextSpan::Kind::Plain, format_, {}, {}});
        spans.back().text += character;
    }

    void appendStack(std::wstring_view argument)
    {
        // Only the first divider counts: "1/2" has "1" above "2", while "1/2/3" has "2/3" below.
        // Without a divider the argument is ordinary text.
        const std::size_t divider = argument.find_first_of(L"^/#");
        if (divider == std::wstring_view::npos) {
            for (const wchar_t character : argument)
                append(character);
            return;
        }
        const auto kind = argument[divider] == L'^' ? TextSpan::Kind::Stack : TextSpan::Kind::Fraction;
        std::wstring_view lower = argument.substr(divider + 1);
        // One blank after the caret is not part of the lower text, so "2^ " leaves that empty and
        // the 2 becomes a superscript.
        if (kind == TextSpan::Kind::Stack && lower.starts_with(L' '))
            lower.remove_prefix(1);
        paragraphs_.back().push_back({kind, format_, std::wstring(argument.substr(0, divider)), std::wstring(lower)});
    }

    std::wstring_view rest_;
    SpanFormat format_;
    std::vector<SpanFormat> outerFormats_;
    // Begins with one empty paragraph, which makes back() valid from the first character and gives
    // empty contents a paragraph too.
    std::vector<Paragraph> paragraphs_{1};
};

} // namespace

std::vector<Paragraph> parseMText(std::wstring_view contents, const SpanFormat& initial)
{
    // Needs a name of its own: the parser holds just a view of it, which has to last until parse()
    // returns.
    const std::wstring expanded = expandPercentCodes(contents);
    return Parser(expanded, initial).parse();
}

} // namespace host
