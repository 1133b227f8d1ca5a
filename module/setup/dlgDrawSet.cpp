#include "setup/dlgDrawSet.h"

#include "base/FileUtil.h"
#include "base/Tolerance.h"
#include "common/NumberText.h"
#include "resources/setup/resource.h"
#include "settings/SupportFolders.h"

#include <host/MessageBox.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const wchar_t* kCustomPaper = L"任意";
constexpr const wchar_t* kScalePrefix = L"1/";
constexpr int kPaperFields[] = {IDC_DRAWSET_WIDTH, IDC_DRAWSET_HEIGHT};
constexpr int kNumberFields[] = {IDC_DRAWSET_WIDTH, IDC_DRAWSET_HEIGHT, IDC_DRAWSET_SCALE, IDC_DRAWSET_LTSCALE,
                                 IDC_DRAWSET_TEXT_HEIGHT};

int buttonOf(FrameType type)
{
    if (type == FrameType::Rectangle)
        return IDC_DRAWSET_FRAME_RECTANGLE;
    return type == FrameType::None ? IDC_DRAWSET_FRAME_NONE : IDC_DRAWSET_FRAME_DRAWING;
}

} // namespace

BEGIN_MESSAGE_MAP(dlgDrawSet, SettingsDialog)
    ON_LBN_SELCHANGE(IDC_DRAWSET_PAPERS, &dlgDrawSet::onPaperPicked)
    ON_LBN_SELCHANGE(IDC_DRAWSET_SCALES, &dlgDrawSet::onScalePicked)
    ON_EN_CHANGE(kNumberFields, [this](int id) { m_unedited.erase(id); })
    ON_EN_KILLFOCUS(kPaperFields, &dlgDrawSet::onSizeTyped)
    ON_BN_CLICKED(IDC_DRAWSET_FRAME_RECTANGLE, [this] { setFrameType(FrameType::Rectangle); })
    ON_BN_CLICKED(IDC_DRAWSET_FRAME_NONE, [this] { setFrameType(FrameType::None); })
    ON_BN_CLICKED(IDC_DRAWSET_FRAME_DRAWING, [this] { setFrameType(FrameType::Drawing); })
    ON_BN_CLICKED(IDC_DRAWSET_CHOOSE_FRAME, &dlgDrawSet::chooseFrame)
    ON_BN_CLICKED(IDC_DRAWSET_IN_MODEL, [this] { setLayoutMode(LayoutMode::Model); })
    ON_BN_CLICKED(IDC_DRAWSET_IN_LAYOUTS, [this] { setLayoutMode(LayoutMode::Layouts); })
    ON_BN_CLICKED(IDC_DRAWSET_USE_LAYERSET, &dlgDrawSet::onLayerSetClicked)
    ON_BN_CLICKED(IDC_DRAWSET_CHOOSE_LAYERSET, &dlgDrawSet::chooseLayerSet)
END_MESSAGE_MAP()

dlgDrawSet::dlgDrawSet(OpenOn openOn) : SettingsDialog(IDD_DRAWSET), m_openOn(openOn) {}

// ---- Opening

void dlgDrawSet::loadSettings()
{
    if (!fillLists())
        return;
    const bool loaded = loadRecord();
    if (!loaded)
        applyDefaults();
    if (m_record.getLayerSetPath().IsEmpty())
        m_record.setLayerSetPath(applyTrailingBackslash(getSupportFolder(SupportFolderKind::LayerSets), false));
    if (loaded || m_openOn == OpenOn::LastUsed)
        showRecord();
}

bool dlgDrawSet::fillLists()
{
    for (const wchar_t* scale : {L"1/500", L"1/400", L"1/300", L"1/200", L"1/100", L"1/50"})
        listBox(IDC_DRAWSET_SCALES).AddString(scale);

    const auto papers = readPaperSizes();
    if (!papers) {
        AfxMessageBox(L"\n外部ファイルに用紙サイズ情報が設定されていません");
        return false;
    }
    m_papers = *papers;
    for (const PaperSizeEntry& paper : m_papers)
        listBox(IDC_DRAWSET_PAPERS).AddString(paper.name);
    if (!m_papers.empty())
        listBox(IDC_DRAWSET_PAPERS).AddString(kCustomPaper);
    return true;
}

bool dlgDrawSet::loadRecord()
{
    if (m_openOn == OpenOn::ThisDrawing)
        return m_record.readDrawingSetup();

    m_record.loadLastUsed();
    return !m_record.getPaperName().IsEmpty();
}

void dlgDrawSet::applyDefaults()
{
    CListBox& paperList = listBox(IDC_DRAWSET_PAPERS);
    paperList.SetCurSel(0);
    if (const PaperSizeEntry* pPaper = findPaperSize(m_papers, paperList.GetSelectedText())) {
        m_record.setPaperWidth(_wtof(pPaper->width));
        m_record.setPaperHeight(_wtof(pPaper->height));
    }
    m_record.setScale(100);
    m_record.setLtScale(100);
    m_record.setTextHeight(3);
    m_record.setFrameType(FrameType::None);
    CString framePath;
    DialogSettings::readString(DialogSettingsSection::DrawSet, L"WakuPath", framePath);
    m_record.setFramePath(framePath);
    m_record.setLayerSetFlag(1);
    m_record.setLayerSetName(L"default.csv");
    m_record.setLayoutMode(LayoutMode::Model);
}

