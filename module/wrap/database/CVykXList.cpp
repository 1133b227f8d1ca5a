/*
 * Keeps a sequence of typed values and turns it into a host chain of group-coded nodes and back.
 * Writing goes from the item's variant index through the list's code table to a group code.
 * Reading goes from the code to a Kind and then through the add methods, so their limits also hold
 * for what comes from a chain. The order of XListItem's alternatives, of Kind and of both code
 * arrays must therefore stay the same. One table serves extended data, which begin with an
 * application name, the other serves records, which have none.
 */
#include "wrap/database/CVykXList.h"

#include "wrap/ResbufChain.h"

#include <host/AdsPoints.h>
#include <host/DxfCodes.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// In the order of XListItem's alternatives.
enum Kind { kString, kReal, kInt16, kInt32, kPoint, kBinary };
using ValueCodes = std::array<short, std::variant_size_v<XListItem>>;

constexpr ValueCodes kXDataValueCodes = {AcDb::kDxfXdAsciiString, AcDb::kDxfXdReal,   AcDb::kDxfXdInteger16,
                                         AcDb::kDxfXdInteger32,   AcDb::kDxfXdXCoord, AcDb::kDxfXdBinaryChunk};
constexpr ValueCodes kRecordValueCodes = {AcDb::kDxfXTextString, AcDb::kDxfReal,   AcDb::kDxfInt16,
                                          AcDb::kDxfInt32,       AcDb::kDxfXCoord, AcDb::kDxfBinaryChunk};

// Any list takes any extended-data value, by the range of its code. Lower codes must be the list's own.
std::optional<Kind> kindOfCode(short code, const ValueCodes& ownCodes)
{
    static constexpr struct {
        short first;
        short last;
        Kind kind;
    } kRanges[] = {{1000, 1000, kString}, {1003, 1003, kString}, {1004, 1004, kBinary}, {1005, 1009, kString},
                   {1010, 1039, kPoint},  {1040, 1059, kReal},   {1060, 1070, kInt16},  {1071, 1071, kInt32}};
    // A whole range maps to one kind, so the exact code is not kept: 1041 falls in 1040 to 1059,
    // becomes kReal, and is written back with the list's one code for reals. A brace, 1002, is in
    // no range and gives no kind.
    for (const auto& range : kRanges) {
        if (code >= range.first && code <= range.last)
            return range.kind;
    }
    const auto own = std::find(ownCodes.begin(), ownCodes.end(), code);
    return own == ownCodes.end() ? std::nullopt : std::optional(static_cast<Kind>(own - ownCodes.begin()));
}

template <class Value>
const Value& asListArgument(const Value& value)
{
    return value;
}

// Points into the item's own buffer without a copy, so the item must outlive the result. The size
// fits a short because addBinary() refuses more.
ads_binary asListArgument(const XListBytes& bytes)
{
    return {static_cast<short>(bytes.size()), const_cast<char*>(bytes.data())};
}

void appendItems(ResbufChain& chain, const std::vector<XListItem>& items, const ValueCodes& codes)
{
    for (const XListItem& item : items)
        std::visit([&](const auto& value) { chain.append(codes[item.index()], asListArgument(value)); }, item);
}

} // namespace

struct CVykXList::CodeTable {
    ValueCodes values;
    bool hasAppName;
};

const CVykXList::CodeTable CVykXList::kXDataCodes{kXDataValueCodes, true};
const CVykXList::CodeTable CVykXList::kRecordCodes{kRecordValueCodes, false};

VykResultCode CVykXList::setAppName(const ACHAR* name)
{
    m_appName = name;
    return VykResultCode::Ok;
}

VykResultCode CVykXList::add(XListItem item)
{
    m_items.push_back(std::move(item));
    return VykResultCode::Ok;
}

VykResultCode CVykXList::addString(const ACHAR* text)
{
    return add(CString(text).Left(kMaxStringLength));
}

VykResultCode CVykXList::addReal(double value)
{
    return add(value);
}

// The cast keeps the low 16 bits: 40000 is stored as 40000 - 65536 = -25536.
VykResultCode CVykXList::addInt16(int value)
{
    return add(static_cast<std::int16_t>(value));
}

VykResultCode CVykXList::addInt32(int value)
{
    return add(std::int32_t{value});
}

VykResultCode CVykXList::addPoint(const AcGePoint3d& point)
{
    return add(point);
}

VykResultCode CVykXList::addPointXYZ(double x, double y, double z)
{
    return addPoint({x, y, z});
}

VykResultCode CVykXList::addBinary(const void* pData, int length)
{
    // A chain's binary node holds its length in a short, hence the limit. Zero is accepted and
    // adds an empty item.
    if (length < 0 || length > std::numeric_limits<short>::max())
        return VykResultCode::Failed;
    const char* pBytes = static_cast<const char*>(pData);
    return add(XListBytes(pBytes, pBytes + length));
}

