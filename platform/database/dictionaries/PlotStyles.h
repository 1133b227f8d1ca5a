// The two objects that give every layer the plot style "Normal", without which some programs refuse a file.
#pragma once

#include <host/Dictionaries.h>

class AcDbDictionaryWithDefault : public AcDbDictionary {
    HOST_CLASS(AcDbDictionaryWithDefault)

    Acad::ErrorStatus setDefaultId(AcDbObjectId entry) { return assign(default_, entry); }
    void describe(host::GroupFiler& filer) override;

private:
    AcDbObjectId default_;
};

class AcDbPlaceHolder : public AcDbObject {
    HOST_CLASS(AcDbPlaceHolder)
};
