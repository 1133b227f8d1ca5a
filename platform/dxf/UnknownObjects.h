// The entities and objects of other programs. The host keeps all their groups, and writes them back.
#pragma once

#include "database/SubEntities.h"

#include <host/Entity.h>

#include <string>
#include <vector>

namespace host::dxf {

/// Has the common properties, and can be copied and erased. It draws nothing, and refuses transforms.
class UnknownEntity : public AcDbEntity {
    HOST_CLASS(UnknownEntity)

    explicit UnknownEntity(std::wstring type = {}) : type_(std::move(type)) {}

    const ACHAR* dxfName() const override { return type_.c_str(); }
    void describe(GroupFiler& filer) override;
    /// The vertices of a mesh, which a file has as a kind of polyline.
    SubEntities* subEntities() override { return type_ == L"POLYLINE" ? &vertices_ : nullptr; }
    /// A dimension without the block that shows it.
    bool lacksBlock() const { return isDimension_ && block_.isNull(); }
    void setBlock(AcDbObjectId block) { block_ = block; }

private:
    std::wstring type_;
    SubEntities vertices_;
    /// A dimension names its block and its style. As ids they are safe from purging, and follow a copy.
    bool isDimension_ = false;
    AcDbObjectId block_;
    AcDbObjectId dimensionStyle_;
};

/// Gives each of these dimensions that came without its block an empty one: other programs drop a dimension that has
/// none, and one that measures again fills it.
void giveDimensionsBlocks(AcDbDatabase& database, const std::vector<AcDbObjectId>& dimensions);

class UnknownObject : public AcDbObject {
    HOST_CLASS(UnknownObject)

    explicit UnknownObject(std::wstring type = {}) : type_(std::move(type)) {}

    const ACHAR* dxfName() const override { return type_.c_str(); }

private:
    std::wstring type_;
};

} // namespace host::dxf
