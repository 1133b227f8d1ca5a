// The two entities that open and close a block in a file. They belong to the block without being among its contents.
#pragma once

#include <host/Entity.h>

#include <string>

class AcDbBlockTableRecord;

// Writes its block's name and base point. Those that it has read are only for the loader.
class AcDbBlockBegin : public AcDbEntity {
    HOST_CLASS(AcDbBlockBegin)

    const std::wstring& loadedName() const { return loadedName_; }
    AcGePoint3d loadedOrigin() const { return loadedOrigin_; }

    void describe(host::GroupFiler& filer) override;

private:
    std::wstring loadedName_;
    AcGePoint3d loadedOrigin_;
    int flags_ = 0;
    std::wstring externalPath_;
};

class AcDbBlockEnd : public AcDbEntity {
    HOST_CLASS(AcDbBlockEnd)

    void describe(host::GroupFiler& filer) override;
};

namespace host {

bool isBlockBound(const AcDbObject& object);
// The block is in a drawing and may be changed.
void ensureBounds(AcDbBlockTableRecord& block);

} // namespace host
