// A DXF file as a row of records, each a type and the groups up to the next type.
#pragma once

#include "database/Groups.h"
#include "dxf/Scanner.h"
#include "dxf/TextCoding.h"

namespace host {
class Loader;
}

namespace host::dxf {

/// Throws Fault. The groups' storage is used again for each record, so that a large file costs few allocations.
class RecordReader {
public:
    /// The loader turns handles into ids.
    RecordReader(const Input& file, Loader& loader);

    /// Reads the next record. Nothing after an EOF record is looked at.
    void advance();

    const std::wstring& type() const { return type_; }
    bool is(std::wstring_view type) const { return type_ == type; }
    GroupList groups() const { return {groups_.data(), count_}; }
    /// The line of the type.
    std::size_t line() const { return line_; }

private:
    void readGroup();
    void readText();
    void appendText(int code, std::string_view bytes);
    void endLeadingText();
    void readReal();
    bool completePoint(int code, double coordinate);
    Group::Value& append(int code);

    Loader& loader_;
    TextDecoder decoder_;
    Scanner scanner_;
    std::wstring type_;
    std::size_t line_ = 0;
    Groups groups_;
    std::size_t count_ = 0;
    /// The pieces of a long text that have been read so far.
    std::string leadingText_;
    /// Until its y comes, a point is the real x.
    std::size_t pointsWithoutY_ = 0;
};

} // namespace host::dxf
