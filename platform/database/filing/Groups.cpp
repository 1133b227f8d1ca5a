/*
 * Defines how the value of a group is understood: the kind that its code calls for, accessors that
 * convert or fall back to a neutral value instead of failing, lookup in a list, and dispatch to a
 * sink. The accessors go by the type actually held, not by the code.
 */
#include "database/Groups.h"

#include <cmath>

namespace host {
namespace {

struct CodeRange {
    int first; // it reaches to the next range
    ValueKind kind;
};

using enum ValueKind;

// Must ascend by first code, as the lookup is a binary search. A None entry closes the range
// before it where the codes that follow have no kind.
constexpr CodeRange kCodeRanges[] = {
    {-4, Text},         {-3, None},          {-2, Id},           {0, Text},        {10, Point},        {19, Real},
    {60, Int16},        {80, Int32},         {100, Text},        {106, None},      {110, Point},       {113, Real},
    {150, None},        {160, Int64},        {170, Int16},       {180, None},      {210, Point},       {220, Real},
    {240, None},        {270, Int16},        {300, Text},        {310, Binary},    {320, Text},        {330, Id},
    {370, Int16},       {390, Id},           {400, Int16},       {410, Text},      {420, Int32},       {430, Text},
    {440, Int32},       {460, Real},         {470, Text},        {480, Id},        {482, None},        {999, Text},
    {1004, Binary},     {1005, Text},        {1010, Point},      {1020, Real},     {1060, Int16},      {1071, Int32},
    {1072, None},       {RTREAL, Real},      {RTPOINT, Point},   {RTSHORT, Int16}, {RTANG, Real},      {RTSTR, Text},
    {RTENAME, Id},      {RTPICKS + 1, None}, {RT3DPOINT, Point}, {RTLONG, Int32},  {RTLONG + 1, None}, {RTDXF0, Text},
    {RTDXF0 + 1, None},
};

// Handed out by reference where there is no text, so that callers always get a string that lives
// on.
const std::wstring kNoText;

} // namespace

ValueKind kindOfCode(int code)
{
    // Finds the first range that begins after the code; the one before it holds the code. For 42
    // that is the range from 60, so the one from 19 gives Real. A code below -4 has no range
    // before it.
    const CodeRange* after = std::upper_bound(std::begin(kCodeRanges), std::end(kCodeRanges), code,
                                              [](int wanted, const CodeRange& range) { return wanted < range.first; });
    return after == kCodeRanges ? None : after[-1].kind;
}

std::int64_t Group::integer() const
{
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. What is no number gives 0.
    if (const double* real = std::get_if<double>(&value))
        return std::llround(*real);
    const std::int64_t* integer = std::get_if<std::int64_t>(&value);
    return integer ? *integer : 0;
}

double Group::real() const
{
    const double* real = std::get_if<double>(&value);
    // Integers are converted, and anything else comes out as 0 by way of integer().
    return real ? *real : static_cast<double>(integer());
}

AcGePoint3d Group::point() const
{
    if (const AcGePoint2d* flat = std::get_if<AcGePoint2d>(&value))
        return AcGePoint3d(*flat);
    const AcGePoint3d* point = std::get_if<AcGePoint3d>(&value);
    return point ? *point : AcGePoint3d();
}

const std::wstring& Group::text() const
{
    const std::wstring* text = std::get_if<std::wstring>(&value);
    return text ? *text : kNoText;
}

AcDbObjectId Group::id() const
{
    const AcDbObjectId* id = std::get_if<AcDbObjectId>(&value);
    return id ? *id : AcDbObjectId();
}

const Group* GroupList::find(int code) const
{
    // The first group with the code wins; the pointer is into the list's own groups and lasts no
    // longer than they do.
    const auto found = std::find_if(begin(), end(), [&](const Group& group) { return group.code == code; });
    return found == end() ? nullptr : &*found;
}

std::int64_t GroupList::integer(int code, std::int64_t otherwise) const
{
    const Group* group = find(code);
    // The alternative serves only for a missing group. One that is there but holds text gives 0.
    return group ? group->integer() : otherwise;
}

const std::wstring& GroupList::text(int code) const
{
    const Group* group = find(code);
    // A missing group and one without text look the same to the caller.
    return group ? group->text() : kNoText;
}

bool GroupList::hasSubclass(std::wstring_view name) const
{
    return std::any_of(begin(), end(),
                       [&](const Group& group) { return group.code == code::kSubclass && group.text() == name; });
}

void GroupSink::handle(int code, AcDbHandle value)
{
    // Handles travel as hexadecimal text, so a sink needs no separate type for them.
    ACHAR digits[AcDbHandle::kStrSiz];
    value.getIntoAsciiBuffer(digits);
    text(code, digits);
}

void GroupSink::put(const Group& group)
{
    struct Dispatch {
        GroupSink& sink;
        int code;

        void operator()(std::int64_t value) const { sink.integer(code, value); }
        void operator()(double value) const { sink.real(code, value); }
        void operator()(const AcGePoint2d& value) const { sink.point(code, value); }
        void operator()(const AcGePoint3d& value) const { sink.point(code, value); }
        void operator()(const std::wstring& value) const { sink.text(code, value); }
        void operator()(AcDbObjectId value) const { sink.id(code, value); }
        void operator()(const Bytes& value) const { sink.bytes(code, value); }
    };
    // The type held picks the overload: an integer under a code meant for reals still goes out as
    // an integer.
    std::visit(Dispatch{*this, group.code}, group.value);
}

} // namespace host
