#include "tools/edit/align/CcmdALI.h"

#include "wrap/editor/CVykUI.h"
#include "wrap/entities/CVykEntity.h"

namespace {

double componentOffset(int flag, int low, int centre, int high, double objectMin, double objectMax, double baseMin,
                       double baseMax)
{
    if (flag == low)
        return baseMin - objectMin;
    if (flag == centre)
        return (baseMin + baseMax) / 2 - (objectMin + objectMax) / 2;
    if (flag == high)
        return baseMax - objectMax;
    return 0;
}

// The base object stays highlighted while the command runs.
class Highlight {
public:
    explicit Highlight(const CVykEntity& entity) : m_entity(entity) { m_entity.highlight(true); }
    ~Highlight() { m_entity.highlight(false); }
    Highlight(const Highlight&) = delete;
    Highlight& operator=(const Highlight&) = delete;

private:
    CVykEntity m_entity;
};

} // namespace

AcGeVector3d alignOffsetVector(int xFlag, int yFlag, const AcGePoint3d& objectMin, const AcGePoint3d& objectMax,
                               const AcGePoint3d& baseMin, const AcGePoint3d& baseMax)
{
    return {componentOffset(xFlag, AlignLeft, AlignCentreX, AlignRight, objectMin.x, objectMax.x, baseMin.x, baseMax.x),
            componentOffset(yFlag, AlignBottom, AlignCentreY, AlignTop, objectMin.y, objectMax.y, baseMin.y, baseMax.y),
            0};
}

bool CcmdALI::execute(int)
{
    CVykEntity base;
    if (CVykUI::pickEntity(L"\n基本となるオブジェクトを選択して下さい", base) != VykUiResult::Normal)
        return true;
    const Highlight shown(base);
    AcGePoint3d baseMax, baseMin;
    base.getExtentPoints(baseMax, baseMin);

    AcDbObjectIdArray ids;
    if (CVykUI::selectWithPrompt(L"\n位置合わせをするオブジェクトを選択して下さい", ids) != VykUiResult::Normal)
        return true;
    CString edge;
    if (CVykUI::getKword(L"\n[上(T)/下(B)/左(L)/右(R)]:", L"T B L R", edge) != VykUiResult::Normal)
        return true;
    edge.MakeUpper();
    const wchar_t letter = edge.IsEmpty() ? L' ' : edge[0];
    const int xFlag = letter == L'L' ? AlignLeft : letter == L'R' ? AlignRight : 0;
    const int yFlag = letter == L'T' ? AlignTop : letter == L'B' ? AlignBottom : 0;

    for (const AcDbObjectId id : ids) {
        CVykEntity entity(id);
        AcGePoint3d max, min;
        if (failed(entity.getExtentPoints(max, min)))
            continue;
        const AcGeVector3d offset = alignOffsetVector(xFlag, yFlag, min, max, baseMin, baseMax);
        entity.transformBy(AcGeMatrix3d::translation(offset));
    }
    return true;
}
