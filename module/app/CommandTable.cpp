#include "app/CommandTable.h"

#include "app/CommandEntry.h"
#include "app/dlgVersion.h"
#include "areas/floor/CcmdArea.h"
#include "areas/floor/CcmdPArea.h"
#include "areas/poly/CcmdCom.h"
#include "areas/sansya/CcmdSansya.h"
#include "envelope/CcmdEnveRect.h"
#include "fittings/rooms/CcmdRoomKigou.h"
#include "fittings/tategu/CcmdTategu.h"
#include "settings/ProgramFolders.h"
#include "setup/CCmdTempOp.h"
#include "setup/CcmdDwg.h"
#include "tools/block/CcmdBLK.h"
#include "tools/dimension/CcmdDIM.h"
#include "tools/dimension/CcmdDimTxt.h"
#include "tools/edit/align/CcmdALI.h"
#include "tools/edit/chamfer/CcmdCHAMFER.h"
#include "tools/edit/copy/CcmdCopy.h"
#include "tools/edit/cut/CcmdTrim.h"
#include "tools/edit/groups/CcmdEXPLODE.h"
#include "tools/edit/groups/CcmdGRP.h"
#include "tools/edit/lines/CcmdLN.h"
#include "tools/edit/offset/CcmdOFF.h"
#include "tools/hatch/CcmdHAT.h"
#include "tools/hatch/CcmdHATEx.h"
#include "tools/import/CcmdImport.h"
#include "tools/layer/CcmdLAY.h"
#include "tools/layer/CcmdLayAuto.h"
#include "tools/steel/CcmdCRT.h"
#include "tools/symbol/CcmdSymbol.h"
#include "tools/text/CcmdC3.h"
#include "tools/text/CcmdTXT.h"
#include "walls/column/CcmdHashira.h"
#include "walls/grid/CcmdGrid.h"
#include "walls/wall/CcmdKabe.h"

#include <host/Documents.h>
#include <host/MessageBox.h>

#include <vector>

// The command objects that live as long as the module is loaded, and so keep their settings from one run to the next.
struct ResidentCommands {
    CcmdC3 c3;
    CcmdArea floorArea;
    CcmdPArea areaLabel;
    CcmdSansya triangles;
    CcmdCom polyArea;
    CcmdBLK block;
    CcmdHAT hatch;
    CcmdOFF offset;
};

