// The structure of a DXF file: its sections, tables and blocks. What a record means is its class's affair.
#include "dxf/Dxf.h"

#include "database/DatabaseParts.h"
#include "database/Loader.h"
#include "dxf/RecordReader.h"
#include "dxf/SubclassMarkers.h"
#include "dxf/UnknownObjects.h"
#include "system/Text.h"

#include <host/Format.h>

#include <algorithm>

namespace host::dxf {
namespace {

bool isStructure(std::wstring_view type)
{
    constexpr std::wstring_view kTypes[] = {L"SECTION", L"ENDSEC", L"EOF", L"TABLE", L"ENDTAB", L"BLOCK", L"ENDBLK"};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// These may only follow the entity that owns them, where readSubEntities takes them. Met anywhere
// else, a VERTEX or ATTRIB is a fault, while readEntity passes over a lone SEQEND.
bool isSubEntity(std::wstring_view type)
{
    return type == L"VERTEX" || type == L"ATTRIB" || type == L"SEQEND";
}

/// Each reading member starts on the first record of its construct, and ends on the one after its last.
class Reader {
public:
    Reader(const Input& file, AcDbDatabase& database)
        : database_(database), loader_(database), record_(file, loader_, database)
    {}

    void read()
    {
        try {
            // The first record shows whether this is a drawing at all.
            if (record_.advance(); !record_.is(L"EOF"))
                readSection();
            while (!record_.is(L"EOF")) {
                // Other programs leave stray records between sections, an ENDSEC above all, and go on reading.
                if (record_.is(L"SECTION"))
                    readSection();
                else
                    skipStray();
            }
            // Both steps wait for EOF. The dimensions without a block were only noted while
            // reading, and get theirs once everything is loaded.
            loader_.finish();
            giveDimensionsBlocks(database_, blocklessDimensions_);
        } catch (BadGroups& bad) {
            // BadGroups carries only a reason, so the line and record type are added here. At EOF
            // the record at hand is not the one to blame, and its type is left out. A Fault
            // already has its line and passes through.
            throw Fault{record_.line(), record_.is(L"EOF") ? bad.reason : record_.type() + L": " + bad.reason};
        }
    }

private:
    void readSection()
    {
        expect(L"SECTION");
        const std::wstring name = nameOfRecord();
        // Drops the first group, which holds the section's name. nameOfRecord must come first: it
        // throws for a record without a name, so there is a group to drop.
        const GroupList content = record_.groups().subspan(1);
        // Header variables are not records, so they all lie among the groups of the SECTION record
        // itself. readHeaderOf deals with the closing ENDSEC too.
        if (name == L"HEADER")
            return readHeaderOf(content);
        if (name == L"TABLES")
            readUntil(L"ENDSEC", [this] { readTable(); });
        else if (name == L"BLOCKS")
            readUntil(L"ENDSEC", [this] { readBlock(); });
        else if (name == L"ENTITIES")
            readUntil(L"ENDSEC", [this] { readEntity(); });
        else if (name == L"OBJECTS")
            readUntil(L"ENDSEC", [this] { readObject(); });
        else
            keepSection(name, content);
        pass(L"ENDSEC");
    }

    // The variables after a stray ENDSEC inside the header are the groups of that record, and still the header's. The
    // last such ENDSEC may have been the header's own.
    void readHeaderOf(GroupList content)
    {
        readHeader(content);
        bool hasStray = false;
        while (record_.is(L"ENDSEC") && record_.groups().find(kVariableName)) {
            mends().note(FileMend::StrayRecord);
            readHeader(record_.groups());
            hasStray = true;
        }
        // With records SECTION ($A), ENDSEC ($B), SECTION, the loop reads $B and stops on the next
        // SECTION; the ENDSEC already used was the header's own, so no other is demanded. Without
        // a stray one, the ENDSEC must be there.
        if (!hasStray || record_.is(L"ENDSEC"))
            pass(L"ENDSEC");
    }

    void skipStray()
    {
        mends().note(FileMend::StrayRecord);
        record_.advance();
    }

    FileMends& mends() { return database_.parts().mends; }

    void readHeader(GroupList groups)
    {
        const auto isName = [](const Group& group) { return group.code == kVariableName; };
        // A variable is its name group and the groups up to the next name. "$insunits" followed by
        // one group of code 70 is passed on as INSUNITS with that group. Groups before the first
        // name are ignored.
        for (auto name = std::find_if(groups.begin(), groups.end(), isName); name != groups.end();) {
            const auto next = std::find_if(name + 1, groups.end(), isName);
            loader_.headerVariable(upperCase(trimmed(name->text(), L"$ ")), Groups(name + 1, next));
            name = next;
        }
        record_.advance();
    }

    void readTable()
    {
        expect(L"TABLE");
        const std::optional<SymbolKind> kind = symbolKindNamed(nameOfRecord());
        // A table of a kind that the host does not know is kept as raw groups.
        if (!kind)
            return keepTable();
        loader_.table(*kind, record_.groups());
        readUntil(L"ENDTAB", [&] {
            // This also stops a table that is cut short: EOF is not the expected type, so the loop
            // cannot run on past the end.
            expect(dxfNameOf(*kind));
            loader_.symbol(*kind, record_.groups());
            record_.advance();
        });
        record_.advance();
    }

    void readBlock()
    {
        expect(L"BLOCK");
        constexpr int kSecondName = 3;
        // Either group may carry the name; the block counts as nameless only when both are blank.
        if (trimmed(record_.groups().text(code::kName)).empty() && trimmed(record_.groups().text(kSecondName)).empty())
            return skipNamelessBlock();
        loader_.beginBlock(record_.groups());
        readUntil(L"ENDBLK", [this] { readEntity(); });
        loader_.endBlock(record_.groups());
        record_.advance();
    }

    // An empty one stands for nothing, and is left out.
    void skipNamelessBlock()
    {
        // Taken before moving on, so that a fault points at the BLOCK and not at the record after
        // it.
        const std::size_t line = record_.line();
        record_.advance();
        if (!record_.is(L"ENDBLK"))
            throw Fault{line, L"BLOCK: ブロックに名前がありません"};
        mends().note(FileMend::NamelessBlock);
        record_.advance();
    }

    void readEntity()
    {
        if (record_.is(L"SEQEND")) // one that ends nothing holds nothing either
            return record_.advance();
        // Meeting EOF or SECTION here means that the enclosing list was never closed. The throw is
        // what ends readUntil in that case.
        if (isStructure(record_.type()) || isSubEntity(record_.type()))
            failMisplaced();
        // Both are noted now, because after advance() the record at hand is already the next one.
        const bool hasVertices = record_.is(L"POLYLINE");
        const bool hasAttributes = record_.is(L"INSERT");

        std::unique_ptr<AcDbEntity> entity = knownEntity();
        const AcDbObjectId id = entity ? loader_.entity(std::move(entity), record_.groups()) : loadUnknownEntity();
        record_.advance();
        if (hasVertices || hasAttributes)
            readSubEntities(id, hasVertices ? L"VERTEX" : L"ATTRIB");
    }

    // Those of an entity that was left out go with it.
    void readSubEntities(AcDbObjectId owner, std::wstring_view type)
    {
        // An INSERT, ATTRIB, ATTRIB, SEQEND run ends after the SEQEND. Neither part is required:
        // an INSERT followed directly by another entity reads nothing here. With a null owner the
        // records are still passed, or they would be misplaced in the caller's list.
        for (; record_.is(type); record_.advance()) {
            std::unique_ptr<AcDbEntity> entity = knownEntity();
            if (!entity)
                failMisplaced();
            if (!owner.isNull())
                loader_.subEntity(owner, std::move(entity), record_.groups());
        }
        if (record_.is(L"SEQEND")) {
            if (!owner.isNull())
                loader_.subEntity(owner, std::make_unique<AcDbSequenceEnd>(), record_.groups());
            record_.advance();
        }
    }

    void readObject()
    {
        if (isStructure(record_.type()))
            failMisplaced();
        std::unique_ptr<AcDbObject> object = createObject(record_.type(), record_.groups());
        loader_.object(object ? std::move(object) : std::make_unique<UnknownObject>(record_.type()), record_.groups());
        record_.advance();
    }

    void keepSection(const std::wstring& name, GroupList content)
    {
        // These sections are kept as lines and not as groups. A second section of the same name
        // adds to the first one's entry.
        if (!isParsedSection(name))
            return keepLines(database_.parts().keptLines[name]);
        Groups& kept = database_.parts().keptSections[name];
        // The groups of the SECTION record are taken before readUntil moves on to the next record.
        kept.insert(kept.end(), content.begin(), content.end());
        readUntil(L"ENDSEC", [&] { keepRecord(kept); });
    }

    void keepLines(KeptLines& kept)
    {
        kept.append(record_.takeKept());
        for (record_.advance(); !record_.is(L"ENDSEC"); record_.advance()) {
            // Without this test a section that lacks its ENDSEC would swallow the following ones,
            // or never end.
            if (record_.is(L"EOF") || record_.is(L"SECTION"))
                failMisplaced();
            kept.append(record_.takeKept());
        }
    }

    void keepTable()
    {
        Groups& kept = database_.parts().keptSections[L"TABLES"];
        while (!record_.is(L"ENDTAB"))
            keepRecord(kept);
        // The ENDTAB is kept as well, and the loop began on the TABLE record, so whole tables stay
        // delimited among the kept groups.
        keepRecord(kept);
    }

    void keepRecord(Groups& kept)
    {
        if (record_.is(L"EOF") || record_.is(L"SECTION") || record_.is(L"ENDSEC"))
            failMisplaced();
        if (const Group* handle = record_.groups().find(code::kHandle))
            loader_.idOf(AcDbHandle(handle->text().c_str())); // so that no new object is given it
        // A record's groups do not include its type. It is put back in front, since otherwise the
        // kept records would run together.
        kept.push_back({code::kType, record_.type()});
        kept.insert(kept.end(), record_.groups().begin(), record_.groups().end());
        record_.advance();
    }

    /// Passes the record that opens a list, and stops on the one that ends it.
    template <class ReadItem>
    void readUntil(std::wstring_view end, ReadItem readItem)
    {
        // The item reader must advance past what it reads and throw on a record that cannot
        // belong, EOF included; nothing else here ends the loop when the closing record never
        // comes.
        for (record_.advance(); !record_.is(end);)
            readItem();
    }

    std::unique_ptr<AcDbEntity> knownEntity() const
    {
        std::unique_ptr<AcDbObject> object = createObject(record_.type(), record_.groups());
        // Null means an unknown type, which is left to the caller. A known type that is no entity
        // is a fault, so the cast below only meets entities or null.
        if (object && !AcDbEntity::cast(object.get()))
            failMisplaced();
        return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(object.release()));
    }

    AcDbObjectId loadUnknownEntity()
    {
        const Groups groups = withSubclassMarkers(record_.type(), record_.groups());
        const AcDbObjectId id = loader_.entity(std::make_unique<UnknownEntity>(record_.type()), groups);
        // The loaded entity is looked up by its id, and one that cannot be found is not noted.
        if (const auto* entity = peek<UnknownEntity>(id); entity && entity->lacksBlock())
            blocklessDimensions_.push_back(id);
        return id;
    }

    std::wstring nameOfRecord() const
    {
        const Group* name = record_.groups().find(code::kName);
        if (!name)
            throw Fault{record_.line(), format(L"この %s には名前がありません", record_.type())};
        // Names are compared in capitals and without outer blanks, so "entities " finds the
        // ENTITIES branch.
        return upperCase(trimmed(name->text()));
    }

    void expect(std::wstring_view type) const
    {
        if (!record_.is(type))
            throw Fault{record_.line(), format(L"%s のあるべき所に %.40s があります", type, record_.type())};
    }

    void pass(std::wstring_view type)
    {
        expect(type);
        record_.advance();
    }

    [[noreturn]] void failMisplaced() const
    {
        throw Fault{record_.line(), format(L"%s はここに置けません", record_.type())};
    }

    AcDbDatabase& database_;
    std::vector<AcDbObjectId> blocklessDimensions_;
    // Declared before record_, which is constructed with it; members are initialised in the order
    // of their declaration.
    Loader loader_;
    RecordReader record_;
};

/// What the file is, when it is a drawing that the user can convert.
const wchar_t* foreignFormatOf(std::string_view start)
{
    if (start.starts_with("AC1") || start.starts_with("AC2"))
        return L"DWG ファイル";
    // Searched for anywhere in the start, since other words come before it in the binary form's
    // opening line.
    if (start.find("Binary DXF\r\n\x1A") != start.npos)
        return L"バイナリ DXF ファイル";
    return nullptr;
}

} // namespace

std::optional<Fault> read(const Input& input, AcDbDatabase& database)
{
    constexpr std::size_t kSentinelSize = 22;
    std::string start(kSentinelSize, '\0');
    // A file shorter than the room shrinks the string to what was read, and an empty file leaves
    // it empty for the test below.
    start.resize(input(0, start));
    if (const wchar_t* kind = foreignFormatOf(start))
        return Fault{0, format(L"これは%sです。テキスト (ASCII) DXF に変換してから開いてください", kind)};
    if (start.empty())
        return Fault{0, L"ファイルが空です"};
    try {
        Reader(input, database).read();
        return std::nullopt;
    } catch (Fault& fault) {
        // Inside the reader a Fault is thrown; from here on it is a returned value. Other
        // exceptions, such as std::bad_alloc, go on to the caller.
        return std::move(fault);
    }
}

std::optional<Fault> read(std::string_view bytes, AcDbDatabase& database)
{
    const Input input = [bytes](std::uint64_t offset, std::span<char> room) {
        // Answers fewer bytes near the end and 0 exactly at it. An offset beyond the size makes
        // copy throw std::out_of_range.
        return bytes.copy(room.data(), room.size(), offset);
    };
    return read(input, database);
}

} // namespace host::dxf
