/*
 * Lets the user choose a layer for each kind of entity and then moves the drawing's entities
 * accordingly. The choices pass from dialog to assignment through the stored settings, so
 * assignLayersByType can also run without the dialog.
 */
#include "tools/layer/CcmdLayAuto.h"

#include "settings/DialogSettings.h"
#include "tools/layer/AutoLayKinds.h"
#include "tools/layer/dlgAutoLay.h"
#include "wrap/CVykUtil.h"
#include "wrap/editor/CVykSS.h"
#include "wrap/entities/CVykEntity.h"

bool CcmdLayAuto::execute(int mode)
{
    if (mode != ChooseAndAssign)
        return true;
    dlgAutoLay dialog;
    if (!dialog.confirm())
        return false;
    assignLayersByType();
    return true;
}

// A missing layer or a locked one leaves that entity as it is.
bool CcmdLayAuto::assignLayersByType()
{
    const CVykSS everything = CVykUtil::selectAllInDatabase();
    if (everything.isEmpty())
        return false;
    // Read once before the loop, in the table's order, so that the kind number serves as the
    // index.
    std::array<CString, kAutoLayKinds.size()> targets;
    for (std::size_t i = 0; i < targets.size(); ++i)
        DialogSettings::readString(DialogSettingsSection::AutoLay, kAutoLayKinds[i].key, targets[i]);

    for (const AcDbObjectId id : everything) {
        int kind = -1;
        // pEntity's scope ends with this statement, before setLayer turns to the same entity by
        // its id.
        if (const auto pEntity = CVykUtil::openEntity(id, AcDb::kForRead))
            kind = autoLayKindOf(*pEntity);
        // The test for -1 has to come first, as it guards the index. An empty target leaves the
        // entity alone just as kLeaveLayer does.
        if (kind >= 0 && !targets[kind].IsEmpty() && targets[kind] != kLeaveLayer)
            CVykEntity(id).setLayer(targets[kind]);
    }
    return true;
}
