/*
 * Keeps a drawing's header variables in a list, in the order they were added, with an index from
 * name to position. Reads go through groups and find; set and undo both change a value through
 * restore, while supply adds a default outside the undo log. The positions held by undo steps stay
 * valid because append only adds at the end.
 */
#include "database/Header.h"

#include "database/SymbolKind.h"
#include "database/UndoLog.h"

namespace host {
namespace {

constexpr int kTrueColorCode = 420;

bool isSame(const Groups& a, const Groups& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Group& x, const Group& y) { return x.code == y.code && x.value == y.value; });
}

} // namespace

const Group* Header::find(std::wstring_view name) const
{
    const GroupList value = groups(name);
    // A variable with an empty value counts as absent, which is what undoing its first set leaves
    // behind.
    return value.empty() ? nullptr : &value.front();
}

GroupList Header::groups(std::wstring_view name) const
{
    const auto found = positions_.find(name);
    return found == positions_.end() ? GroupList() : GroupList(variables_[found->second].value);
}

std::int64_t Header::integer(std::wstring_view name, std::int64_t otherwise) const
{
    const Group* group = find(name);
    return group ? group->integer() : otherwise;
}

double Header::real(std::wstring_view name, double otherwise) const
{
    const Group* group = find(name);
    return group ? group->real() : otherwise;
}

AcGePoint3d Header::point(std::wstring_view name) const
{
    const Group* group = find(name);
    return group ? group->point() : AcGePoint3d();
}

AcDbObjectId Header::id(std::wstring_view name) const
{
    const Group* group = find(name);
    return group ? group->id() : AcDbObjectId();
}

void Header::set(std::wstring_view name, Groups value)
{
    if (!positions_.contains(name))
        append(std::wstring(name), {});
    const std::size_t position = positions_.find(name)->second;
    // An equal value also leaves the supplied mark alone: setting a supplied LTSCALE of 1.0 to 1.0
    // keeps it, setting 2.0 clears it.
    if (isSame(variables_[position].value, value))
        return;
    variables_[position].supplied = false;
    restore(position, std::move(value));
}

void Header::supply(std::wstring_view name, Group value)
{
    if (positions_.contains(name))
        return;
    append(std::wstring(name), {std::move(value)});
    variables_.back().supplied = true;
}

void Header::restore(std::size_t position, Groups value)
{
    Groups& current = variables_[position].value;
    // Copies the value before it is replaced. The recorded step calls restore again, so undoing
    // can itself be recorded.
    if (undo_.isRecording())
        undo_.record([this, position, earlier = current] { restore(position, earlier); });
    current = std::move(value);
    undo_.noteChange();
}

void Header::append(std::wstring name, Groups value)
{
    // Comes before push_back, so that size() is the index the new variable is about to get.
    positions_.try_emplace(name, variables_.size());
    variables_.push_back({std::move(name), std::move(value)});
}

void Header::write(const Variable& variable, GroupSink& sink)
{
    for (const Group& group : variable.value) {
        // An id under a text code goes out as the record's name, as with the current layer that
        // resolveCurrentSymbols turned into an id.
        if (std::holds_alternative<AcDbObjectId>(group.value) && kindOfCode(group.code) == ValueKind::Text)
            sink.text(group.code, symbolName(group.id()));
        else if (group.id().isErased())
            sink.id(group.code, {});
        else if (group.code != kTrueColorCode) // a file's header has no place for the current true colour
            sink.put(group);
    }
}

} // namespace host
