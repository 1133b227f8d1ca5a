#include "app/CommandTable.h"

#include "app/CommandEntry.h"
#include "app/dlgVersion.h"
#include "settings/ProgramFolders.h"
#include "setup/CCmdTempOp.h"
#include "setup/CcmdDwg.h"
#include "tools/block/CcmdBLK.h"
#include "tools/dimension/CcmdDIM.h"
#include "tools/dimension/CcmdDimTxt.h"
#include "tools/hatch/CcmdHAT.h"
#include "tools/hatch/CcmdHATEx.h"
#include "tools/import/CcmdImport.h"
#include "tools/layer/CcmdLAY.h"
#include "tools/layer/CcmdLayAuto.h"
#include "tools/steel/CcmdCRT.h"
#include "tools/symbol/CcmdSymbol.h"
#include "walls/wall/CcmdKabe.h"

#include <host/Documents.h>
#include <host/MessageBox.h>

#include <vector>

// The command objects that live as long as the module is loaded, and so keep their settings from one run to the next.
struct ResidentCommands {
    CcmdBLK block;
    CcmdHAT hatch;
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
        // VORNTEXTSET SetUpDrawing
        {L"VORNSETDWGDISP", Drawing, fresh<CcmdDwg>(CcmdDwg::ShowSetup)},
        // VORNSETSTAMP SetUpDrawing
        // VORNEDITATTTEXT SetUpDrawing
        {L"VORNDIMCONT", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::Continued)},
        {L"VORNDIMBASE", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::Baseline)},
        // VORNADDTATEGU SetUpDrawing
        // VORNSETTATEGUKIGO SetUpDrawing
        // VORNCALCTATEGUKIGO SetUpDrawing
        // VORNADDHEYAKIGO SetUpDrawing
        {L"VORNREGSYMBOL", Drawing, fresh<CcmdSymbol>(CcmdSymbol::Register)},
        // VORNCHAMFER Drawing
        // VORNEXPLODE Drawing
        // VORNOFFSET1 Drawing
        // VORNOFFSET2 Drawing
        {L"VORNSETBLK", Drawing, on(resident.block, CcmdBLK::Settings)},
        {L"VORNADDBLK", Drawing, on(resident.block, CcmdBLK::AddBlock)},
        // VORNCUTCOPY Drawing
        // VORNDELINAREA Drawing
        // VORNDELOUTAREA Drawing
        {L"VORNIMPORTPOLY", Drawing, fresh<CcmdImport>(CcmdImport::Import)},
        // VORNFITOBJ Drawing
        // VORNADDGROUP Drawing
        // VORNADDOBJGROUP Drawing
        // VORNDELOBJGROUP Drawing
        // VORNEXPLODEGROUP Drawing
        // VORNCHGGROUPNAME Drawing
        // VORNADDTORI SetUpDrawing
        // VORNADDTORIKIGO SetUpDrawing
        // VORNSETLISTSANSYA SetUpDrawing
        // VORNSETSANSYA SetUpDrawing
        // VORNADDSANSYAAUTO SetUpDrawing
        // VORNADDSANSYA2LINE SetUpDrawing
        // VORNADDSANSYAVERTEX SetUpDrawing
        // VORNADDLISTSANSYA SetUpDrawing
        // VORNSETLISTYUKA SetUpDrawing
        // VORNSETYUKAAREA SetUpDrawing
        // VORNDEFYUKAREC SetUpDrawing
        // VORNDEFYUKATRAP SetUpDrawing
        // VORNDEFYUKASECTOR SetUpDrawing
        // VORNDEFYUKACIR SetUpDrawing
        // VORNDEFYUKABOWED SetUpDrawing
        // VORNADDYUKAAREA SetUpDrawing
        // VORNSETAREAPOLY SetUpDrawing
        // VORNADDAREAPOLY SetUpDrawing
        // VORNENVECROSS Drawing
        // VORNENVET Drawing
        // VORNENVEL Drawing
        {L"VORNADDWALL", Drawing, fresh<CcmdKabe>(CcmdKabe::AddWall)},
        // VORNADDCOLUMN Drawing
        // VORNADDTXTBL SetUpDrawing
        // VORNADDTXTML SetUpDrawing
        // VORNADDTXTTL SetUpDrawing
        // VORNADDTXTBC SetUpDrawing
        // VORNADDTXTM SetUpDrawing
        // VORNADDTXTTC SetUpDrawing
        // VORNADDTXTTR SetUpDrawing
        // VORNADDTXTMR SetUpDrawing
        // VORNADDTXTBR SetUpDrawing
        {L"VORNADDHAT2PNT_ISHI", Drawing, [&hatch = resident.hatch] { hatch.hatchAlongTwoPoints(L"VORNROCK"); }},
        {L"VORNADDHAT2PNT_JIMEN", Drawing, [&hatch = resident.hatch] { hatch.hatchAlongTwoPoints(L"VORNEARTH"); }},
        {L"VORNEXPORTPOLY", Drawing, fresh<CcmdImport>(CcmdImport::Export)},
        {L"VORNDIMCONT_ALIGN", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::ContinuedAligned)},
        {L"VORNDIMBASE_ALIGN", SetUpDrawing, fresh<CcmdDIM>(CcmdDIM::BaselineAligned)},
        {L"VORNADDHAT2LINE_TATAMI", Drawing, [&hatch = resident.hatch] { hatch.hatchBetweenTwoLines(L"VORNTATAMI"); }},
        {L"VORNOPENTEMPLATE", Drawing, fresh<CCmdTempOp>()},
        // VORNADDSANSYAEDGE SetUpDrawing
        {L"VORNADDHATDBL", Drawing, on(resident.hatch, CcmdHAT::DoubleLines)},
        {L"VORNADDHATTRIPLE", Drawing, on(resident.hatch, CcmdHAT::TripleLines)},
        // VORNENVEWC Drawing
        // VORNCHAMFER0 Drawing
        // VORNSETTATEGULIST SetUpDrawing
        // VORNENVESET Drawing
        // VORNRESTORECOLUMN Drawing
        {L"VORNRESTOREWALL", Drawing, fresh<CcmdKabe>(CcmdKabe::RestoreWall)},
        {L"VORNADDSYMBOL", Drawing, fresh<CcmdSymbol>(CcmdSymbol::Place)},
        {L"VORNHELP", Nothing, showHelp},
        {L"VORNVERSION", Nothing, [] { dlgVersion().DoModal(); }},
        // VORNADDTORI2PNT Drawing
        // VORNDEFYUKATRI SetUpDrawing
        // VORNLNEXTEND Drawing
        // VORNLNJOINT Drawing
        // VORNLNBREAK Drawing
        // VORNTXTFIT Drawing
        {L"VORNLAYOFF", Drawing, fresh<CcmdLAYEx>()},
        // VORNTXTCALC Drawing
        {L"VORNMVDIMTXT", Drawing, fresh<CcmdDimTxt>(CcmdDimTxt::OutwardThenFlip)},
        {L"VORNMVDIMTXTLR", Drawing, fresh<CcmdDimTxt>(CcmdDimTxt::Outward)},
        {L"VORNMVDIMTXTUD", Drawing, fresh<CcmdDimTxt>(CcmdDimTxt::Flip)},
        // VORNVTRIM Drawing
        // VORNERECT Drawing
        // VORNROTCOPY Drawing
        // VORNCGRP Drawing
        {L"VORNADDHAT2PNT_DANNNETSUZAI", Drawing, fresh<CcmdHATEx>(CcmdHATEx::Insulation)},
        {L"VORNADDHAT2PNT_ISHI2", Drawing, fresh<CcmdHATEx>(CcmdHATEx::Stone)},
        {L"VORNHCRT", Drawing, fresh<CcmdCRT>(CcmdCRT::HSection)},
        {L"VORNANGLECRT", Drawing, fresh<CcmdCRT>(CcmdCRT::Angle)},
        // VORNCUTSCOPECOPY Drawing
        // VORNSCOPECOPY Drawing
        // VORNENVECONTINUE Drawing
        // VORNLINEOFFSET Drawing
        // VORNPITCHCOPY Drawing
        // VORNC3PLUS Drawing
        // VORNC3MINUS Drawing
        // VORNMAKELOOP Drawing
        // VORNPOLYLIST Drawing
        // VORNSETPOLYAREA Drawing
        // VORNSETPOLYLIST Drawing
    };
}

} // namespace

CommandTable::CommandTable() : m_pResident(std::make_unique<ResidentCommands>())
{
    for (const CommandEntry& entry : commandEntries(*m_pResident))
        m_entries.emplace_back(kCommandGroup, entry.name, entry.name, ACRX_CMD_TRANSPARENT, entry);
}

CommandTable::~CommandTable() = default;
