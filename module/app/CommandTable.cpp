#include "app/CommandTable.h"

#include "app/CommandEntry.h"
#include "app/dlgVersion.h"
#include "settings/ProgramFolders.h"
#include "setup/CCmdTempOp.h"
#include "setup/CcmdDwg.h"
#include "tools/edit/align/CcmdALI.h"
#include "tools/edit/chamfer/CcmdCHAMFER.h"
#include "tools/edit/copy/CcmdCopy.h"
#include "tools/edit/cut/CcmdTrim.h"
#include "tools/edit/groups/CcmdEXPLODE.h"
#include "tools/edit/groups/CcmdGRP.h"
#include "tools/edit/lines/CcmdLN.h"
#include "tools/edit/offset/CcmdOFF.h"
#include "walls/wall/CcmdKabe.h"

#include <host/Documents.h>
#include <host/MessageBox.h>

#include <vector>

// The command objects that live as long as the module is loaded, and so keep their settings from one run to the next.
struct ResidentCommands {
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

void showHelp()
{
    HtmlHelp(adsw_acadMainWnd(), getHelpFilePath(), HH_DISPLAY_TOC, 0);
}

// In the order in which the host receives them.
std::vector<CommandEntry> commandEntries(ResidentCommands& resident)
{
    using enum CommandEntry::Needs;
    return {
        // VORNLAYALLDISPON Drawing
        // VORNLAYALLDISPOFF Drawing
        // VORNLAYCURCHG Drawing
        // VORNLAYSELOFF Drawing
        // VORNLAYSELOBJCHG Drawing
        {L"VORNNEWDWG", Drawing, fresh<CcmdDwg>(CcmdDwg::NewSetup)},
        // VORNAUTOLAY Drawing
        // VORNTEXTSET SetUpDrawing
        {L"VORNSETDWGDISP", Drawing, fresh<CcmdDwg>(CcmdDwg::ShowSetup)},
        // VORNSETSTAMP SetUpDrawing
        // VORNEDITATTTEXT SetUpDrawing
        // VORNDIMCONT SetUpDrawing
        // VORNDIMBASE SetUpDrawing
        // VORNADDTATEGU SetUpDrawing
        // VORNSETTATEGUKIGO SetUpDrawing
        // VORNCALCTATEGUKIGO SetUpDrawing
        // VORNADDHEYAKIGO SetUpDrawing
        // VORNREGSYMBOL Drawing
        {L"VORNCHAMFER", Drawing, fresh<CcmdCHAMFER>(CcmdCHAMFER::WithDialog)},
        {L"VORNEXPLODE", Drawing, fresh<CcmdEXPLODE>(CcmdEXPLODE::AllLevels)},
        {L"VORNOFFSET1", Drawing, on(resident.offset, CcmdOFF::Repeated)},
        {L"VORNOFFSET2", Drawing, on(resident.offset, CcmdOFF::Chain)},
        // VORNSETBLK Drawing
        // VORNADDBLK Drawing
        {L"VORNCUTCOPY", Drawing, fresh<CcmdTrim>(CcmdTrim::CutCopy)},
        {L"VORNDELINAREA", Drawing, fresh<CcmdTrim>(CcmdTrim::DeleteInside)},
        {L"VORNDELOUTAREA", Drawing, fresh<CcmdTrim>(CcmdTrim::DeleteOutside)},
        // VORNIMPORTPOLY Drawing
        {L"VORNFITOBJ", Drawing, fresh<CcmdALI>()},
        {L"VORNADDGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::AddGroup)},
        {L"VORNADDOBJGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::AddToGroups)},
        {L"VORNDELOBJGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::RemoveFromGroups)},
        {L"VORNEXPLODEGROUP", Drawing, fresh<CcmdGRP>(CcmdGRP::DissolveGroups)},
        {L"VORNCHGGROUPNAME", Drawing, fresh<CcmdGRP>(CcmdGRP::RenameGroups)},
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
        // VORNADDHAT2PNT_ISHI Drawing
        // VORNADDHAT2PNT_JIMEN Drawing
        // VORNEXPORTPOLY Drawing
        // VORNDIMCONT_ALIGN SetUpDrawing
        // VORNDIMBASE_ALIGN SetUpDrawing
        // VORNADDHAT2LINE_TATAMI Drawing
        {L"VORNOPENTEMPLATE", Drawing, fresh<CCmdTempOp>()},
        // VORNADDSANSYAEDGE SetUpDrawing
        // VORNADDHATDBL Drawing
        // VORNADDHATTRIPLE Drawing
        // VORNENVEWC Drawing
        {L"VORNCHAMFER0", Drawing, [] { CcmdCHAMFER().chamferCorner(); }},
        // VORNSETTATEGULIST SetUpDrawing
        // VORNENVESET Drawing
        // VORNRESTORECOLUMN Drawing
        {L"VORNRESTOREWALL", Drawing, fresh<CcmdKabe>(CcmdKabe::RestoreWall)},
        // VORNADDSYMBOL Drawing
        {L"VORNHELP", Nothing, showHelp},
        {L"VORNVERSION", Nothing, [] { dlgVersion().DoModal(); }},
        // VORNADDTORI2PNT Drawing
        // VORNDEFYUKATRI SetUpDrawing
        {L"VORNLNEXTEND", Drawing, fresh<CcmdLN>(CcmdLN::Extend)},
        {L"VORNLNJOINT", Drawing, fresh<CcmdLN>(CcmdLN::Join)},
        {L"VORNLNBREAK", Drawing, fresh<CcmdLN>(CcmdLN::Break)},
        // VORNTXTFIT Drawing
        // VORNLAYOFF Drawing
        // VORNTXTCALC Drawing
        // VORNMVDIMTXT Drawing
        // VORNMVDIMTXTLR Drawing
        // VORNMVDIMTXTUD Drawing
        {L"VORNVTRIM", Drawing, fresh<CcmdTrim>(CcmdTrim::VirtualTrim)},
        // VORNERECT Drawing
        {L"VORNROTCOPY", Drawing, fresh<CcmdRotCopy>()},
        {L"VORNCGRP", Drawing, fresh<CcmdGRPEx>(CcmdGRPEx::CreateAnonymous)},
        // VORNADDHAT2PNT_DANNNETSUZAI Drawing
        // VORNADDHAT2PNT_ISHI2 Drawing
        // VORNHCRT Drawing
        // VORNANGLECRT Drawing
        {L"VORNCUTSCOPECOPY", Drawing, fresh<CcmdTrim>(CcmdTrim::CutScopeCopy)},
        {L"VORNSCOPECOPY", Drawing, fresh<CcmdTrim>(CcmdTrim::ScopeCopy)},
        // VORNENVECONTINUE Drawing
        {L"VORNLINEOFFSET", Drawing, fresh<CcmdLN>(CcmdLN::SpanOffset)},
        {L"VORNPITCHCOPY", Drawing, fresh<CcmdCopy>(CcmdCopy::PitchCopy)},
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
