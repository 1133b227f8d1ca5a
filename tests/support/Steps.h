// The steps that a test plays: each is one line of a script, or several.
#pragma once

#include "support/AnyText.h"
#include "support/Shapes.h"

#include <functional>
#include <initializer_list>

namespace support {

/// Made from a text (script lines as they stand, one to a line), a number, a point, or other steps in braces.
struct Steps {
    /// A line of the script, or else something that the test does between two lines.
    struct Entry {
        std::wstring line;
        std::function<void()> action{};
    };

    Steps() = default;
    Steps(const AnyText& lines);
    Steps(const char* lines) : Steps(AnyText(lines)) {}
    Steps(const wchar_t* lines) : Steps(AnyText(lines)) {}
    Steps(const std::string& lines) : Steps(AnyText(lines)) {}
    Steps(const std::wstring& lines) : Steps(AnyText(lines)) {}
    Steps(double number) : Steps(AnyText(number)) {}
    Steps(int number) : Steps(AnyText(number)) {}
    Steps(Point point);
    Steps(const AcGePoint3d& point);
    Steps(const std::vector<Point>& points);
    Steps(std::initializer_list<Steps> parts);

    std::vector<Entry> entries;
};

inline constexpr const char* enter = "";
inline constexpr const char* escape = "^C";
inline constexpr const char* ok = ":ok";
inline constexpr const char* cancel = ":cancel";
inline constexpr const char* yes = ":yes";
inline constexpr const char* no = ":no";
inline constexpr const char* dump = ":dump";

Steps moveTo(Point point);
Steps pickFirst(Point point);
/// At a selection prompt.
Steps window(Point corner, Point opposite);
Steps crossing(Point corner, Point opposite);
/// A text as the answer, whatever it begins with.
Steps literal(const AnyText& text);

Steps tab(int index);
Steps set(int id, const AnyText& text);
/// By the item's text, or by "#" and its index.
Steps select(int id, const AnyText& item);
Steps selectMore(int id, const AnyText& item);
Steps click(int id);
Steps check(int id, bool checked = true);
Steps chooseFile(const AnyText& path);

/// Looks at things in the middle of a command: it runs when the step after it is asked for.
Steps then(std::function<void()> action);

} // namespace support