void dlgDrawSet::showRecord()
{
    selectPaper(m_record.getPaperName());
    showStoredNumber(IDC_DRAWSET_WIDTH, m_record.getPaperWidth());
    showStoredNumber(IDC_DRAWSET_HEIGHT, m_record.getPaperHeight());
    showStoredNumber(IDC_DRAWSET_SCALE, m_record.getScale());
    showStoredNumber(IDC_DRAWSET_LTSCALE, m_record.getLtScale());
    showStoredNumber(IDC_DRAWSET_TEXT_HEIGHT, m_record.getTextHeight());
    CListBox& scaleList = listBox(IDC_DRAWSET_SCALES);
    scaleList.SetCurSel(scaleList.FindStringExact(-1, kScalePrefix + formatSetupNumber(m_record.getScale())));

    setFrameType(m_record.getFrameType());
    SetDlgItemText(IDC_DRAWSET_FRAME_NAME, getFileNameFromPath(m_record.getFramePath()));
    CheckDlgButton(IDC_DRAWSET_USE_LAYERSET, m_record.getLayerSetFlag() != 0);
    SetDlgItemText(IDC_DRAWSET_LAYERSET_NAME, m_record.getLayerSetName());
    onLayerSetClicked();
    setLayoutMode(m_record.getLayoutMode());
}

void dlgDrawSet::showStoredNumber(int id, double value)
{
    SetDlgItemText(id, formatSetupNumber(value));
    // A number that could not be typed into the field is checked as if it had been: the file may hold any number.
    CString exact;
    exact.Format(L"%.17g", value);
    double typed = 0;
    if (std::isfinite(value) && value >= g_dTolerance && parseDistance(exact, typed))
        m_unedited.insert(id);
}

// The paper of that name, or else the first that has it in its name.
void dlgDrawSet::selectPaper(const CString& name)
{
    CListBox& paperList = listBox(IDC_DRAWSET_PAPERS);
    int found = paperList.FindStringExact(-1, name);
    for (int i = 0; found == LB_ERR && i < paperList.GetCount(); ++i) {
        if (paperList.GetItemText(i).Find(name) >= 0)
            found = i;
    }
    if (found != LB_ERR)
        paperList.SetCurSel(found);
}

// ---- While it is open

void dlgDrawSet::setFrameType(FrameType type)
{
    m_record.setFrameType(type);
    SelectRadioButton(buttonOf(type));
    enableAll({IDC_DRAWSET_CHOOSE_FRAME, IDC_DRAWSET_FRAME_NAME}, buttonOf(type) == IDC_DRAWSET_FRAME_DRAWING);
}

void dlgDrawSet::setLayoutMode(LayoutMode mode)
{
    m_record.setLayoutMode(mode);
    SelectRadioButton(mode == LayoutMode::Layouts ? IDC_DRAWSET_IN_LAYOUTS : IDC_DRAWSET_IN_MODEL);
    enableAll({IDC_DRAWSET_SCALES, IDC_DRAWSET_SCALE}, mode != LayoutMode::Layouts);
}

void dlgDrawSet::onLayerSetClicked()
{
    const bool checked = IsDlgButtonChecked(IDC_DRAWSET_USE_LAYERSET);
    m_record.setLayerSetFlag(checked ? 1 : 0);
    enableAll({IDC_DRAWSET_LAYERSET_NAME, IDC_DRAWSET_CHOOSE_LAYERSET}, checked);
}

void dlgDrawSet::onPaperPicked()
{
    if (const PaperSizeEntry* pPaper = findPaperSize(m_papers, listBox(IDC_DRAWSET_PAPERS).GetSelectedText())) {
        replaceText(IDC_DRAWSET_WIDTH, pPaper->width);
        replaceText(IDC_DRAWSET_HEIGHT, pPaper->height);
    }
}

void dlgDrawSet::onScalePicked()
{
    const CString ratio = listBox(IDC_DRAWSET_SCALES).GetSelectedText();
    const CString denominator = ratio.Mid(ratio.Find(L'/') + 1);
    replaceText(IDC_DRAWSET_SCALE, denominator);
    replaceText(IDC_DRAWSET_LTSCALE, denominator);
}

void dlgDrawSet::onSizeTyped(UINT id)
{
    const CString typed = GetDlgItemText(static_cast<int>(id));
    const auto hasThatSize = [&](const PaperSizeEntry& paper) {
        return typed.Find(id == IDC_DRAWSET_WIDTH ? paper.width : paper.height) >= 0;
    };
    if (std::none_of(m_papers.begin(), m_papers.end(), hasThatSize))
        selectPaper(kCustomPaper);
}

