#include "dxf/UnknownObjects.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"

#include <host/Blocks.h>

namespace host::dxf {

HOST_DEFINE_CLASS(UnknownEntity, AcDbEntity, L"");
HOST_DEFINE_CLASS(UnknownObject, AcDbObject, L"");

void UnknownEntity::describe(GroupFiler& filer)
{
    constexpr const wchar_t* kDimension = L"AcDbDimension";
    constexpr int kDimensionStyle = 3;
    AcDbEntity::describe(filer);
    if (filer.reading())
        isDimension_ = filer.record().hasSubclass(kDimension);
    if (!isDimension_)
        return;
    filer.subclass(kDimension);
    int version = 0;
    filer.field(280, version);
    if (filer.reading() || !block_.isNull())
        filer.symbol(code::kName, SymbolKind::Block, block_);
    filer.symbol(kDimensionStyle, SymbolKind::DimStyle, dimensionStyle_);
}

void giveDimensionsBlocks(AcDbDatabase& database, const std::vector<AcDbObjectId>& dimensions)
{
    for (const AcDbObjectId id : dimensions) {
        auto block = std::make_unique<AcDbBlockTableRecord>();
        block->setName(L"*D");
        Editing<UnknownEntity>(id)->setBlock(addSymbol(database, SymbolKind::Block, std::move(block)));
        database.parts().mends.note(FileMend::DimensionBlock);
    }
}

} // namespace host::dxf
