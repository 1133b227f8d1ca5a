#include "common/CurrentPropertyState.h"

#include "wrap/CVykUtil.h"

CurrentPropertyState CurrentPropertyState::byLayer()
{
    constexpr int kLineweightByLayer = -1;
    return {.color = L"byLayer",
            .colorSet = true,
            .linetype = L"byLayer",
            .linetypeSet = true,
            .lineweight = kLineweightByLayer,
            .lineweightSet = true};
}

bool CurrentPropertyState::save()
{
    layerSet = succeeded(CVykUtil::getSysVarString(L"CLAYER", layer));
    colorSet = succeeded(CVykUtil::getSysVarString(L"CECOLOR", color));
    linetypeSet = succeeded(CVykUtil::getSysVarString(L"CELTYPE", linetype));
    lineweightSet = succeeded(CVykUtil::getSysVarInt(L"CELWEIGHT", lineweight));
    return layerSet && colorSet && linetypeSet && lineweightSet;
}

bool CurrentPropertyState::apply()
{
    layerSet = !layerSet || succeeded(CVykUtil::setSysVarString(L"CLAYER", layer));
    colorSet = !colorSet || succeeded(CVykUtil::setSysVarString(L"CECOLOR", color));
    linetypeSet = !linetypeSet || succeeded(CVykUtil::setSysVarString(L"CELTYPE", linetype));
    lineweightSet = !lineweightSet || succeeded(CVykUtil::setSysVarInt(L"CELWEIGHT", lineweight));
    return layerSet && colorSet && linetypeSet && lineweightSet;
}
