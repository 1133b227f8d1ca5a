// The tag of a measured figure: its symbol, kept as extended data so that the tables can find and name it.
#pragma once

#include <host/ObjectId.h>
#include <host/Strings.h>

#include <optional>

class AcDbDatabase;
class AcDbEntity;

inline constexpr const wchar_t* kFloorAreaApp = L"VORN_AREA";
inline constexpr const wchar_t* kTriangleApp = L"VORN_SANSYA";

struct AreaTagRecord {
    CString appName{};
    CString value{};
};

// Replaces the data of the record's application, and leaves that of others alone.
bool writeAreaTag(const AreaTagRecord& record, AcDbObjectId id);
// Reads the value of the record's application. False, with the record unchanged, when the entity has no such data.
bool tryReadAreaTag(AreaTagRecord& record, AcDbObjectId id);
// Throws CZELException in that case.
AreaTagRecord readAreaTag(const AreaTagRecord& record, AcDbObjectId id);

// Every entity with data of the application, but for those on a layer that is off or frozen.
AcDbObjectIdArray selectTaggedEntities(const CString& appName, AcDbDatabase* pDb = nullptr);

// The whole number that a symbol begins with; 0 for one such as "A".
int symbolNumber(const CString& symbol);
CString symbolAfter(const CString& symbol);
bool compareTagsByNumber(const AreaTagRecord& a, const AreaTagRecord& b);

// One more than the highest number among selectTaggedEntities, from an index of the drawing's tags that is kept up
// with every change, undoing included.
CString nextFreeTagNumber(const CString& appName, AcDbDatabase* pDb = nullptr);

// ---- For that index

// Every entity of the drawing's spaces with data of the application, whatever its layer.
AcDbObjectIdArray taggedEntities(const CString& appName, AcDbDatabase* pDb);
// The value of the application's data on an open entity; none when it has none.
std::optional<CString> tagValue(const AcDbEntity& entity, const CString& appName);
