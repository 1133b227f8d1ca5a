/*
 * Sends an object to a sink as groups, through the same describe that reads it. One filer writes
 * the full record, one leaves out ids and symbol names, and one sends nothing of use but hands
 * each reference it meets to a callback. Because describe also serves for reading, it is not
 * const, and the objects' constness is cast away to call it. Kept groups return to the sections
 * they were read from, by counting subclass calls as the reader does.
 */
#include "database/Access.h"
#include "database/GroupCodes.h"
#include "database/ObjectExtras.h"
#include "database/dictionaries/Reactors.h"
#include "database/filing/RecordHead.h"

#include <host/Database.h>
#include <host/SymbolTables.h>

#include <limits>

namespace host {
namespace {

// Spelt as the drawing spells its own record of that name, which is what a reader finds for it.
const wchar_t* standInFor(SymbolKind kind, const AcDbDatabase* database)
{
    const wchar_t* name = L"Standard";
    if (kind == SymbolKind::Layer)
        name = L"0";
    else if (kind == SymbolKind::Linetype)
        name = L"Continuous";
    else if (kind == SymbolKind::Block)
        return L"";
    // Without a database, or without such a record in it, the literal name serves.
    const AcDbObjectId found = database ? findSymbol(*database, kind, name) : AcDbObjectId();
    const auto* record = host::peek<AcDbSymbolTableRecord>(found);
    return record ? record->name() : name;
}

class GroupWriter : public GroupFiler {
public:
    GroupWriter(const AcDbObject& object, GroupSink& sink, Medium medium)
        : GroupFiler(medium, databaseOrWorking(object), &sink), object_(object), kept_(object.extras().kept)
    {}

    void write()
    {
        writeHead();
        const_cast<AcDbObject&>(object_).describe(*this);
        // The last section has no marker after it to flush its kept groups, so all that remain go
        // out here.
        writeKeptUpTo(std::numeric_limits<int>::max());
        // These must end the record: the reader takes everything from the first application code
        // on for extended data.
        for (const Group& group : object_.extras().extendedData)
            sink().put(group);
    }

    void subclass(const wchar_t* name) override
    {
        // Kept groups of a section go out just before the next marker: the first call writes those
        // of section 0, the second those of section 1.
        writeKeptUpTo(section_++);
        put(code::kSubclass, name);
    }

    void symbol(int code, SymbolKind kind, AcDbObjectId& record) override
    {
        // An entity's ByLayer linetype goes without saying.
        if (kind == SymbolKind::Linetype && AcDbEntity::cast(&object_) &&
            (record.isNull() || (database() && record == database()->byLayerLinetype())))
            return;
        const auto* named = host::peek<AcDbSymbolTableRecord>(record);
        put(code, named ? named->name() : standInFor(kind, database()));
    }

private:
    void reference(int code, AcDbObjectId& id) override { put(code, id); }

    void writeHead()
    {
        put(code::kType, object_.dxfName());
        if (const auto* table = AcDbSymbolTable::cast(&object_))
            put(code::kName, dxfNameOf(symbolKindOf(table->objectId()).value()));
        // An object that is in no database has neither handle nor owner to write, so its head ends
        // with the type.
        if (object_.objectId().isNull())
            return;
        sink().handle(handleCodeOf(object_), object_.objectId().handle());
        writeReactors();
        if (const AcDbObjectId dictionary = object_.extensionDictionary(); !dictionary.isNull()) {
            put(code::kBrace, kDictionaryBrace);
            put(code::kHardOwned, dictionary);
            put(code::kBrace, kClosingBrace);
        }
        writeKeptBraces();
        put(code::kOwner, object_.ownerId());
    }

    void writeReactors()
    {
        // A copy, as the object keeps even those reactors that are not saved.
        std::vector<AcDbObjectId> reactors = object_.extras().reactors;
        std::erase_if(reactors, [](AcDbObjectId id) { return !isSaved(id); });
        // With no reactor left, the pair of braces is left out too.
        if (reactors.empty())
            return;
        put(code::kBrace, kReactorsBrace);
        for (const AcDbObjectId reactor : reactors)
            put(code::kOwner, reactor);
        put(code::kBrace, kClosingBrace);
    }

    void writeKeptBraces()
    {
        // If a brace leads the kept groups, all of section 0 goes out here, ahead of the owner.
        // Otherwise those groups wait for the first marker.
        if (!kept_.empty() && kept_.front().section == 0 && kept_.front().group.code == code::kBrace)
            writeKeptUpTo(0);
    }

