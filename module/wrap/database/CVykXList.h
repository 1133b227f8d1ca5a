// Typed lists of group-coded values: an entity's extended data, and the data of a record in the drawing.
#pragma once

#include "wrap/ResbufPtr.h"
#include "wrap/VykResultCode.h"

#include <host/Geometry.h>
#include <host/Strings.h>

#include <cstdint>
#include <variant>
#include <vector>

using XListBytes = std::vector<char>;

// The alternative decides the item's group code, through the code table of its list.
using XListItem = std::variant<CString, double, std::int16_t, std::int32_t, AcGePoint3d, XListBytes>;

// A getter answers Failed, and leaves its output alone, for an item of another kind and for an index out of range.
class CVykXList {
public:
    static constexpr int kMaxStringLength = 511;

    CVykXList(const CVykXList&) = default;
    CVykXList& operator=(const CVykXList&) = default;
    virtual ~CVykXList() = default;

    VykResultCode setAppName(const ACHAR* name);
    const CString& getAppName() const { return m_appName; }

    VykResultCode addString(const ACHAR* text); // cut to kMaxStringLength
    VykResultCode addReal(double value);
    VykResultCode addInt16(int value); // cut to 16 bits
    VykResultCode addInt32(int value);
    VykResultCode addPoint(const AcGePoint3d& point);
    VykResultCode addPointXYZ(double x, double y, double z);
    VykResultCode addBinary(const void* pData, int length); // at most 32,767 bytes

    int count() const { return static_cast<int>(m_items.size()); }
    VykResultCode getString(int index, CString& text) const;
    VykResultCode getReal(int index, double& value) const;
    VykResultCode getInt16(int index, int& value) const;
    VykResultCode getInt32(int index, int& value) const;
    VykResultCode getPoint(int index, AcGePoint3d& point) const;
    VykResultCode getPointXYZ(int index, double& x, double& y, double& z) const;
    VykResultCode getBinary(int index, void* pBuffer, int length) const; // `length` must be the item's own
    VykResultCode getBinaryCopy(int index, XListBytes& bytes) const;

    // Failed for extended data without an application name, and for a record without items.
    VykResultCode toResbuf(ResbufPtr& pChain) const;
    // Replaces the contents; braces and unknown codes are skipped. A record list stops at an application name, Failed.
    VykResultCode fromResbuf(const resbuf* pChain);
    // The items as extended data between "{" and "}"; null without an application name.
    ResbufPtr toBracedXData() const;

    // Empties the name too.
    VykResultCode clear();

protected:
    struct CodeTable;
    static const CodeTable kXDataCodes;
    static const CodeTable kRecordCodes;

    explicit CVykXList(const CodeTable& codes) : m_pCodes(&codes) {}
    void setCodes(const CodeTable& codes) { m_pCodes = &codes; }

private:
    VykResultCode add(XListItem item);
    VykResultCode addFromNode(const resbuf& node);
    template <class Value, class Out>
    VykResultCode get(int index, Out& out) const;

    CString m_appName;
    std::vector<XListItem> m_items;
    const CodeTable* m_pCodes;
};

class CVykXDataList : public CVykXList {
public:
    CVykXDataList() : CVykXList(kXDataCodes) {}

    // From now on the list writes a record's codes, and no application name.
    void convertToRecordCodes() { setCodes(kRecordCodes); }
};

class CVykXRecordList : public CVykXList {
public:
    CVykXRecordList() : CVykXList(kRecordCodes) {}
};