// Value is the stored type and Out the caller's, so a 16-bit item can widen to int. Kinds are not
// converted: getInt32() fails on an item from addInt16().
template <class Value, class Out>
VykResultCode CVykXList::get(int index, Out& out) const
{
    const Value* pValue = index >= 0 && index < count() ? std::get_if<Value>(&m_items[index]) : nullptr;
    if (pValue)
        out = *pValue;
    return okIf(pValue != nullptr);
}

VykResultCode CVykXList::getString(int index, CString& text) const
{
    return get<CString>(index, text);
}

VykResultCode CVykXList::getReal(int index, double& value) const
{
    return get<double>(index, value);
}

VykResultCode CVykXList::getInt16(int index, int& value) const
{
    return get<std::int16_t>(index, value);
}

VykResultCode CVykXList::getInt32(int index, int& value) const
{
    return get<std::int32_t>(index, value);
}

VykResultCode CVykXList::getPoint(int index, AcGePoint3d& point) const
{
    return get<AcGePoint3d>(index, point);
}

VykResultCode CVykXList::getPointXYZ(int index, double& x, double& y, double& z) const
{
    AcGePoint3d point;
    if (failed(getPoint(index, point)))
        return VykResultCode::Failed;
    x = point.x;
    y = point.y;
    z = point.z;
    return VykResultCode::Ok;
}

VykResultCode CVykXList::getBinary(int index, void* pBuffer, int length) const
{
    XListBytes bytes;
    // Compared before the copy: an item of 8 bytes asked for with a length of 16 fails and leaves
    // the buffer untouched.
    if (failed(getBinaryCopy(index, bytes)) || std::ssize(bytes) != length)
        return VykResultCode::Failed;
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(pBuffer));
    return VykResultCode::Ok;
}

VykResultCode CVykXList::getBinaryCopy(int index, XListBytes& bytes) const
{
    return get<XListBytes>(index, bytes);
}

VykResultCode CVykXList::toResbuf(ResbufPtr& pChain) const
{
    // Extended data need a name but may have no items, which gives a chain of the name alone; a
    // record needs items.
    if (m_pCodes->hasAppName ? m_appName.IsEmpty() : m_items.empty())
        return VykResultCode::Failed;
    ResbufChain chain;
    if (m_pCodes->hasAppName)
        chain.append(AcDb::kDxfRegAppName, m_appName);
    appendItems(chain, m_items, m_pCodes->values);
    pChain = chain.release();
    return okIf(pChain != nullptr);
}

// A null chain leaves the list empty and gives Ok. After Failed, the items read before the
// application name remain.
VykResultCode CVykXList::fromResbuf(const resbuf* pChain)
{
    clear();
    for (const resbuf* pNode = pChain; pNode; pNode = pNode->rbnext) {
        // The result of addFromNode() is dropped, so a node of unknown code is skipped and the
        // rest are still read.
        if (pNode->restype != AcDb::kDxfRegAppName)
            addFromNode(*pNode);
        else if (m_pCodes->hasAppName)
            m_appName = pNode->resval.rstring;
        else
            return VykResultCode::Failed;
    }
    return VykResultCode::Ok;
}

VykResultCode CVykXList::addFromNode(const resbuf& node)
{
    const std::optional<Kind> kind = kindOfCode(node.restype, m_pCodes->values);
    if (!kind)
        return VykResultCode::NotFound;
    const ads_u_val& value = node.resval;
    switch (*kind) {
    case kString:
        return addString(value.rstring);
    case kReal:
        return addReal(value.rreal);
    case kInt16:
        return addInt16(value.rint);
    case kInt32:
        return addInt32(value.rlong);
    case kPoint:
        return addPoint(asPnt3d(value.rpoint));
    case kBinary:
        return addBinary(value.rbinary.buf, value.rbinary.clen);
    }
    return VykResultCode::NotFound;
}

// For the name A and the real 2.5 the nodes are 1001 A, 1002 {, 1040 2.5 and 1002 }. The name
// comes before the opening brace.
ResbufPtr CVykXList::toBracedXData() const
{
    if (m_appName.IsEmpty())
        return nullptr;
    ResbufChain chain;
    chain.append(AcDb::kDxfRegAppName, m_appName);
    chain.append(AcDb::kDxfXdControlString, L"{");
    if (m_pCodes == &kXDataCodes) // a record's codes have no place in extended data
        appendItems(chain, m_items, kXDataValueCodes);
    chain.append(AcDb::kDxfXdControlString, L"}");
    return chain.release();
}

// The code table stays, so a converted list keeps writing a record's codes.
VykResultCode CVykXList::clear()
{
    m_appName.Empty();
    m_items.clear();
    return VykResultCode::Ok;
}
