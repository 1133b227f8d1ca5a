/*
 * Runs the chamfer command's modes and the loop that closes corners. Each mode first settles its
 * lengths, by dialog or by prompt, and then enters one shared loop that picks two pieces, cuts
 * them and takes their marks off. The settings stay in the command object, so their layer also
 * serves the prompted modes. A cancelled dialog or prompt gives false; once the loop has begun the
 * result is true.
 */
#include "tools/edit/chamfer/CcmdCHAMFER.h"

#include "tools/edit/chamfer/ChamferCorner.h"
#include "tools/edit/chamfer/dlgChamfer.h"
#include "wrap/editor/CVykUI.h"

namespace {

// Repeats `cut` on picked pairs until a pick is not made.
template <class Cut>
bool onEachPair(Cut&& cut)
{
    for (;;) {
        ChamferPiece piece1, piece2;
        // A pick that ends the loop needs no unmarking here, because pickTwoLines has already
        // taken the first piece's mark off.
        if (pickTwoLines(piece1, piece2) != VykUiResult::Normal)
            return true;
        // The cut's own result is dropped, so a refused pair does not end the loop.
        cut(piece1, piece2);
        unmarkPieces(piece1, piece2);
    }
}

} // namespace

bool CcmdCHAMFER::execute(int mode)
{
    switch (mode) {
    case WithDialog:
        return chamferWithDialog();
    case AskDistances:
        return promptChamferDistances();
    case AskEdgeLength:
        return promptCornerCutLength();
    default:
        return false;
    }
}

bool CcmdCHAMFER::chamferWithDialog()
{
    dlgChamfer dialog;
    dialog.setSettings(m_settings);
    if (!dialog.confirm())
        return false;
    m_settings = dialog.getSettings();
    if (m_settings.MenkiriFlag)
        chamferByDistances(m_settings.L1, m_settings.L2);
    else
        chamferByEdgeLength(m_settings.L);
    return true;
}

bool CcmdCHAMFER::promptChamferDistances()
{
    double distance1 = 0, distance2 = 0;
    if (CVykUI::getReal(L"\n面取りの距離1を入力して下さい:", distance1) != VykUiResult::Normal ||
        CVykUI::getReal(L"\n面取りの距離2を入力して下さい:", distance2) != VykUiResult::Normal)
        return false;
    return chamferByDistances(distance1, distance2);
}

bool CcmdCHAMFER::promptCornerCutLength()
{
    double length = 0;
    if (CVykUI::getReal(L"\n面取りの距離を入力して下さい:", length) != VykUiResult::Normal)
        return false;
    return chamferByEdgeLength(length);
}

bool CcmdCHAMFER::chamferByDistances(double distance1, double distance2, AcDbObjectId* pLineId)
{
    return onEachPair([&](const ChamferPiece& piece1, const ChamferPiece& piece2) {
        applyChamfer(piece1, distance1, piece2, distance2, m_settings.layer, pLineId);
    });
}

bool CcmdCHAMFER::chamferByEdgeLength(double length, AcDbObjectId* pLineId)
{
    return onEachPair([&](const ChamferPiece& piece1, const ChamferPiece& piece2) {
        // The leg depends on the angle between the pieces and is worked out anew for each pair; a
        // parallel pair is passed over.
        if (const std::optional<double> leg = cornerCutLeg(piece1, piece2, length))
            applyChamfer(piece1, *leg, piece2, *leg, m_settings.layer, pLineId);
    });
}

bool CcmdCHAMFER::chamferCorner()
{
    return onEachPair([](const ChamferPiece& piece1, const ChamferPiece& piece2) { trimToCorner(piece1, piece2); });
}
