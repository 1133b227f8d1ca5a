// The structure of an R2018 file: its sections, tables and blocks. Each object writes its own record.
#include "dxf/Dxf.h"

#include "database/DatabaseParts.h"
#include "database/DrawingFiles.h"
#include "database/GroupCodes.h"
#include "database/SubEntities.h"
#include "dxf/Classes.h"
#include "dxf/GroupWriter.h"
#include "dxf/RegionRecords.h"
#include "dxf/Scanner.h"

#include <host/Blocks.h>
#include <host/Format.h>

namespace host::dxf {
namespace {

constexpr const wchar_t* kVersion = L"AC1032";

class Writer {
public:
    Writer(const AcDbDatabase& database, const Output& output)
        : database_(database), parts_(database.parts()), out_(database, output), regions_(regionRecords(database))
    {}

    void write()
    {
        section(L"HEADER", [this] { writeHeader(); });
        section(L"CLASSES", [this] { out_.putAll(currentClasses(keptSection(L"CLASSES"))); });
        section(L"TABLES", [this] { writeTables(); });
        section(L"BLOCKS", [this] { writeBlocks(); });
        section(L"ENTITIES", [this] {
            writeEntities(database_.modelSpaceId());
            writeEntities(database_.paperSpaceId());
        });
        section(L"OBJECTS", [this] { writeRecords(nonGraphicalObjects(database_)); });
        for (const auto& kept : parts_.keptSections) {
            if (kept.first != L"CLASSES" && kept.first != L"TABLES")
                section(kept.first, [&] { out_.putAll(kept.second); });
        }
        for (const auto& kept : parts_.keptLines)
            section(kept.first, [&] { out_.putLines(kept.second); });
        out_.text(code::kType, L"EOF");
        out_.flush();
    }

private:
    template <class WriteContent>
    void section(std::wstring_view name, WriteContent writeContent)
    {
        out_.text(code::kType, L"SECTION");
        out_.text(code::kName, name);
        writeContent();
        out_.text(code::kType, L"ENDSEC");
    }

    GroupList keptSection(const std::wstring& name) const
    {
        const auto found = parts_.keptSections.find(name);
        return found == parts_.keptSections.end() ? GroupList() : GroupList(found->second);
    }

    // What describes the file rather than the drawing is not taken over from the file that was read.
    void writeHeader()
    {
        constexpr int kVersionText = 1;
        out_.text(kVariableName, L"$ACADVER");
        out_.text(kVersionText, kVersion);
        out_.text(kVariableName, L"$HANDSEED");
        out_.handle(code::kHandle, parts_.objects.handleSeed());
        for (const Header::Variable& variable : parts_.header.variables()) {
            const std::wstring& name = variable.name;
            if (variable.value.empty() || variable.supplied || name == L"ACADVER" || name == L"ACADMAINTVER" ||
                name == L"HANDSEED")
                continue;
            out_.text(kVariableName, L'$' + name);
            Header::write(variable, out_);
        }
    }

    void writeTables()
    {
        for (const SymbolKind kind : kSymbolKinds) {
            const AcDbSymbolTable& table = *symbolTable(database_, kind);
            writeRecord(table);
            writeRecords(table.recordIds());
            out_.text(code::kType, L"ENDTAB");
        }
        out_.putAll(keptSection(L"TABLES"));
    }

    void writeBlocks()
    {
        for (const AcDbObjectId id : symbolTable(database_, SymbolKind::Block)->recordIds()) {
            const AcDbBlockTableRecord& block = *peek<AcDbBlockTableRecord>(id);
            writeRecord(block.beginId());
            if (id != database_.modelSpaceId() && id != database_.paperSpaceId())
                writeEntities(id);
            writeRecord(block.endId());
        }
    }

    void writeEntities(AcDbObjectId block)
    {
        for (const AcDbObjectId id : peek<AcDbBlockTableRecord>(block)->allEntityIds()) {
            if (const auto region = regions_.find(id); region != regions_.end())
                out_.putAll(region->second);
            else if (const AcDbEntity* entity = peek<AcDbEntity>(id))
                writeEntity(*entity);
        }
    }

    void writeEntity(const AcDbEntity& entity)
    {
        writeRecord(entity);
        const SubEntities* subEntities = entity.subEntities();
        if (!subEntities)
            return;
        const std::vector<AcDbObjectId> ids = subEntities->ids();
        writeRecords(ids);
        if (!ids.empty() || std::wstring_view(entity.dxfName()) == L"POLYLINE")
            writeRecord(subEntities->sequenceEndId());
    }

    void writeRecords(const std::vector<AcDbObjectId>& ids)
    {
        for (const AcDbObjectId id : ids)
            writeRecord(id);
    }

    void writeRecord(AcDbObjectId id)
    {
        if (const AcDbObject* object = peekObject(id))
            writeRecord(*object);
    }

    void writeRecord(const AcDbObject& object)
    {
        try {
            writeGroups(object, out_, Medium::File);
        } catch (const BadGroups& bad) {
            throw Fault{0, format(L"ハンドル %llX の %s を保存できません: %s", object.objectId().handle().value(),
                                  object.dxfName(), bad.reason)};
        }
    }

    const AcDbDatabase& database_;
    const DatabaseParts& parts_;
    GroupWriter out_;
    RegionRecords regions_;
};

} // namespace

std::optional<Fault> write(const AcDbDatabase& database, const Output& output)
{
    if (database.modelSpaceId().isNull())
        return Fault{0, L"保存する図面がありません"};
    try {
        Writer(database, output).write();
        return std::nullopt;
    } catch (Fault& fault) {
        return std::move(fault);
    } catch (const BadGroups& bad) {
        return Fault{0, L"図面を保存できません: " + bad.reason};
    }
}

} // namespace host::dxf
