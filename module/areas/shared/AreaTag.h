// The tag of a measured figure: its symbol, kept as extended data so that the tables can find and name it.
#pragma once

#include <host/ObjectId.h>
#include <host/Strings.h>

#include <optional>

class AcDbDatabase;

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

// One more than the highest number among selectTaggedEntities.
CString nextFreeTagNumber(const CString& appName, AcDbDatabase* pDb = nullptr);

// The numbers of nextFreeTagNumber in the working database, looked up there once and then kept up with the figures
// that its owner tags: for one run of a command, in which nothing else changes the tags.
class TagNumbering {
public:
    explicit TagNumbering(const CString& appName) : m_appName(appName) {}

    CString next();
    // The figure has just been given the symbol. It counts as nextFreeTagNumber would count it: while its layer is
    // on and thawed.
    void noteTagged(AcDbObjectId id, const CString& symbol);

private:
    CString m_appName;
    bool m_isRead = false;
    std::optional<int> m_highest;
};
