#include <host/Dialogs.h>

#include "dialogs/CurrentResources.h"
#include "dialogs/Dialog.h"
#include "dialogs/Picture.h"
#include "dialogs/Template.h"
#include "system/Frontend.h"

#include <host/TabDialogs.h>

#include <stdexcept>

namespace {

constexpr INT_PTR kNotCreated = -1;

class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

std::unique_ptr<CWnd> makeHandle(host::ControlKind kind)
{
    using enum host::ControlKind;
    switch (kind) {
    case Label:
    case Picture:
        return std::make_unique<CStatic>();
    case Edit:
        return std::make_unique<CEdit>();
    case ListBox:
        return std::make_unique<CListBox>();
    case ComboBox:
        return std::make_unique<CComboBox>();
    case Tabs:
        return std::make_unique<CAdUiTab>();
    default:
        return std::make_unique<CButton>();
    }
}

void loadPictures(host::DialogTemplate& source)
{
    for (auto& [control, pictureId] : source.items) {
        if (control.kind != host::ControlKind::Picture || pictureId == 0)
            continue;
        const bool isIcon = (control.style & SS_TYPEMASK) == SS_ICON;
        control.picture = isIcon ? host::loadIcon(pictureId) : host::loadBitmap(pictureId);
    }
}

[[noreturn]] void throwNoSuchControl(int id)
{
    throw std::logic_error("the dialog has no control " + std::to_string(id) + " of the kind asked for");
}

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : CWnd(parent), m_templateId(templateId) {}

CDialog::~CDialog() = default;

bool CDialog::create(UINT templateId, CWnd* parent)
{
    constexpr auto kType = host::ResourceType::Dialog;
    auto source = host::parseDialogTemplate(host::resourcesHolding(kType, templateId).find(kType, templateId));
    if (!source)
        return false;
    loadPictures(*source);

    const auto receive = [this](const host::Notification& notification) { OnNotification(notification); };
    m_model = std::make_unique<host::Dialog>(std::move(*source), receive);
    m_model->icon = host::pictureOf(m_icon);
    attach(m_model.get(), parent);

    m_items.clear();
    for (host::Control& control : m_model->controls())
        m_items.emplace_back(makeHandle(control.kind))->attach(&control, this);
    return true;
}

INT_PTR CDialog::DoModal()
{
    if (m_running)
        throw std::logic_error("a dialog was run from one of its own handlers");
    if (!create(m_templateId, GetParent()))
        return kNotCreated;

    const RaisedFlag running(m_running);
    OnInitDialog();
    if (!m_model->hasEnded())
        host::frontend().runDialog(*m_model);
    m_model->rethrowFailure();
    return m_model->hasEnded() ? m_model->result() : IDCANCEL;
}

void CDialog::EndDialog(int result)
{
    model().end(result);
}

host::Dialog& CDialog::model() const
{
    return *window().owner;
}

CWnd* CDialog::GetDlgItem(int id) const
{
    const host::Control* found = m_model ? m_model->control(id) : nullptr;
    return found ? m_items[found - m_model->controls().data()].get() : nullptr;
}

template <class Control>
Control& CDialog::itemAs(int id) const
{
    auto* found = dynamic_cast<Control*>(GetDlgItem(id));
    if (!found)
        throwNoSuchControl(id);
    return *found;
}

CWnd& CDialog::item(int id) const
{
    return itemAs<CWnd>(id);
}

CButton& CDialog::button(int id) const
{
    return itemAs<CButton>(id);
}

CStatic& CDialog::label(int id) const
{
    return itemAs<CStatic>(id);
}

CListBox& CDialog::listBox(int id) const
{
    return itemAs<CListBox>(id);
}

CComboBox& CDialog::comboBox(int id) const
{
    return itemAs<CComboBox>(id);
}

void CDialog::SelectRadioButton(int id)
{
    host::Control* radio = model().control(id);
    if (!radio || radio->kind != host::ControlKind::RadioButton)
        throwNoSuchControl(id);
    model().checkRadioButton(*radio);
}

void CDialog::exchangeData()
{
    CDataExchange exchange{this};
    DoDataExchange(&exchange);
}

void CDialog::SetIcon(HICON icon, BOOL)
{
    if (!icon)
        return;
    m_icon = icon;
    if (m_model) {
        m_model->icon = host::pictureOf(icon);
        m_model->announceChange(*m_model);
    }
}

void CDialog::SendCommand(UINT id)
{
    OnNotification({id, BN_CLICKED});
}

BOOL CDialog::OnInitDialog()
{
    exchangeData();
    return TRUE;
}

void CDialog::OnOK()
{
    exchangeData();
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnNotification(const host::Notification& notification)
{
    ON_BN_CLICKED(IDOK, &CDialog::OnOK)
    ON_BN_CLICKED(IDCANCEL, &CDialog::OnCancel)
    return false;
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& member)
{
    host::Control* control = exchange->m_pDlgWnd->model().control(id);
    if (!control)
        throwNoSuchControl(id);
    member.attach(control, exchange->m_pDlgWnd);
}
