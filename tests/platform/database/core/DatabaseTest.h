// A new working drawing without an editor, and the few things that tests of the database keep putting into drawings.
#pragma once

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"
#include "support/Drawing.h"

#include <host/BlockReference.h>
#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/Dictionaries.h>
#include <host/SymbolRecords.h>

#include <gmock/gmock.h>

namespace host {

inline bool operator==(const Group& a, const Group& b)
{
    return a.code == b.code && a.value == b.value;
}

inline void PrintTo(const Group& group, std::ostream* out)
{
    *out << '(' << group.code << ' ' << testing::PrintToString(group.text()) << ' ' << group.real() << ')';
}

class DatabaseTest : public testing::Test {
protected:
    using Chain = std::unique_ptr<resbuf, decltype([](resbuf* chain) { acutRelRb(chain); })>;
    using Ids = std::vector<AcDbObjectId>;

    DatabaseTest() { acdbHostApplicationServices()->setWorkingDatabase(&drawing); }
    ~DatabaseTest() override
    {
        EXPECT_EQ(drawing.parts().objects.openCount(), 0u);
        EXPECT_EQ(unreleasedBufferCount(), buffersAtStart_);
    }

    static AcDbObjectId addLine(AcDbObjectId block, support::Point from = {}, support::Point to = {10, 0})
    {
        return appendEntity(block, std::make_unique<AcDbLine>(from, to));
    }

    static AcDbObjectId addReference(AcDbObjectId block, AcDbObjectId definition, support::Point at = {})
    {
        return appendEntity(block, std::make_unique<AcDbBlockReference>(at, definition));
    }

    static AcDbObjectId blockIn(AcDbDatabase& database, const wchar_t* name)
    {
        return ensureSymbol(database, SymbolKind::Block, name);
    }

    static AcDbObjectId layerIn(AcDbDatabase& database, const wchar_t* name, int color = 7)
    {
        const AcDbObjectId layer = ensureSymbol(database, SymbolKind::Layer, name);
        Editing<AcDbLayerTableRecord>(layer)->setColor(AcCmColor::fromCodes(color));
        return layer;
    }

    static Ids contentsOf(AcDbObjectId block) { return peek<AcDbBlockTableRecord>(block)->entityIds(); }
    static Groups groupsIn(resbuf* chain) { return fromChain(Chain(chain).get()); }

    AcDbObjectId addGroup(const wchar_t* name, const AcDbObjectIdArray& members)
    {
        const AcDbObjectId group = addEntry(drawing.groupDictionaryId(), name, std::make_unique<AcDbGroup>());
        Editing<AcDbGroup>(group)->append(members);
        return group;
    }

    AcDbDatabase drawing;
    const AcDbObjectId model = drawing.modelSpaceId();

private:
    std::size_t buffersAtStart_ = unreleasedBufferCount();
};

} // namespace host
