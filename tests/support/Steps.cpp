/*
 * Turns the values that a test writes into script lines. Every helper ends in a Steps constructor,
 * which fills a flat list of entries; Recorder later takes them from the front one at a time.
 * Words that begin with a colon are instructions to the player, while other lines answer the
 * prompt.
 */
#include "support/Steps.h"

#include "system/Text.h"

namespace support {
namespace {

std::wstring coordinatesOf(Point point)
{
    return AnyText(point.x).wide + L"," + AnyText(point.y).wide;
}

Steps controlStep(const std::wstring& word, int id, const AnyText& argument)
{
    // For example, set(132, "50") gives the line ":set 132 50".
    return word + L" " + std::to_wstring(id) + L" " + argument.wide;
}

} // namespace

Steps::Steps(const AnyText& lines)
{
    for (const std::wstring_view line : host::splitLines(lines.wide))
        entries.push_back({std::wstring(line)});
    // A text makes at least one step, even if it splits into no lines. An empty list of points, by
    // contrast, makes none.
    if (entries.empty())
        entries.emplace_back();
}

Steps::Steps(Point point) : Steps(coordinatesOf(point)) {}

// Keeps z, which a conversion to Point would drop.
Steps::Steps(const AcGePoint3d& point) : Steps(coordinatesOf(point) + L"," + AnyText(point.z).wide) {}

Steps::Steps(const std::vector<Point>& points)
{
    for (const Point point : points)
        entries.push_back({coordinatesOf(point)});
}

Steps::Steps(std::initializer_list<Steps> parts)
{
    // Nested groups are flattened in order, so a helper of several lines can stand wherever one
    // step can.
    for (const Steps& part : parts)
        entries.insert(entries.end(), part.entries.begin(), part.entries.end());
}

Steps moveTo(Point point)
{
    return L":move " + coordinatesOf(point);
}

Steps pickFirst(Point point)
{
    return L":pick " + coordinatesOf(point);
}

Steps window(Point corner, Point opposite)
{
    // Three separate entries: the option's letter and then a line for each corner.
    return {"W", corner, opposite};
}

Steps crossing(Point corner, Point opposite)
{
    return {"C", corner, opposite};
}

Steps literal(const AnyText& text)
{
    return L":text " + text.wide;
}

Steps tab(int index)
{
    return L":tab " + std::to_wstring(index);
}

Steps set(int id, const AnyText& text)
{
    return controlStep(L":set", id, text);
}

Steps select(int id, const AnyText& item)
{
    return controlStep(L":select", id, item);
}

Steps selectMore(int id, const AnyText& item)
{
    return controlStep(L":select+", id, item);
}

Steps click(int id)
{
    return L":click " + std::to_wstring(id);
}

Steps check(int id, bool checked)
{
    return controlStep(L":check", id, checked ? 1 : 0);
}

Steps chooseFile(const AnyText& path)
{
    return L":file " + path.wide;
}

Steps then(std::function<void()> action)
{
    Steps steps;
    // The line stays empty and is not played: Recorder runs the action and goes straight on to the
    // next entry.
    steps.entries.push_back({{}, std::move(action)});
    return steps;
}

} // namespace support
