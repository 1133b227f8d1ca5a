// How an object turns into groups and back. A class describes its codes once, and that serves files, entity lists,
// filters and the translation of ids between drawings:
//
//     void AcDbLine::describe(host::GroupFiler& filer)
//     {
//         AcDbCurve::describe(filer);
//         filer.subclass(L"AcDbLine");
//         filer.optional(39, thickness_, 0.0);
//         filer.field(10, start_);
//         filer.field(11, end_);
//     }
//
// Whatever a record holds beyond that is kept, and written back at the end of the subclass that it came in.
#pragma once

#include "database/Groups.h"
#include "database/SymbolKind.h"

#include <host/Color.h>
#include <host/Object.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace host {

// In a file angles are in degrees, in a list in radians. A list that is read may leave out the common properties.
enum class Medium { File, List };

// Groups that make no object.
struct BadGroups {
    std::wstring reason;
};

class GroupFiler {
public:
    virtual ~GroupFiler() = default;

    // When this is false, describe() is working on a const object and must change nothing.
    bool reading() const { return sink_ == nullptr; }
    Medium medium() const { return medium_; }
    // The drawing that is read into, or that the written object is in (else the working one). May be null.
    AcDbDatabase* database() const { return database_; }

    // Starts the part of the record in which the following calls look. Where the marker is missing, as it is in old
    // files and in lists, they look in the whole record.
    virtual void subclass(const wchar_t* name) = 0;

    // A value that is always written, and stays as it is when the record lacks it: a number, bool or enumeration, a
    // 2-D or 3-D point or vector, a std::wstring or an id. A repeated code gives the next group each time.
    template <class T>
    void field(int code, T& value)
    {
        if constexpr (std::is_same_v<T, AcDbObjectId>)
            reference(code, value);
        else if (!reading())
            put(code, value);
        else if (const Group* group = take(code))
            convert(*group, value);
    }

    // Written only when it is not the usual value.
    template <class T>
    void optional(int code, T& value, const std::type_identity_t<T>& usual = {})
    {
        if (reading() || !(value == usual))
            field(code, value);
    }

    // An angle that the object holds in radians.
    void angle(int code, double& radians);
    void optionalAngle(int code, double& radians);
    // A record that the groups name. A name that a file never defines gets a default record; in a list it is an error.
    // A null or erased record is written as "0", "Continuous" or "Standard".
    virtual void symbol(int code, SymbolKind kind, AcDbObjectId& record) = 0;

    // Lists of vertices, loops and cells are written with put() and read with the cursor or takeAll(). Ids that are to
    // follow a copy into another drawing must go through field() or symbol(), as the member itself.
    template <class T>
    void put(int code, const T& value);

    // The next group with the code that has not been taken, or null. Taken groups are not kept. Null when writing.
    virtual const Group* take(int /*code*/) { return nullptr; }
    // Takes, in their order, all groups of the subclass that have one of the codes; all that are left for no codes.
    std::vector<const Group*> takeAll(std::initializer_list<int> codes = {});
    // The cursor: the first untaken group after the one that was last taken; null at the end of the subclass.
    virtual const Group* peek() { return nullptr; }
    // Takes that group; the second form only if it has the code.
    virtual const Group* next() { return nullptr; }
    const Group* next(int code) { return peek() && peek()->code == code ? next() : nullptr; }
    // Moves the cursor past a group, which stays kept.
    virtual void skip() {}
    // Back to the start of the subclass.
    virtual void rewind() {}
    // The whole record that is being read.
    virtual GroupList record() const { return {}; }
    // Lets the following calls look in the whole record, until the next subclass().
    virtual void searchWholeRecord() {}

    [[noreturn]] static void fail(std::wstring reason) { throw BadGroups{std::move(reason)}; }

protected:
    GroupFiler(Medium medium, AcDbDatabase* database, GroupSink* sink)
        : medium_(medium), database_(database), sink_(sink)
    {}

    virtual void reference(int code, AcDbObjectId& id) = 0;
    GroupSink& sink() const { return *sink_; }

private:
    template <class T>
    static void convert(const Group& group, T& value);

    Medium medium_;
    AcDbDatabase* database_;
    GroupSink* sink_;
};

// A new object of the class that the record belongs to, not yet read; null when the host has none.
std::unique_ptr<AcDbObject> createObject(std::wstring_view dxfName, GroupList groups = {});

// Fills a new object from all that follows a record's 0 group, bar the handle and the owner, which it returns.
// Throws BadGroups.
struct RecordIdentity {
    AcDbHandle handle;
    AcDbObjectId owner;
};
RecordIdentity readGroups(AcDbObject& object, GroupList groups, AcDbDatabase& database, Medium medium);

// The whole record, from its 0 group to its extended data. Ids of erased objects come as null. Sub-entities are records
// of their own.
void writeGroups(const AcDbObject& object, GroupSink& sink, Medium medium);
Groups groupsOf(const AcDbObject& object, Medium medium = Medium::List);
// Those of writeGroups(object, sink, Medium::File) that hold numbers, texts of kept and extended data included, but
// without the names, handles and ids that would have to be looked up: for checks of the numbers alone.
void writeNumbers(const AcDbObject& object, GroupSink& sink);

// Shows `visit` every id that the object's groups hold, bar its owner and reactors. It may change them in an object
// that is the caller's to change.
void visitReferences(const AcDbObject& object, const std::function<void(int code, AcDbObjectId& id)>& visit);

// Forgets kept groups that a change has made stale: those with the codes, or all of them. Call beginChange() first.
void dropKeptGroups(AcDbObject& object, std::initializer_list<int> codes = {});

template <class T>
void GroupFiler::put(int code, const T& value)
{
    if (reading())
        return;
    if constexpr (std::is_floating_point_v<T>)
        sink_->real(code, value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        sink_->integer(code, static_cast<std::int64_t>(value));
    else if constexpr (std::is_same_v<T, AcGeVector3d>)
        sink_->point(code, AcGePoint3d(value.x, value.y, value.z));
    else if constexpr (std::is_same_v<T, AcGeVector2d>)
        sink_->point(code, AcGePoint2d(value.x, value.y));
    else if constexpr (std::is_same_v<T, AcGePoint3d> || std::is_same_v<T, AcGePoint2d>)
        sink_->point(code, value);
    else if constexpr (std::is_same_v<T, AcDbObjectId>)
        sink_->id(code, value.isErased() ? AcDbObjectId() : value);
    else if constexpr (std::is_same_v<T, Bytes>)
        sink_->bytes(code, value);
    else
        sink_->text(code, value);
}

template <class T>
void GroupFiler::convert(const Group& group, T& value)
{
    if constexpr (std::is_floating_point_v<T>)
        value = group.real();
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        value = static_cast<T>(group.integer());
    else if constexpr (std::is_same_v<T, AcGeVector3d>)
        value = group.point().asVector();
    else if constexpr (std::is_same_v<T, AcGeVector2d>)
        value = group.point().convert2d().asVector();
    else if constexpr (std::is_same_v<T, AcGePoint3d>)
        value = group.point();
    else if constexpr (std::is_same_v<T, AcGePoint2d>)
        value = group.point().convert2d();
    else
        value = group.text();
}

} // namespace host
