// The drawing's header variables, known to the host or not, by their names without the "$".
#pragma once

#include "database/Groups.h"

#include <map>
#include <string>
#include <string_view>

namespace host {

class UndoLog;

// Names are upper-case. CLAYER, CELTYPE, TEXTSTYLE and DIMSTYLE hold ids here and names in files; use AcDbDatabase's
// members for them. A new drawing has metric defaults, and a loaded one gets those that its file lacks.
class Header {
public:
    struct Variable {
        std::wstring name;
        Groups value; // nearly always one group
        // Given by the host where the drawing's file had none. A file gets it only once something has set it.
        bool supplied = false;
    };

    explicit Header(UndoLog& undo) : undo_(undo) {}

    // Empty when there is no such variable.
    GroupList groups(std::wstring_view name) const;
    // The variable's first group, or null.
    const Group* find(std::wstring_view name) const;
    std::int64_t integer(std::wstring_view name, std::int64_t otherwise = 0) const;
    double real(std::wstring_view name, double otherwise = 0) const;
    AcGePoint3d point(std::wstring_view name) const;
    AcDbObjectId id(std::wstring_view name) const;

    // Adds or replaces, undoably. Setting the value that it has is no change.
    void set(std::wstring_view name, Groups value);
    void set(std::wstring_view name, Group value) { set(name, Groups{std::move(value)}); }
    // Adds a value that the host assumes for a variable that a loaded file lacks; one that is there stays.
    void supply(std::wstring_view name, Group value);

    // Custom properties repeat their names, so a file's variables are appended as they come.
    void append(std::wstring name, Groups value);
    // In the order of the file. One whose setting was undone has no groups.
    const std::vector<Variable>& variables() const { return variables_; }
    // The variable's groups as a file has them.
    static void write(const Variable& variable, GroupSink& sink);

private:
    // Records the change that reverts it.
    void restore(std::size_t position, Groups value);

    UndoLog& undo_;
    std::vector<Variable> variables_;
    std::map<std::wstring, std::size_t, std::less<>> positions_;
};

} // namespace host
