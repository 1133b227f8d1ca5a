// Groups as the lines of a DXF file.
#pragma once

#include "database/Groups.h"
#include "database/KeptLines.h"
#include "dxf/Dxf.h"

namespace host::dxf {

/// Reals are written so that they read back exactly. One that is not finite would make the file unreadable: it throws
/// BadGroups.
class GroupWriter final : public GroupSink {
public:
    /// Ids of other drawings than `database` are written as null.
    GroupWriter(const AcDbDatabase& database, const Output& output) : database_(database), output_(output) {}

    void integer(int code, std::int64_t value) override;
    void real(int code, double value) override;
    void point(int code, const AcGePoint2d& value) override;
    void point(int code, const AcGePoint3d& value) override;
    void text(int code, std::wstring_view value) override;
    void id(int code, AcDbObjectId value) override;
    void bytes(int code, const Bytes& value) override;
    void handle(int code, AcDbHandle value) override;
    void putAll(GroupList groups);
    void putLines(const KeptLines& lines);

    /// Passes on what is still held back.
    void flush();

private:
    void beginGroup(int code);
    void endGroup();
    /// `writeValue(first, last)` writes the number's text into at most the room that it is given, and answers its end.
    template <class WriteValue>
    void numberGroup(int code, WriteValue writeValue);

    const AcDbDatabase& database_;
    const Output& output_;
    std::string buffer_;
};

} // namespace host::dxf
