#include "areas/floor/FloorSettings.h"

SettingsKeys FloorDefinitionSettings::keys()
{
    return {DialogSettingsSection::YukaAreaSet,
            {{L"ListLayer", ListLayer},
             {L"ListStyle", ListStyle},
             {L"ListTextHeight", ListTextHeight},
             {L"Precision", Precision},
             {L"RoundFlag", RoundFlag},
             {L"AreaType", AreaType},
             {L"KigouFlag", KigouFlag},
             {L"KigouLayer", KigouLayer},
             {L"KigouStyle", KigouStyle},
             {L"KigouTextHeight", KigouTextHeight},
             {L"KigouSize", KigouSize}}};
}

bool AreaBaseSettings::isSection(DialogSettingsSection section)
{
    return section == DialogSettingsSection::YukaAreaList || section == DialogSettingsSection::PolyAreaSet;
}

void AreaBaseSettings::load(DialogSettingsSection section)
{
    label.keys(section).load();
    if (section == DialogSettingsSection::PolyAreaSet)
        unitFlagKey().load();
}

bool AreaBaseSettings::save(DialogSettingsSection section)
{
    const bool saved = label.keys(section).save();
    return section == DialogSettingsSection::PolyAreaSet ? unitFlagKey().save() && saved : saved;
}

SettingsKeys AreaBaseSettings::unitFlagKey()
{
    return {DialogSettingsSection::PolyAreaSet, {{L"DispAreaTypeFlag", DispAreaTypeFlag}}};
}

void FloorAreaSettings::copyDefinitionSettings(const FloorDefinitionSettings& definition)
{
    layer = definition.ListLayer;
    symbolLayer = definition.KigouLayer;
    textStyle = definition.KigouStyle;
    symbolRadius = definition.KigouSize / 2;
    textHeight = definition.KigouTextHeight;
    symbolsOn = definition.KigouFlag;
    label.textStyle = definition.ListStyle;
    label.textHeight = definition.ListTextHeight;
    label.precision = definition.Precision;
    label.roundFlag = definition.RoundFlag;
    label.unitMode = definition.AreaType;
}
