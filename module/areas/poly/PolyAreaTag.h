// The tag of a polyline area: its category and symbol, and the area and perimeter that it measured when it was
// tagged, kept as extended data so that the area table can find it and see whether the outline has changed since.
#pragma once

#include <host/ObjectId.h>
#include <host/Strings.h>

class AcDbDatabase;

inline constexpr const wchar_t* kPolyAreaApp = L"VORN_POLY";

class PolyAreaTag {
public:
    PolyAreaTag() = default;
    explicit PolyAreaTag(const CString& appName) : m_appName(appName) {}

    CString getAppName() const { return m_appName; }
    CString getCategory() const { return m_category; }
    CString getSymbol() const { return m_symbol; }
    double getArea() const { return m_area; }
    double getPerimeter() const { return m_perimeter; }
    void setAppName(const CString& appName) { m_appName = appName; }
    void setCategory(const CString& category) { m_category = category; }
    void setSymbol(const CString& symbol) { m_symbol = symbol; }
    void setArea(double area) { m_area = area; }
    void setPerimeter(double perimeter) { m_perimeter = perimeter; }

    // Replaces the entity's data of the tag's application, and leaves that of others alone.
    bool write(AcDbObjectId id) const;
    // False, with the tag unchanged, when the entity has no data of the application. A missing item reads as empty.
    bool read(AcDbObjectId id);
    // Throws CZELException in that case.
    PolyAreaTag readOrThrow(AcDbObjectId id) const;

private:
    CString m_appName;
    CString m_category;
    CString m_symbol;
    double m_area = 0;      // mm²
    double m_perimeter = 0; // mm
};

// By category, then by symbol, both as plain text: "10" comes before "9".
bool comparePolyAreaTags(const PolyAreaTag& a, const PolyAreaTag& b);

// Every entity with data of the application, but for those on a layer that is off or frozen.
AcDbObjectIdArray collectPolyAreaTags(const CString& appName, AcDbDatabase* pDb = nullptr);

enum class PolyAreaDefault { Category = 0, Symbol = 1 };

// What a new tag is offered, from the last of the tags in the drawing: its category, as a number where it begins with
// one, or the number after its symbol while the new tag stays in that category. "1" in a drawing without tags.
CString nextPolyAreaDefault(const PolyAreaTag& tag, AcDbDatabase* pDb, PolyAreaDefault what, const CString& category);
