#include "envelope/CcmdEnve.h"

#include "base/ModuleInstance.h"
#include "common/input/Selecting.h"
#include "envelope/Junctions.h"
#include "envelope/dlgEnveSet.h"
#include "settings/DialogSettings.h"

#include <host/Curves.h>
#include <host/MessageBox.h>
#include <host/Polylines.h>

namespace {

// By pick kind.
constexpr const ACHAR* kPickPrompts[] = {
    L"包絡を行うラインを2本選択(1組目)：",
    L"包絡を行うラインを2本選択(2組目)：",
    L"\n壁のラインを2本選択して下さい(ESC=終了)",
};

bool isSideKind(const CVykEntity& entity)
{
    return entity.isExactly<AcDbLine>() || entity.isExactly<AcDbArc>() || entity.isExactly<AcDbPolyline>();
}

bool sharesALine(const LinePair& first, const LinePair& second)
{
    for (const AcDbObjectId id : first) {
        if (second.contains(id))
            return true;
    }
    return false;
}

bool meetsAnywhere(const LinePair& first, const LinePair& second)
{
    AcGePoint3dArray points;
    for (const AcDbObjectId id : first)
        intersectWithPair(CVykCurve(id), second, points);
    return !points.isEmpty();
}

} // namespace

bool CcmdEnve::execute(int mode)
{
    if (mode == WallsColumns)
        return envelopeWallsColumns(*this);
    if (mode == Settings)
        return openEnvelopeSettings();
    return envelopePair(mode);
}

bool CcmdEnve::envelopePair(int mode)
{
    LinePair first{AcDbObjectId(), AcDbObjectId()}, second{AcDbObjectId(), AcDbObjectId()};
    if (CVykCurve a, b;
        !selectEnvelopeLines(first[0], first[1], FirstPair) || failed(a.attach(first[0])) || failed(b.attach(first[1])))
        return false;
    if (!selectEnvelopeLines(second[0], second[1], SecondPair))
        return false;
    if (sharesALine(first, second)) {
        AfxMessageBox(L"選択されたラインに同一のものが含まれています", MB_OK);
        return false;
    }
    if (!meetsAnywhere(first, second)) {
        AfxMessageBox(L"\n交点がありません", MB_OK);
        return false;
    }
    // A T and an L are finished by their own shaping.
    if (mode == TJunction)
        return envelopeTJunction(first, second);
    if (mode == LJunction)
        return envelopeLJunction(first, second);

    CclsCurve firstWall = wallOfPair(first), secondWall = wallOfPair(second);
    CclsCurve::Pieces firstPieces, secondPieces;
    firstWall.cutAtJunction(secondWall, firstPieces, secondPieces);
    return true;
}

bool CcmdEnve::selectEnvelopeLines(AcDbObjectId& first, AcDbObjectId& second, int kind)
{
    if (kind < FirstPair || kind > WallPair)
        return false;
    const ACHAR* prompt = kPickPrompts[kind - FirstPair];
    for (;;) {
        CVykSS set;
        if (kind == WallPair) {
            if (!selectWallCurves(prompt, set))
                return false;
        } else {
            CStringArray excluded;
            readEnvelopeLayers(excluded);
            if (selectExcludingLayers(prompt, L"LINE,LWPOLYLINE,ARC", set, excluded) != VykUiResult::Normal)
                return false;
        }
        if (set.length() != 2)
            continue;
        AcDbObjectId ids[2];
        bool usable = true;
        for (int i = 0; i < 2; ++i) {
            CVykCurve curve;
            usable = usable && succeeded(set.getId(i, ids[i])) && isSideKind(CVykEntity(ids[i])) &&
                     succeeded(curve.attach(ids[i]));
        }
        if (usable) {
            first = ids[0];
            second = ids[1];
            return true;
        }
    }
}

bool CcmdEnve::readEnvelopeLayers(CStringArray& layers)
{
    return DialogSettings::readStringList(DialogSettingsSection::EnveSet, L"Layer", layers);
}

bool CcmdEnve::openEnvelopeSettings()
{
    const ResourceOverride resources;
    dlgEnveSet dialog;
    return dialog.DoModal() == IDOK;
}
