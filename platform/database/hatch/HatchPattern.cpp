/*
 * Reads one named pattern out of the text of a .pat file and maps pattern lines through a matrix.
 * parsePattern walks the text line by line, looks for the header with the wanted name, and hands
 * the lines below it to parseLine until the next header. parseLine turns the numbers into a
 * PatternLine, whose offset is in the hatch's axes.
 */
#include "database/hatch/HatchPattern.h"

#include "geometry/Angles.h"
#include "system/Text.h"

namespace host {
namespace {

std::optional<PatternLine> parseLine(std::wstring_view text)
{
    enum Field { Angle, BaseX, BaseY, Shift, Spacing, FirstDash };
    std::vector<double> fields;
    for (const std::wstring_view field : split(text, L',')) {
        const std::optional<double> value = parseReal(field);
        if (!value)
            return std::nullopt;
        fields.push_back(*value);
    }
    // Five numbers are required; those after them are dashes, and having none means a continuous
    // line.
    if (fields.size() < FirstDash)
        return std::nullopt;
    const double angle = toRadians(fields[Angle]);
    const AcGeVector2d along = directionAt(angle);
    // Shift runs along the line and spacing across it: angle 90, shift 1, spacing 5 give the
    // offset (-5, 1).
    return PatternLine{angle,
                       {fields[BaseX], fields[BaseY]},
                       along * fields[Shift] + along.perpVector() * fields[Spacing],
                       {fields.begin() + FirstDash, fields.end()}};
}

} // namespace

PatternLine PatternLine::transformed(const AcGeMatrix3d& matrix) const
{
    // Mapped as vectors, so the matrix's translation moves only the base.
    const auto mapped = [&](const AcGeVector2d& v) { return (matrix * AcGeVector3d(v.x, v.y, 0)).convert2d(); };
    const AcGeVector2d along = mapped(directionAt(angle));
    PatternLine result{along.angle(), (matrix * AcGePoint3d(base)).convert2d(), mapped(offset), dashes};
    for (double& dash : result.dashes)
        dash *= along.length();
    return result;
}

std::optional<HatchPattern> parsePattern(std::wstring_view fileText, std::wstring_view name)
{
    HatchPattern pattern;
    bool isInside = false;
    for (const std::wstring_view rawLine : splitLines(fileText)) {
        // Without either character find_first_of gives npos, and substr keeps the whole line.
        const std::wstring_view text = trimmed(rawLine.substr(0, rawLine.find_first_of(L";\x1A")));
        if (text.starts_with(L'*')) {
            if (isInside)
                break;
            isInside = equalsNoCase(trimmed(split(text.substr(1), L',').front()), name);
        } else if (isInside && !text.empty()) {
            const std::optional<PatternLine> line = parseLine(text);
            // One bad line rejects the pattern, but lines of other patterns are never parsed.
            if (!line)
                return std::nullopt;
            pattern.push_back(*line);
        }
    }
    return pattern.empty() ? std::nullopt : std::optional(pattern);
}

} // namespace host
