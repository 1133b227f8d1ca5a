#include "tools/dimension/CcmdDimTxt.h"

#include "common/drawing/MTextQueries.h"
#include "common/input/Selecting.h"
#include "wrap/CVykUtil.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/geometry/Angles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kOnLine = 1e-6;

bool hasFrame(const DimTextInfo& record)
{
    return record.textFrame.minPoint().x <= record.textFrame.maxPoint().x;
}

// A record whose frame cannot be read is ordered by its text position as if it were horizontal, and collides
// with nothing.
void readText(DimTextInfo& record)
{
    record.textId = getDimensionMTextId(record);
    record.textFrame = AcDbExtents();
    if (record.textId.isNull() || !getMTextFrameExtents(record.textId, record.textFrame)) {
        record.textFrame = AcDbExtents();
        return;
    }
    record.vertical = isSteepAngle(getMTextRotation(record.textId));
}

void setKeys(DimTextInfo& record)
{
    record.firstKey = record.vertical ? record.textPosition.y : record.textPosition.x;
    record.secondKey = record.vertical ? record.textPosition.x : record.textPosition.y;
}

// The foot of the point on the line through `through` along `direction`, in plan; nothing for no direction.
std::optional<AcGePoint3d> footOn(const AcGePoint3d& point, const AcGePoint3d& through, const AcGeVector3d& direction)
{
    const AcGeVector2d along = direction.convert2d();
    if (along.length() < kOnLine)
        return std::nullopt;
    const AcGeVector2d unit = along.normal();
    const AcGePoint2d foot = through.convert2d() + unit * (point - through).convert2d().dotProduct(unit);
    return AcGePoint3d(foot.x, foot.y, point.z);
}

bool moveText(DimTextInfo& record, const AcGePoint3d& position)
{
    if (!setDimensionTextPosition(record.dimensionId, position))
        return false;
    record.textPosition = position;
    readText(record);
    return true;
}

bool overlapsAnyOther(const std::vector<DimTextInfo>& chain, std::size_t index)
{
    for (std::size_t other = 0; other < chain.size(); ++other)
        if (other != index && textsOverlap(chain[index], chain[other]))
            return true;
    return false;
}

} // namespace

bool CcmdDimTxt::execute(int mode)
{
    if (mode < OutwardThenFlip || mode > Outward)
        return false;
    const ResbufPtr pFilter = CVykUtil::buildTypeFilter(L"DIMENSION");
    for (;;) {
        AcDbObjectIdArray ids;
        if (selectWithPickFirst(ids, L"寸法線を選択:", pFilter.get()) != VykUiResult::Normal || ids.isEmpty())
            return true;
        if (ids.length() < 2)
            continue;
        std::vector<DimTextInfo> records, chain;
        std::optional<DimTextInfo> setAside;
        collectDimTexts(ids, records);
        findCollinearChain(records, chain, setAside);
        switch (mode) {
        case OutwardThenFlip:
            moveEndTextsOutward(chain, /*always=*/false);
            flipOverlappingTexts(chain, setAside);
            break;
        case Flip:
            flipOverlappingTexts(chain, setAside);
            break;
        case Outward:
            moveEndTextsOutward(chain, /*always=*/true);
            break;
        }
    }
}

void collectDimTexts(const AcDbObjectIdArray& ids, std::vector<DimTextInfo>& records)
{
    for (const AcDbObjectId id : ids) {
        DimTextInfo record;
        record.dimensionId = id;
        if (!record.readAlignedDimension(record.xLine1Point, record.xLine2Point, record.dimLinePoint,
                                         record.textPosition) &&
            !record.readRotatedDimension(record.xLine1Point, record.xLine2Point, record.dimLinePoint,
                                         record.textPosition))
            continue;
        readText(record);
        setKeys(record);
        records.push_back(record);
    }
}

