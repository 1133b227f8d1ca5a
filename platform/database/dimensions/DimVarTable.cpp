/*
 * Holds one row for each dimension variable, with its name and default, and looks rows up by code.
 * The default does double duty: the type it holds is the variable's type, and valueOf reads a
 * group accordingly.
 */
#include "database/dimensions/DimVarTable.h"

#include <algorithm>

namespace host {

DimValue DimVarInfo::valueOf(const Group& group) const
{
    // DIMTIH falls back to the integer 1, so its group is read as an integer; DIMSCALE falls back
    // to 1.0 and is read as a real.
    if (std::holds_alternative<int>(fallback))
        return static_cast<int>(group.integer());
    if (std::holds_alternative<double>(fallback))
        return group.real();
    if (std::holds_alternative<std::wstring>(fallback))
        return group.text();
    return group.id();
}

std::span<const DimVarInfo> allDimVars()
{
    using enum DimVar;
    // Rows must stay in rising order of their codes, because infoOf searches by halving.
    static const DimVarInfo kTable[] = {
        {Post, L"DIMPOST", std::wstring()},
        {Scale, L"DIMSCALE", 1.0},
        {Asz, L"DIMASZ", 0.18},
        {Exo, L"DIMEXO", 0.0625},
        {Dli, L"DIMDLI", 0.38},
        {Exe, L"DIMEXE", 0.18},
        {Rnd, L"DIMRND", 0.0},
        {Dle, L"DIMDLE", 0.0},
        {Fxl, L"DIMFXL", 1.0},
        {Tih, L"DIMTIH", 1},
        {Toh, L"DIMTOH", 1},
        {Se1, L"DIMSE1", 0},
        {Se2, L"DIMSE2", 0},
        {Tad, L"DIMTAD", 0},
        {Zin, L"DIMZIN", 0},
        {Txt, L"DIMTXT", 0.18},
        {Tsz, L"DIMTSZ", 0.0},
        {Lfac, L"DIMLFAC", 1.0},
        {Gap, L"DIMGAP", 0.09},
        {Sah, L"DIMSAH", 0},
        {Clrd, L"DIMCLRD", 0},
        {Clre, L"DIMCLRE", 0},
        {Clrt, L"DIMCLRT", 0},
        {Dec, L"DIMDEC", 4},
        {Dsep, L"DIMDSEP", int{'.'}},
        {Tmove, L"DIMTMOVE", 0},
        {Sd1, L"DIMSD1", 0},
        {Sd2, L"DIMSD2", 0},
        {Fxlon, L"DIMFXLON", 0},
        {Txsty, L"DIMTXSTY", AcDbObjectId()},
        {Blk, L"DIMBLK", AcDbObjectId()},
        {Blk1, L"DIMBLK1", AcDbObjectId()},
        {Blk2, L"DIMBLK2", AcDbObjectId()},
    };
    return kTable;
}

const DimVarInfo& infoOf(DimVar which)
{
    // The variable must have a row, since the result is dereferenced without a check.
    return *std::ranges::lower_bound(allDimVars(), which, {}, &DimVarInfo::which);
}

} // namespace host