namespace {

constexpr const wchar_t* kCommandGroup = L"BRNWZEL";

// Runs on an object made for this one call.
template <class Command>
std::function<void()> fresh(int mode = 0)
{
    return [mode] { Command().execute(mode); };
}

// Runs on one of the resident objects.
template <class Command>
std::function<void()> on(Command& command, int mode)
{
    return [&command, mode] { command.execute(mode); };
}

// The thousands separators take their mode by address.
std::function<void()> separators(CcmdC3& command, int mode)
{
    return [&command, mode] {
        int value = mode;
        command.execute(&value);
    };
}

void showHelp()
{
    HtmlHelp(adsw_acadMainWnd(), getHelpFilePath(), HH_DISPLAY_TOC, 0);
}

// In the order in which the host receives them.
std::vector<CommandEntry> commandEntries(ResidentCommands& resident)
{
    using enum CommandEntry::Needs;
    return {
        {L"VORNLAYALLDISPON", Drawing, fresh<CcmdLAY>(CcmdLAY::AllOn)},
        {L"VORNLAYALLDISPOFF", Drawing, fresh<CcmdLAY>(CcmdLAY::AllOff)},
        {L"VORNLAYCURCHG", Drawing, fresh<CcmdLAY>(CcmdLAY::Current)},
        {L"VORNLAYSELOFF", Drawing, fresh<CcmdLAY>(CcmdLAY::OffByPick)},
        {L"VORNLAYSELOBJCHG", Drawing, fresh<CcmdLAY>(CcmdLAY::MoveToLayer)},
        {L"VORNNEWDWG", Drawing, fresh<CcmdDwg>(CcmdDwg::NewSetup)},
        {L"VORNAUTOLAY", Drawing, fresh<CcmdLayAuto>(CcmdLayAuto::ChooseAndAssign)},
        {L"VORNTEXTSET", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::TextSettings)},
        {L"VORNSETDWGDISP", Drawing, fresh<CcmdDwg>(CcmdDwg::ShowSetup)},
        {L"VORNSETSTAMP", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::SetStamp)},
        {L"VORNEDITATTTEXT", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::EditAttributes)},
        {L"VORNDIMCONT", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::Continued)},
        {L"VORNDIMBASE", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::Baseline)},
        {L"VORNADDTATEGU", SetUpDrawing, fresh<CcmdTategu>(CcmdTategu::AddFittings)},
        {L"VORNSETTATEGUKIGO", SetUpDrawing, fresh<CcmdTategu>(CcmdTategu::PlaceSymbols)},
        {L"VORNCALCTATEGUKIGO", SetUpDrawing, fresh<CcmdTategu>(CcmdTategu::TallySymbols)},
        {L"VORNADDHEYAKIGO", SetUpDrawing, fresh<CcmdRoomKigou>()},
        {L"VORNREGSYMBOL", Drawing, fresh<CcmdSymbol>(CcmdSymbol::Register)},
        {L"VORNCHAMFER", Drawing, fresh<CcmdCHAMFER>(CcmdCHAMFER::WithDialog)},
        {L"VORNEXPLODE", Drawing, fresh<CcmdEXPLODE>(CcmdEXPLODE::AllLevels)},
        {L"VORNOFFSET1", Drawing, on(resident.offset, CcmdOFF::Repeated)},
        {L"VORNOFFSET2", Drawing, on(resident.offset, CcmdOFF::Chain)},
        {L"VORNSETBLK", Drawing, on(resident.block, CcmdBLK::Settings)},
        {L"VORNADDBLK", Drawing, on(resident.block, CcmdBLK::AddBlock)},
        {L"VORNCUTCOPY", Drawing, fresh<CcmdTrim>(CcmdTrim::CutCopy)},
        {L"VORNDELINAREA", Drawing, fresh<CcmdTrim>(CcmdTrim::DeleteInside)},
        {L"VORNDELOUTAREA", Drawing, fresh<CcmdTrim>(CcmdTrim::DeleteOutside)},
        {L"VORNIMPORTPOLY", Drawing, fresh<CcmdImport>(CcmdImport::Import)},
        {L"VORNFITOBJ", Drawing, fresh<CcmdALI>()},
        {L"VORNADDGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::AddGroup)},
        {L"VORNADDOBJGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::AddToGroups)},
        {L"VORNDELOBJGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::RemoveFromGroups)},
        {L"VORNEXPLODEGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::DissolveGroups)},
        {L"VORNCHGGROUPNAME", Drawing, fresh<CcmdGRP>(CcmdGRP::RenameGroups)},
        {L"VORNADDTORI", SetUpDrawing, fresh<CcmdGrid>(CcmdGrid::AddGrid)},
        {L"VORNADDTORIKIGO", SetUpDrawing, fresh<CcmdGrid>(CcmdGrid::AddSymbols)},
        {L"VORNSETLISTSANSYA", SetUpDrawing, on(resident.triangles, CcmdSansya::TableSettings)},
        {L"VORNSETSANSYA", SetUpDrawing, on(resident.triangles, CcmdSansya::TriangleSettingsDialog)},
        {L"VORNADDSANSYAAUTO", SetUpDrawing, on(resident.triangles, CcmdSansya::FromPolyline)},
        {L"VORNADDSANSYA2LINE", SetUpDrawing, on(resident.triangles, CcmdSansya::FromTwoLines)},
        {L"VORNADDSANSYAVERTEX", SetUpDrawing, on(resident.triangles, CcmdSansya::FromVertex)},
        {L"VORNADDLISTSANSYA", SetUpDrawing, on(resident.triangles, CcmdSansya::AreaTable)},
        {L"VORNSETLISTYUKA", SetUpDrawing, on(resident.floorArea, CcmdArea::TableSettings)},
        {L"VORNSETYUKAAREA", SetUpDrawing, on(resident.floorArea, CcmdArea::DefinitionSettings)},
        {L"VORNDEFYUKAREC", SetUpDrawing, on(resident.floorArea, CcmdArea::DefineRectangle)},
        {L"VORNDEFYUKATRAP", SetUpDrawing, on(resident.floorArea, CcmdArea::DefineTrapezoid)},
        {L"VORNDEFYUKASECTOR", SetUpDrawing, on(resident.floorArea, CcmdArea::DefineSector)},
        {L"VORNDEFYUKACIR", SetUpDrawing, on(resident.floorArea, CcmdArea::DefineCircle)},
        {L"VORNDEFYUKABOWED", SetUpDrawing, on(resident.floorArea, CcmdArea::DefineBow)},
        {L"VORNADDYUKAAREA", SetUpDrawing, on(resident.floorArea, CcmdArea::AreaTable)},
        {L"VORNSETAREAPOLY", SetUpDrawing, on(resident.areaLabel, CcmdPArea::Settings)},
        {L"VORNADDAREAPOLY", SetUpDrawing, on(resident.areaLabel, CcmdPArea::LabelAreas)},
        {L"VORNENVECROSS", Drawing, fresh<CcmdEnve>(CcmdEnve::Cross)},
        {L"VORNENVET", Drawing, fresh<CcmdEnve>(CcmdEnve::TJunction)},
        {L"VORNENVEL", Drawing, fresh<CcmdEnve>(CcmdEnve::LJunction)},
        {L"VORNADDWALL", Drawing, fresh<CcmdKabe>(CcmdKabe::AddWall)},
        {L"VORNADDCOLUMN", Drawing, fresh<CcmdHashira>(CcmdHashira::AddColumn)},
        {L"VORNADDTXTBL", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddBottomLeft)},
        {L"VORNADDTXTML", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddMiddleLeft)},
        {L"VORNADDTXTTL", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddTopLeft)},
        {L"VORNADDTXTBC", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddBottomCenter)},
        {L"VORNADDTXTM", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddMiddle)},
        {L"VORNADDTXTTC", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddTopCenter)},
        {L"VORNADDTXTTR", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddTopRight)},
        {L"VORNADDTXTMR", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddMiddleRight)},
        {L"VORNADDTXTBR", SetUpDrawing, fresh<CcmdTXT>(CcmdTXT::AddBottomRight)},
        {L"VORNADDHAT2PNT_ISHI", Drawing, [&hatch = resident.hatch] { hatch.hatchAlongTwoPoints(L"VORNROCK"); }},
        {L"VORNADDHAT2PNT_JIMEN", Drawing, [&hatch = resident.hatch] { hatch.hatchAlongTwoPoints(L"VORNEARTH"); }},
        {L"VORNEXPORTPOLY", Drawing, fresh<CcmdImport>(CcmdImport::Export)},
        {L"VORNDIMCONT_ALIGN", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::ContinuedAligned)},
        {L"VORNDIMBASE_ALIGN", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::BaselineAligned)},
        {L"VORNADDHAT2LINE_TATAMI", Drawing, [&hatch = resident.hatch] { hatch.hatchBetweenTwoLines(L"VORNTATAMI"); }},
        {L"VORNOPENTEMPLATE", Drawing, fresh<CCmdTempOp>()},
        {L"VORNADDSANSYAEDGE", SetUpDrawing, on(resident.triangles, CcmdSansya::FromEdges)},
        {L"VORNADDHATDBL", Drawing, on(resident.hatch, CcmdHAT::DoubleLines)},
        {L"VORNADDHATTRIPLE", Drawing, on(resident.hatch, CcmdHAT::TripleLines)},
        {L"VORNENVEWC", Drawing, fresh<CcmdEnve>(CcmdEnve::WallsColumns)},
        {L"VORNCHAMFER0", Drawing, [] { CcmdCHAMFER().chamferCorner(); }},
        {L"VORNSETTATEGULIST", SetUpDrawing, fresh<CcmdTategu>(CcmdTategu::EditTableSettings)},
        {L"VORNENVESET", Drawing, fresh<CcmdEnve>(CcmdEnve::Settings)},
        {L"VORNRESTORECOLUMN", Drawing, fresh<CcmdHashira>(CcmdHashira::RestoreColumn)},
        {L"VORNRESTOREWALL", Drawing, fresh<CcmdKabe>(CcmdKabe::RestoreWall)},
        {L"VORNADDSYMBOL", Drawing, fresh<CcmdSymbol>(CcmdSymbol::Place)},
        {L"VORNHELP", Nothing, showHelp},
        {L"VORNVERSION", Nothing, [] { dlgVersion().DoModal(); }},
        {L"VORNADDTORI2PNT", Drawing, fresh<CcmdGrid>(CcmdGrid::AddTwoPointLines)},
        {L"VORNDEFYUKATRI", SetUpDrawing, on(resident.floorArea, CcmdArea::DefineTriangle)},
        {L"VORNLNEXTEND", Drawing, fresh<CcmdLN>(CcmdLN::Extend)},
        {L"VORNLNJOINT", Drawing, fresh<CcmdLN>(CcmdLN::Join)},
        {L"VORNLNBREAK", Drawing, fresh<CcmdLN>(CcmdLN::Break)},
        {L"VORNTXTFIT", Drawing, fresh<CcmdTXT>(CcmdTXT::FitText)},
        {L"VORNLAYOFF", Drawing, fresh<CcmdLAYEx>()},
        {L"VORNTXTCALC", Drawing, fresh<CcmdTXT>(CcmdTXT::SumTexts)},
        {L"VORNMVDIMTXT", Drawing, fresh<CcmdDimTxt>(CcmdDimTxt::OutwardThenFlip)},
        {L"VORNMVDIMTXTLR", Drawing, fresh<CcmdDimTxt>(CcmdDimTxt::Outward)},
        {L"VORNMVDIMTXTUD", Drawing, fresh<CcmdDimTxt>(CcmdDimTxt::Flip)},
        {L"VORNVTRIM", Drawing, fresh<CcmdTrim>(CcmdTrim::VirtualTrim)},
        {L"VORNERECT", Drawing, fresh<CcmdEnveRect>(CcmdEnveRect::Window)},
        {L"VORNROTCOPY", Drawing, fresh<CcmdRotCopy>()},
        {L"VORNCGRP", Drawing, fresh<CcmdGRPEx>(CcmdGRPEx::CreateAnonymous)},
        {L"VORNADDHAT2PNT_DANNNETSUZAI", Drawing, fresh<CcmdHATEx>(CcmdHATEx::Insulation)},
        {L"VORNADDHAT2PNT_ISHI2", Drawing, fresh<CcmdHATEx>(CcmdHATEx::Stone)},
        {L"VORNHCRT", Drawing, fresh<CcmdCRT>(CcmdCRT::HSection)},
        {L"VORNANGLECRT", Drawing, fresh<CcmdCRT>(CcmdCRT::Angle)},
        {L"VORNCUTSCOPECOPY", Drawing, fresh<CcmdTrim>(CcmdTrim::CutScopeCopy)},
        {L"VORNSCOPECOPY", Drawing, fresh<CcmdTrim>(CcmdTrim::ScopeCopy)},
        {L"VORNENVECONTINUE", Drawing, fresh<CcmdEnveRect>(CcmdEnveRect::Continuous)},
        {L"VORNLINEOFFSET", Drawing, fresh<CcmdLN>(CcmdLN::SpanOffset)},
        {L"VORNPITCHCOPY", Drawing, fresh<CcmdCopy>(CcmdCopy::PitchCopy)},
        {L"VORNC3PLUS", Drawing, separators(resident.c3, CcmdC3::Insert)},
        {L"VORNC3MINUS", Drawing, separators(resident.c3, CcmdC3::Remove)},
        {L"VORNMAKELOOP", Drawing, on(resident.polyArea, CcmdCom::MakeLoop)},
        {L"VORNPOLYLIST", Drawing, on(resident.polyArea, CcmdCom::MakeAreaTable)},
        {L"VORNSETPOLYAREA", Drawing, on(resident.polyArea, CcmdCom::SetDefinition)},
        {L"VORNSETPOLYLIST", Drawing, on(resident.polyArea, CcmdCom::SetTable)},
    };
}

} // namespace

CommandTable::CommandTable() : m_pResident(std::make_unique<ResidentCommands>())
{
    for (const CommandEntry& entry : commandEntries(*m_pResident))
        m_entries.emplace_back(kCommandGroup, entry.name, entry.name, ACRX_CMD_TRANSPARENT, entry);
}

CommandTable::~CommandTable() = default;
