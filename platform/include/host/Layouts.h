// Layouts: the named tabs of a drawing, each with a space of its own.
#pragma once

#include <host/Object.h>

#include <string>

class AcDbLayout : public AcDbObject {
    HOST_CLASS(AcDbLayout)

    // The text stays the layout's.
    const ACHAR* name() const { return name_.c_str(); }
    AcDbObjectId getBlockTableRecordId() const { return block_; }
    int getTabOrder() const { return tabOrder_; }

    // For the host.
    Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId block) { return assign(block_, block); }
    void describe(host::GroupFiler& filer) override;
    bool canBeErased() const override { return false; }

private:
    std::wstring name_;
    AcDbObjectId block_;
    int flags_ = 1;
    int tabOrder_ = 0;
};

// The layouts of a drawing; a null database is the working one. Model space is the layout "Model".
class AcDbLayoutManager {
public:
    // The AcDbLayout, or null.
    AcDbObjectId findLayoutNamed(const ACHAR* name, const AcDbDatabase* database = nullptr) const;
    // Without `allowModel`, the paper layout that is or last was current.
    const ACHAR* findActiveLayout(bool allowModel, const AcDbDatabase* database = nullptr) const;
    // eKeyNotFound when there is none of that name.
    Acad::ErrorStatus setCurrentLayout(const ACHAR* name, AcDbDatabase* database = nullptr) const;
};
