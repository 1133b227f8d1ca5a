/*
 * Turns coded contents into placed runs and fraction bars. The parser delivers paragraphs of
 * spans; with a positive wrap width each is cut into words and refilled into lines, otherwise each
 * paragraph is one line. Lines are set downwards from zero, each shifted left by the anchor's
 * share of its own width. A last pass lifts everything by the anchor's share of the total height,
 * which is known only then.
 */
#include "database/text/MTextLayout.h"

#include "database/text/MTextParser.h"
#include "database/text/TextMetrics.h"

#include <algorithm>

namespace host {
namespace {

constexpr double kLinePitch = 5.0 / 3.0;    // from foot to foot, in text heights
constexpr double kWrapTolerance = 1 + 1e-9; // a line that fits exactly is not broken

using Line = std::vector<TextSpan>;

double widthOf(std::wstring_view text, const SpanFormat& format)
{
    return widthInEms(text) * format.height * format.widthFactor;
}

double widthOf(const TextSpan& span)
{
    // The wider part counts for a stack. Plain text has an empty lower part, which measures 0.
    return std::max(widthOf(span.text, span.format), widthOf(span.lower, span.format));
}

double widthOf(const Line& line)
{
    double width = 0;
    for (const TextSpan& span : line)
        width += widthOf(span);
    return width;
}

double heightOf(const Line& line, double emptyHeight)
{
    double height = 0;
    for (const TextSpan& span : line)
        height = std::max(height, span.format.height);
    // A paragraph without spans still takes up a line of the text's basic height.
    return line.empty() ? emptyHeight : height;
}

// Lines break at blanks and, as Japanese has none, on either side of a full-width character.
bool separatesWords(wchar_t character)
{
    return character == L' ' || isFullWidth(character);
}

std::vector<TextSpan> wordsOf(const TextSpan& span)
{
    if (span.kind != TextSpan::Kind::Plain)
        return {span};
    std::vector<TextSpan> words;
    for (const wchar_t character : span.text) {
        // Blanks and full-width characters become words of their own: "ab cd" gives "ab", " " and
        // "cd". The last word is never empty here, as it gets its first character right after
        // being added.
        if (words.empty() || separatesWords(character) || separatesWords(words.back().text.back()))
            words.push_back({span.kind, span.format, {}, {}});
        words.back().text += character;
    }
    return words;
}

void appendWord(Line& line, const TextSpan& word)
{
    // Joins words of equal format again, so that a line yields few runs. Stacks are never joined.
    const bool continues = !line.empty() && word.kind == TextSpan::Kind::Plain && line.back().kind == word.kind &&
                           line.back().format == word.format;
    if (continues)
        line.back().text += word.text;
    else
        line.push_back(word);
}

void dropTrailingBlanks(Line& line)
{
    // The line must hold a span; wrap calls this only once something has been placed. For a text
    // of blanks alone the search gives npos, and npos + 1 is 0, so everything is erased.
    std::wstring& text = line.back().text;
    text.erase(text.find_last_not_of(L' ') + 1);
}

void wrap(const Paragraph& paragraph, double wrapWidth, std::vector<Line>& lines)
{
    lines.emplace_back();
    double used = 0;
    bool afterSeparator = false;
    for (const TextSpan& span : paragraph) {
        for (const TextSpan& word : wordsOf(span)) {
            const bool isSeparator = word.text.size() == 1 && separatesWords(word.text.front());
            // Nothing breaks before the first word, so one wider than the limit stands alone and
            // sticks out. A blank never starts a wrapped line. Without a separator on either side
            // there is no break, which holds a word together when its format changes midway. At
            // height 1 and wrap width 3, "abcd ef" breaks before "ef", since 2.5 + 1 exceeds 3.
            const bool mayBreak = used > 0 && word.text != L" " && (afterSeparator || isSeparator);
            if (mayBreak && used + widthOf(word) > wrapWidth * kWrapTolerance) {
                dropTrailingBlanks(lines.back());
                lines.emplace_back();
                used = 0;
            }
            appendWord(lines.back(), word);
            used += widthOf(word);
            afterSeparator = isSeparator;
        }
    }
}

std::vector<Line> breakIntoLines(std::wstring_view contents, const MTextSettings& settings)
{
    std::vector<Paragraph> paragraphs = parseMText(contents, {settings.height, settings.widthFactor});
    // A paragraph and a line are the same type, so unwrapped paragraphs serve as lines directly.
    if (settings.wrapWidth <= 0)
        return paragraphs;
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs)
        wrap(paragraph, settings.wrapWidth, lines);
    return lines;
}

void addRun(MTextLayout& layout, const std::wstring& text, const SpanFormat& format, double x, double y)
{
    if (!text.empty())
        layout.runs.push_back({text, x, y, format.height, format.widthFactor});
}

// The two parts meet at the middle of the line, so an upper part alone is a superscript.
void placeStack(MTextLayout& layout, const TextSpan& span, double left, double middle)
{
    const bool isFraction = span.kind == TextSpan::Kind::Fraction;
    const auto start = [&](const std::wstring& part) {
        // Fractions are centred: at height 1, "1" above "10" starts 0.25 in from the left. Other
        // stacks are flush left.
        return isFraction ? left + (widthOf(span) - widthOf(part, span.format)) / 2 : left;
    };
    addRun(layout, span.text, span.format, start(span.text), middle);
    addRun(layout, span.lower, span.format, start(span.lower), middle - span.format.height);
    if (isFraction)
        layout.bars.push_back({left, left + widthOf(span), middle});
}

void placeLine(MTextLayout& layout, const Line& line, double left, double foot, double height)
{
    for (const TextSpan& span : line) {
        const double rise = (height - span.format.height) * static_cast<int>(span.format.alignment) / 2;
        if (span.kind == TextSpan::Kind::Plain)
            addRun(layout, span.text, span.format, left, foot + rise);
        else
            placeStack(layout, span, left, foot + height / 2);
        left += widthOf(span);
    }
}

} // namespace

BoxAnchor BoxAnchor::ofAttachment(int attachment)
{
    constexpr int kPerRow = 3;
    // Values outside 1 to 9 are brought to the nearest end. For 6 the index is 5, so row 1 and
    // column 2 give 1 from the left and 0.5 from the top.
    const int index = std::clamp(attachment, 1, kPerRow * kPerRow) - 1;
    const int row = index / kPerRow;
    return {index % kPerRow / 2.0, row / 2.0};
}

MTextLayout layOutMText(std::wstring_view contents, const MTextSettings& settings)
{
    const std::vector<Line> lines = breakIntoLines(contents, settings);
    MTextLayout layout;
    for (const Line& line : lines) {
        const double width = widthOf(line);
        const double height = heightOf(line, settings.height);
        layout.width = std::max(layout.width, width);
        // The first line adds just its own height, later ones a full pitch. Two lines of height 3
        // at spacing 1 have their feet at -3 and -8. The height must be raised before placeLine,
        // which takes the foot from it.
        layout.height += &line == &lines.front() ? height : height * kLinePitch * settings.lineSpacing;
        placeLine(layout, line, -width * settings.anchor.fromLeft, -layout.height, height);
    }
    // With that total of 8 and an anchor halfway down, 4 is added, and the feet move to 1 and -4.
    const double top = layout.height * settings.anchor.fromTop;
    for (MTextLayout::Run& run : layout.runs)
        run.y += top;
    for (MTextLayout::FractionBar& bar : layout.bars)
        bar.y += top;
    return layout;
}

} // namespace host
