// The records of which the host needs only the name. All their other groups are kept as they came.
#include <host/SymbolTables.h>

namespace {

// Code elsewhere cannot name these classes, as they are in an unnamed namespace; it handles them
// as AcDbSymbolTableRecord.
class AcDbViewportTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbViewportTableRecord)

    void describe(host::GroupFiler& filer) override { describeHead(filer, L"AcDbViewportTableRecord"); }
};

class AcDbViewTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbViewTableRecord)

    void describe(host::GroupFiler& filer) override { describeHead(filer, L"AcDbViewTableRecord"); }
};

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbUCSTableRecord)

    void describe(host::GroupFiler& filer) override { describeHead(filer, L"AcDbUCSTableRecord"); }
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
    HOST_CLASS(AcDbRegAppTableRecord)

    void describe(host::GroupFiler& filer) override { describeHead(filer, L"AcDbRegAppTableRecord"); }
};

// These names must match the ones that dxfNameOf returns: ensureSymbol creates a record by that
// name, and AcDbSymbolTable::add uses it to tell whether a record belongs in the table.
HOST_DEFINE_CLASS(AcDbViewportTableRecord, AcDbSymbolTableRecord, L"VPORT");
HOST_DEFINE_CLASS(AcDbViewTableRecord, AcDbSymbolTableRecord, L"VIEW");
HOST_DEFINE_CLASS(AcDbUCSTableRecord, AcDbSymbolTableRecord, L"UCS");
HOST_DEFINE_CLASS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, L"APPID");

} // namespace