    void writeKeptUpTo(int section)
    {
        // Relies on the kept groups standing in ascending order of section, as the reader appends
        // them: one of a later section at the front holds back all behind it. Writing shortens the
        // span, so no group goes out twice.
        for (; !kept_.empty() && kept_.front().section <= section; kept_ = kept_.subspan(1)) {
            const Group& group = kept_.front().group;
            // Ids take the same way as the references of describe, through the filer's own put;
            // other values go straight to the sink.
            if (std::holds_alternative<AcDbObjectId>(group.value))
                put(group.code, group.id());
            else
                sink().put(group);
        }
    }

    const AcDbObject& object_;
    std::span<const KeptGroup> kept_; // those still to be written
    int section_ = 0;
};

// Only what holds numbers: names, handles and ids are left out, so that nothing needs to be looked up.
class NumberWriter : public GroupFiler {
public:
    NumberWriter(const AcDbObject& object, GroupSink& sink)
        : GroupFiler(Medium::File, databaseOrWorking(object), &sink), object_(object)
    {}

    void write()
    {
        const_cast<AcDbObject&>(object_).describe(*this);
        for (const KeptGroup& kept : object_.extras().kept) {
            // Kept groups pass unless they hold an id, so kept text does go out, and so do the
            // extended data below.
            if (!std::holds_alternative<AcDbObjectId>(kept.group.value))
                sink().put(kept.group);
        }
        for (const Group& group : object_.extras().extendedData)
            sink().put(group);
    }

    void subclass(const wchar_t*) override {}
    void symbol(int, SymbolKind, AcDbObjectId&) override {}

private:
    void reference(int, AcDbObjectId&) override {}

    const AcDbObject& object_;
};

class NoSink : public GroupSink {
public:
    // A handle ends up here as well, since GroupSink::handle passes it on as text.
    void integer(int, std::int64_t) override {}
    void real(int, double) override {}
    void point(int, const AcGePoint2d&) override {}
    void point(int, const AcGePoint3d&) override {}
    void text(int, std::wstring_view) override {}
    void id(int, AcDbObjectId) override {}
    void bytes(int, const Bytes&) override {}
};

class ReferenceVisitor : public GroupFiler {
public:
    using Visit = std::function<void(int, AcDbObjectId&)>;

    // As a list, so that angles pass unchanged and no degrees are worked out for values that go
    // nowhere.
    ReferenceVisitor(const AcDbObject& object, GroupSink& sink, const Visit& visit)
        : GroupFiler(Medium::List, databaseOrWorking(object), &sink), visit_(visit)
    {}

    void subclass(const wchar_t*) override {}
    // Symbols count as references like any other, including a ByLayer linetype, which the writer
    // leaves out.
    void symbol(int code, SymbolKind, AcDbObjectId& record) override { reference(code, record); }
    void reference(int code, AcDbObjectId& id) override
    {
        if (!id.isNull())
            visit_(code, id);
    }

private:
    // Only a reference to the caller's function, which must outlive the visitor.
    const Visit& visit_;
};

} // namespace

void writeGroups(const AcDbObject& object, GroupSink& sink, Medium medium)
{
    GroupWriter(object, sink, medium).write();
}

void writeNumbers(const AcDbObject& object, GroupSink& sink)
{
    NumberWriter(object, sink).write();
}

Groups groupsOf(const AcDbObject& object, Medium medium)
{
    GroupCollector collector;
    writeGroups(object, collector, medium);
    // A member is not moved out by itself on return, so without the move the groups would be
    // copied.
    return std::move(collector.groups);
}

void visitReferences(const AcDbObject& object, const std::function<void(int, AcDbObjectId&)>& visit)
{
    auto& visited = const_cast<AcDbObject&>(object);
    NoSink nowhere;
    ReferenceVisitor visitor(object, nowhere, visit);
    visited.describe(visitor);
    // Leaves the extras unedited where they hold nothing to visit. Reactors are not visited in any
    // case.
    if (object.extras().kept.empty() && object.extras().extensionDictionary.isNull())
        return;
    visitor.reference(code::kHardOwned, visited.editExtras().extensionDictionary);
    for (KeptGroup& kept : visited.editExtras().kept) {
        // The callback gets the id in place, so it can put another one there, as when references
        // are translated.
        if (AcDbObjectId* id = std::get_if<AcDbObjectId>(&kept.group.value))
            visitor.reference(kept.group.code, *id);
    }
}

} // namespace host
