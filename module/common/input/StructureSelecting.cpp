// The selections of walls and columns, whose layers come from the settings.
#include "common/input/Selecting.h"

#include "settings/DialogSettings.h"
#include "wrap/database/CVykLayer.h"

#include <host/Input.h>

namespace {

CString storedOrCurrentLayer(DialogSettingsSection section, const ACHAR* noteWhenNotStored)
{
    CString layer;
    DialogSettings::readString(section, L"CreateLayer", layer);
    if (layer.IsEmpty()) {
        acedPrompt(noteWhenNotStored);
        CVykLayer().getCurrentName(layer);
    }
    return layer;
}

CString wallLayer()
{
    return storedOrCurrentLayer(DialogSettingsSection::KabeSet,
                                L"\n壁配置画層が特定できない為、カレントの画層を対象とします。\n");
}

CString columnLayer()
{
    return storedOrCurrentLayer(DialogSettingsSection::HashiraSet,
                                L"\n柱配置画層が特定できない為、カレントの画層を対象とします。\n");
}

} // namespace

bool selectWallCurves(const ACHAR* prompt, CVykSS& set)
{
    return selectLinesArcsOnLayer(prompt, wallLayer(), set);
}

bool selectWallCurvesAllowEmpty(const ACHAR* prompt, CVykSS& set)
{
    return selectLinesArcsOnLayerAllowEmpty(prompt, wallLayer(), set);
}

VykUiResult selectColumnCurves(const ACHAR* prompt, CVykSS& set)
{
    return selectLinesCirclesArcsOnLayer(prompt, columnLayer(), set);
}