void dlgDrawSet::replaceText(int id, const CString& text)
{
    SetDlgItemText(id, text);
    m_unedited.erase(id);
}

void dlgDrawSet::chooseFrame()
{
    CString path = m_record.getFramePath();
    if (path.Find(L'\\') < 0)
        path = getSupportFolder(SupportFolderKind::Frames) + path;
    if (succeeded(showFileDialog(L"図枠ファイルを選択して下さい", path, FileDialogKind::Open, L".dwg", {},
                                 L"dwgﾌｧｲﾙ (*.dwg)|*.dwg|", path))) {
        m_record.setFramePath(path);
        SetDlgItemText(IDC_DRAWSET_FRAME_NAME, getFileNameFromPath(path));
    }
}

void dlgDrawSet::chooseLayerSet()
{
    CString path, folder;
    if (succeeded(showFileDialog(L"画層設定ファイルを選択して下さい",
                                 applyTrailingBackslash(m_record.getLayerSetPath(), true), FileDialogKind::Open,
                                 L".csv", {}, L"csvﾌｧｲﾙ (*.csv)|*.csv|", path)) &&
        succeeded(getFolderFromPath(path, folder))) {
        m_record.setLayerSetPath(folder);
        SetDlgItemText(IDC_DRAWSET_LAYERSET_NAME, getFileNameFromPath(path));
    }
}

// ---- OK

void dlgDrawSet::OnOK()
{
    if (!validateAndRead() || !m_record.writeDrawingSetup())
        return;
    saveSettings();
    if ((m_record.getLayerSetFlag() == 0 || m_record.applyLayerSet()) && placeFrames())
        EndDialog(IDOK);
}

bool dlgDrawSet::validateAndRead()
{
    const CListBox& paperList = listBox(IDC_DRAWSET_PAPERS);
    if (paperList.GetCurSel() == LB_ERR)
        return false;
    m_record.setPaperName(paperList.GetSelectedText());
    return readSize(IDC_DRAWSET_WIDTH, L"用紙サイズ：横", &DrawingSetupRecord::setPaperWidth) &&
           readSize(IDC_DRAWSET_HEIGHT, L"用紙サイズ：縦", &DrawingSetupRecord::setPaperHeight) &&
           readSize(IDC_DRAWSET_SCALE, GetDlgItemText(IDC_DRAWSET_SCALE_GROUP), &DrawingSetupRecord::setScale) &&
           readSize(IDC_DRAWSET_LTSCALE, GetDlgItemText(IDC_DRAWSET_LTSCALE_GROUP), &DrawingSetupRecord::setLtScale) &&
           readSize(IDC_DRAWSET_TEXT_HEIGHT, L"文字高さ", &DrawingSetupRecord::setTextHeight) &&
           (m_record.getFrameType() != FrameType::Drawing || findFrame()) && findLayerSet();
}

void dlgDrawSet::saveSettings()
{
    m_record.saveLastUsed();
}

bool dlgDrawSet::readSize(int id, const CString& label, void (DrawingSetupRecord::*store)(double))
{
    if (m_unedited.contains(id))
        return true;
    double value = 0;
    if (!readNumber(id, InputCheckKind::RequiredPositive, label, value))
        return false;
    (m_record.*store)(value);
    return true;
}

// A frame that has been moved is looked for by its name among the user's own.
bool dlgDrawSet::findFrame()
{
    if (!InputChecker().checkEdit(label(IDC_DRAWSET_FRAME_NAME), InputCheckKind::RequiredText, L"用紙枠"))
        return false;
    if (succeeded(checkFileExists(m_record.getFramePath())))
        return true;

    const CString own = getSupportFolder(SupportFolderKind::Frames) + getFileNameFromPath(m_record.getFramePath());
    if (!openWithRepair(own)) {
        AfxMessageBox(L"設定されている図枠図面がありません");
        return false;
    }
    m_record.setFramePath(own);
    return true;
}

bool dlgDrawSet::findLayerSet()
{
    if (!InputChecker().checkEdit(label(IDC_DRAWSET_LAYERSET_NAME), InputCheckKind::RequiredText, L"画層設定"))
        return false;
    m_record.setLayerSetName(GetDlgItemText(IDC_DRAWSET_LAYERSET_NAME));
    if (m_record.getLayerSetFlag() == 0 ||
        succeeded(checkFileExists(m_record.getLayerSetPath() + L"\\" + m_record.getLayerSetName())))
        return true;
    AfxMessageBox(L"設定されている画層設定ファイルがありません");
    return false;
}

bool dlgDrawSet::placeFrames() const
{
    const bool placed = m_record.getLayoutMode() == LayoutMode::Model ? m_record.insertDrawingFrame(/*keepOld=*/false)
                                                                      : m_record.insertFrameInLayouts();
    if (!placed)
        AfxMessageBox(L"図枠の作成及び挿入に失敗しました");
    return placed;
}