bool findCollinearChain(const std::vector<DimTextInfo>& records, std::vector<DimTextInfo>& chain,
                        std::optional<DimTextInfo>& setAside)
{
    chain = records;
    setAside.reset();
    if (chain.empty())
        return false;
    sortByMeasuredLength(chain);
    const DimTextInfo& longest = chain.front();
    const bool offTheLine = std::any_of(chain.begin() + 1, chain.end(), [&](const DimTextInfo& record) {
        const auto foot = footOn(record.dimLinePoint, longest.dimLinePoint, longest.dimLineDirection());
        return foot && foot->distanceTo(record.dimLinePoint) > kOnLine;
    });
    if (offTheLine) {
        setAside = chain.front();
        chain.erase(chain.begin());
    }
    sortChainByTextPosition(chain);
    return offTheLine;
}

bool flipOverlappingTexts(std::vector<DimTextInfo>& chain, std::optional<DimTextInfo>& setAside)
{
    if (chain.size() < 2)
        return true;
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (textsOverlap(chain[i], chain[i - 1]))
            moveText(chain[i], mirroredTextPosition(chain[i]));
    if (!setAside)
        return true;
    const bool collides = std::any_of(chain.begin(), chain.end(),
                                      [&](const DimTextInfo& record) { return textsOverlap(*setAside, record); });
    return !collides || moveText(*setAside, mirroredTextPosition(*setAside));
}

bool moveEndTextsOutward(std::vector<DimTextInfo>& chain, bool always)
{
    if (chain.size() < 2)
        return true;
    if ((always || overlapsAnyOther(chain, 0)) &&
        !moveText(chain.front(), outwardTextPosition(chain.front(), ChainEnd::Start)))
        return false;
    if (chain.size() == 2)
        return true;
    const std::size_t last = chain.size() - 1;
    const bool moveLast = always || overlapsAnyOther(chain, last);
    return !moveLast || moveText(chain.back(), outwardTextPosition(chain.back(), ChainEnd::End));
}

// Frames that only touch collide too.
bool textsOverlap(const DimTextInfo& a, const DimTextInfo& b)
{
    if (!hasFrame(a) || !hasFrame(b))
        return false;
    const AcDbExtents& p = a.textFrame;
    const AcDbExtents& q = b.textFrame;
    return p.minPoint().x <= q.maxPoint().x + kOnLine && q.minPoint().x <= p.maxPoint().x + kOnLine &&
           p.minPoint().y <= q.maxPoint().y + kOnLine && q.minPoint().y <= p.maxPoint().y + kOnLine;
}

AcGePoint3d mirroredTextPosition(const DimTextInfo& record)
{
    const auto foot = footOn(record.textPosition, record.dimLinePoint, record.dimLineDirection());
    if (!foot)
        return record.textPosition;
    return *foot + (*foot - record.textPosition);
}

// Beyond the outer extension line, with a gap of a quarter of the text's height.
AcGePoint3d outwardTextPosition(const DimTextInfo& record, ChainEnd side)
{
    AcGeVector3d outward = record.dimLineDirection();
    const double along = record.vertical ? outward.y : outward.x;
    if ((side == ChainEnd::Start && along > 0) || (side == ChainEnd::End && along < 0))
        outward = -outward;

    const AcGeVector3d extension = record.extensionDirection();
    const auto first = footOn(record.textPosition, record.xLine1Point, extension);
    const auto second = footOn(record.textPosition, record.xLine2Point, extension);
    if (!first || !second)
        return record.textPosition;
    const AcGePoint3d outer = outward.dotProduct(*first - record.textPosition) >= kOnLine ? *first : *second;

    std::vector<double> size;
    if (!getMTextSize(record.textId, size) || size.size() < 2)
        return record.textPosition;
    return outer + outward * (size[0] / 2 + size[1] / 4);
}

void sortChainByTextPosition(std::vector<DimTextInfo>& chain)
{
    std::stable_sort(chain.begin(), chain.end(), [](const DimTextInfo& a, const DimTextInfo& b) {
        if (std::abs(a.firstKey - b.firstKey) > kOnLine)
            return a.firstKey < b.firstKey;
        return a.secondKey < b.secondKey;
    });
}

void sortByMeasuredLength(std::vector<DimTextInfo>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const DimTextInfo& a, const DimTextInfo& b) {
        return a.measuredLength() > b.measuredLength();
    });
}
