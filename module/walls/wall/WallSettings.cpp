/*
 * Ties each field of the wall settings records to the name it is stored under, in one list that
 * the dialog's pages use both for loading and for saving.
 */
#include "walls/wall/WallSettings.h"

SettingsKeys WallInputSettings::keys()
{
    return {DialogSettingsSection::KabeSet,
            {{L"CreateType", CreateType}, {L"ArcType", ArcType}, {L"CreateLayer", CreateLayer}, {L"EnvFlg", EnvFlg}}};
}

SettingsKeys WallSizeSettings::keys()
{
    return {DialogSettingsSection::KabeSize,
            {{L"PositionType", PositionType},
             {L"Thickness", Thickness},
             {L"ThicknessLeft", ThicknessLeft},
             {L"ThicknessRight", ThicknessRight},
             {L"OffsetFlg", OffsetFlg},
             {L"OffsetDist", OffsetDist}}};
}
