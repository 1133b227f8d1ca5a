#include "dxf/RecordReader.h"

#include "database/Loader.h"

#include <host/Format.h>

#include <algorithm>
#include <utility>

namespace host::dxf {
namespace {

constexpr int kLastText = 1;
constexpr int kLeadingText = 3;
/// A few programs write all x before all y. No record has more points than this to mix in that way.
constexpr std::size_t kFarthestCoordinate = 8;

} // namespace

RecordReader::RecordReader(const Input& file, Loader& loader) : loader_(loader), decoder_(file), scanner_(file)
{
    scanner_.advance();
    if (scanner_.code() != code::kType)
        scanner_.fail(L"this is no DXF file: it does not begin with a section");
}

void RecordReader::advance()
{
    decoder_.decode(scanner_.word(), type_);
    line_ = scanner_.line();
    count_ = 0;
    if (type_.empty())
        scanner_.fail(L"a record has no type");
    if (is(L"EOF"))
        return;
    for (scanner_.advance(); scanner_.code() != code::kType; scanner_.advance())
        readGroup();
    endLeadingText();
    if (pointsWithoutY_ != 0)
        throw Fault{line_, format(L"a point of this %s has no y coordinate", type_)};
}

void RecordReader::readGroup()
{
    const int code = scanner_.code();
    if (code != kLeadingText && code != kLastText)
        endLeadingText();
    switch (kindOfCode(code)) {
    case ValueKind::Point:
        append(code) = scanner_.real();
        ++pointsWithoutY_;
        break;
    case ValueKind::Real:
        readReal();
        break;
    case ValueKind::Int16: // counts outgrow 16 bits in large drawings
    case ValueKind::Int32:
        append(code) = scanner_.smallInteger();
        break;
    case ValueKind::Int64:
        append(code) = scanner_.integer();
        break;
    case ValueKind::Id:
        append(code) = loader_.idOf(AcDbHandle(scanner_.handle()));
        break;
    case ValueKind::Binary:
        append(code) = scanner_.binary();
        break;
    case ValueKind::Text:
    case ValueKind::None:
        readText();
        break;
    }
}

// An MTEXT's long text is cut by bytes, at times inside a character or an escape, so it is decoded as a whole.
void RecordReader::readText()
{
    if (scanner_.code() == kLeadingText && is(L"MTEXT"))
        leadingText_ += scanner_.text();
    else if (leadingText_.empty())
        appendText(scanner_.code(), scanner_.text());
    else
        appendText(kLastText, std::exchange(leadingText_, {}).append(scanner_.text()));
}

void RecordReader::endLeadingText()
{
    if (!leadingText_.empty())
        appendText(kLeadingText, std::exchange(leadingText_, {}));
}

void RecordReader::appendText(int code, std::string_view bytes)
{
    Group::Value& value = append(code);
    if (!std::holds_alternative<std::wstring>(value))
        value.emplace<std::wstring>();
    decoder_.decode(bytes, std::get<std::wstring>(value));
}

void RecordReader::readReal()
{
    const double number = scanner_.real();
    if (!completePoint(scanner_.code(), number))
        append(scanner_.code()) = number;
}

bool RecordReader::completePoint(int code, double coordinate)
{
    for (std::size_t back = 1; back <= std::min(count_, kFarthestCoordinate); ++back) {
        Group& group = groups_[count_ - back];
        const double* x = std::get_if<double>(&group.value);
        if (x && code == group.code + kNextCoordinate && kindOfCode(group.code) == ValueKind::Point) {
            group.value = AcGePoint2d(*x, coordinate);
            --pointsWithoutY_;
            return true;
        }
        const AcGePoint2d* flat = std::get_if<AcGePoint2d>(&group.value);
        if (flat && code == group.code + 2 * kNextCoordinate) {
            group.value = AcGePoint3d(flat->x, flat->y, coordinate);
            return true;
        }
    }
    return false;
}

Group::Value& RecordReader::append(int code)
{
    if (count_ == groups_.size())
        groups_.emplace_back();
    Group& group = groups_[count_++];
    group.code = code;
    return group.value;
}

} // namespace host::dxf
