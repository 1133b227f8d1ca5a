// CVykUtil: aids for looking into a drawing while developing.
#include "wrap/CVykUtil.h"

#include "wrap/editor/CVykUI.h"

#include <host/DxfCodes.h>
#include <host/EntityLists.h>
#include <host/Input.h>

namespace {

// The type of the value that a group code carries; any other code stands for itself.
int valueTypeOf(int code)
{
    static constexpr struct {
        int first;
        int last;
        int type;
    } kRanges[] = {
        {0, 9, RTSTR},         {10, 37, RT3DPOINT}, {38, 59, RTREAL},    {60, 79, RTSHORT},    {80, 99, RTLONG},
        {100, 105, RTSTR},     {106, 147, RTREAL},  {148, 289, RTSHORT}, {290, 319, RTSTR},    {320, 369, RTENAME},
        {370, 998, RT3DPOINT}, {1000, 1002, RTSTR}, {1005, 1005, RTSTR}, {1040, 1040, RTREAL}, {1071, 1071, RTLONG},
    };
    for (const auto& range : kRanges) {
        if (code >= range.first && code <= range.last)
            return range.type;
    }
    return code;
}

CString describe(const resbuf& buffer)
{
    const int code = buffer.restype;
    const int type = valueTypeOf(code);
    const auto& value = buffer.resval;
    const auto labelled = [&](const ACHAR* typeName, const std::wstring& text) {
        return code == type ? host::format(L"%s : %s", typeName, text) : host::format(L"(%d . %s)", code, text);
    };

    switch (type) {
    case RTSHORT:
        return labelled(L"RTSHORT", host::format(L"%d", value.rint));
    case RTREAL:
        return labelled(L"RTREAL", host::format(L"%0.3f", value.rreal));
    case RTSTR:
        return labelled(L"RTSTR", host::format(code == type ? L"%s" : L"\"%s\"", value.rstring));
    case RT3DPOINT: {
        const auto& [x, y, z] = value.rpoint;
        return code == type ? host::format(L"RT3DPOINT : %0.3f, %0.3f, %0.3f", x, y, z)
                            : host::format(L"(%d %0.3f %0.3f %0.3f)", code, x, y, z);
    }
    case RTLONG:
        return host::format(L"RTLONG : %d", value.rlong);
    case RTENAME:
    case AcDb::kDxfEName:
        return host::format(L"(%d . <Entity name: %8lx>)", code, value.rlname[0]);
    case AcDb::kDxfXDataStart:
        return L"(-3)";
    default:
        return host::format(L"(%d . unknown type)", code);
    }
}

bool askEntityOrHandle(ads_name entity)
{
    acedInitGet(RSG_OTHER, L"Handle _Handle");
    ads_point pickPoint;
    const int status = acedEntSel(L"\nSelect an Entity or enter 'H' to any enter object handle: ", entity, pickPoint);
    if (status == RTNORM)
        return true;

    CString handle;
    if (status == RTKWORD && CVykUI::getString(L"Enter Valid Object Handle: ", handle) == VykUiResult::Normal &&
        acdbHandEnt(handle, entity) == RTNORM)
        return true;
    acutPrintf(L"Nothing Selected, Return Code==%d\n", status);
    return false;
}

} // namespace

int CVykUtil::formatResbuf(const resbuf* pChain, CStringArray& lines)
{
    lines.RemoveAll();
    for (const resbuf* pNode = pChain; pNode; pNode = pNode->rbnext)
        lines.Add(describe(*pNode));
    return lines.GetSize();
}

int CVykUtil::printResbuf(const resbuf* pChain)
{
    CStringArray lines;
    if (formatResbuf(pChain, lines) == 0)
        acutPrintf(L"NULL data assigned.\n");
    for (const CString& line : lines)
        acutPrintf(L"%s\n", line);
    return RTNORM;
}

Opened<AcDbObject> CVykUtil::selectObjectOrHandle(AcDb::OpenMode mode, AcDbObjectId* pId)
{
    if (pId)
        pId->setNull();
    ads_name entity;
    if (!askEntityOrHandle(entity))
        return {};

    AcDbObjectId id;
    if (const Acad::ErrorStatus status = acdbGetObjectId(id, entity); status != Acad::eOk) {
        acutPrintf(L"\nacdbGetObjectId failed");
        acutPrintf(L"\nen==(%lx,%lx), retStat==%d\n", entity[0], entity[1], status);
        return {};
    }
    AcDbObject* pObject = nullptr;
    if (const Acad::ErrorStatus status = acdbOpenObject(pObject, id, mode); status != Acad::eOk) {
        acutPrintf(L"\nacdbOpenEntity failed: ename=(%lx,%lx), mode==%d retStat==%d\n", entity[0], entity[1], mode,
                   status);
        return {};
    }
    if (pId)
        *pId = id;
    return Opened<AcDbObject>::adopt(pObject);
}
