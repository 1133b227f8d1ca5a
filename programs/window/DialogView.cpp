#include "window/DialogView.h"

#include "dialogs/Dialog.h"
#include "dialogs/Picture.h"

#include <host/ResourceStyles.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

namespace window {
namespace {

using Kind = host::ControlKind;

// Room that the tab bar takes above its pages.
constexpr int kTabBarHeight = 24;
// A dialog unit is a quarter of a character's average width across and an eighth of its height down.
constexpr double kUnitsAcross = 4;
constexpr double kUnitsDown = 8;
// The height of a closed combo box, in dialog units.
constexpr double kComboBoxUnits = 14;
// The dialog's text, and the least size to which a text that does not fit its control is brought.
constexpr int kTextPixels = 12;
constexpr int kSmallestTextPixels = 9;
// Room that a push button's frame and margins take beside its text.
constexpr int kButtonMargins = 8;
// The templates leave as little room round a text as the original controls do. A button that the dialog holds down,
// as a choice among picture buttons, is framed in the highlight, since its icon covers most of a sunken face.
const char* const kCompactControls =
    "QPushButton { padding: 1px 3px; } QCheckBox, QRadioButton { spacing: 3px; }"
    "QPushButton[held=\"true\"] { border: 2px solid palette(highlight); border-radius: 2px;"
    " background-color: palette(mid); padding: 0px; }"
    "QListWidget::item { padding: 0px; }";
// The property that marks such a button.
const char* const kHeld = "held";

QString textOf(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Qt marks accelerators with "&" as the templates do; a label shows them plainly.
QString plainText(const std::wstring& text)
{
    QString plain = textOf(text);
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}

QPixmap pixmapOf(const host::Control& control)
{
    QPixmap pixmap;
    if (!control.picture || !pixmap.loadFromData(reinterpret_cast<const uchar*>(control.picture->file.data()),
                                                 static_cast<uint>(control.picture->file.size())))
        return {};
    if (control.pictureWidth > 0 && control.pictureHeight > 0)
        return pixmap.scaled(control.pictureWidth, control.pictureHeight);
    return pixmap;
}

bool fits(const QWidget& widget)
{
    if (const auto* const label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return true;
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | static_cast<int>(label->alignment());
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX), flags, label->text());
        return needed.width() <= label->width() && needed.height() <= label->height();
    }
    if (const auto* const button = qobject_cast<const QPushButton*>(&widget)) {
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
        return button->fontMetrics().horizontalAdvance(shown) + icon + kButtonMargins <= button->width();
    }
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.sizeHint().width() <= widget.width();
    return true;
}

// A text that its control cannot hold is set smaller, as far as it stays readable.
void fitText(QWidget& widget, const QFont& font)
{
    QFont fitted = font;
    widget.setFont(fitted);
    while (!fits(widget) && fitted.pixelSize() > kSmallestTextPixels) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
        widget.setFont(fitted);
    }
}

// A label that cannot hold its text, such as a long path, shows both of its ends, and the whole text as a tip.
void elideToFit(QLabel& label)
{
    if (fits(label)) {
        label.setToolTip({});
        return;
    }
    const QString whole = label.text();
    label.setToolTip(whole);
    label.setText(label.fontMetrics().elidedText(whole, Qt::ElideMiddle, label.width()));
}

void showHeld(QAbstractButton& button, bool held)
{
    if (button.property(kHeld).toBool() == held)
        return;
    button.setProperty(kHeld, held);
    button.style()->unpolish(&button);
    button.style()->polish(&button);
}

// As a list box does unless it is told otherwise, it shows whole rows only: its height is cut to the last one that
// fits.
void showWholeRows(QListWidget& list, int height)
{
    if (list.count() == 0)
        return;
    const int row = list.sizeHintForRow(0);
    const int frame = 2 * list.frameWidth();
    if (row > 0 && height > frame + row)
        list.setFixedHeight(frame + (height - frame) / row * row);
}

bool hasItems(const QListWidget& list, const std::vector<host::ListItem>& items)
{
    if (list.count() != static_cast<int>(items.size()))
        return false;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() != QString::fromStdWString(items[static_cast<std::size_t>(row)].text))
            return false;
    }
    return true;
}

// The open list is as wide as its longest item, even where the closed box is narrower.
void widenPopup(QComboBox& combo)
{
    QAbstractItemView& view = *combo.view();
    const int needed = view.sizeHintForColumn(0) + view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth();
    view.setMinimumWidth(std::max(needed, combo.width()));
}

Qt::Alignment alignmentOf(const host::Control& control)
{
    const std::uint32_t align = control.style & (SS_CENTER | SS_RIGHT);
    if (align == SS_CENTER)
        return Qt::AlignHCenter | Qt::AlignTop;
    if (align == SS_RIGHT)
        return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

DialogView::DialogView(host::Dialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog)
{
    // The templates were laid out in a proportional Japanese font, whose kana take less room than they do in a fixed
    // one; their units are those of a fixed font of the same size, whose letters are as wide on average.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(kTextPixels);
    setFont(font);
    setStyleSheet(QString::fromLatin1(kCompactControls));
    QFont units(QStringLiteral("IPAGothic"));
    units.setPixelSize(kTextPixels);
    const QFontMetricsF metrics(units);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    m_unitX = metrics.horizontalAdvance(letters) / letters.size() / kUnitsAcross;
    m_unitY = metrics.height() / kUnitsDown;

    setWindowTitle(textOf(dialog.text));
    if (dialog.icon && !dialog.icon->file.empty()) {
        QPixmap icon;
        if (icon.loadFromData(reinterpret_cast<const uchar*>(dialog.icon->file.data()),
                              static_cast<uint>(dialog.icon->file.size())))
            setWindowIcon(icon);
    }
    setFixedSize(qRound(dialog.rect.width * m_unitX), qRound(dialog.rect.height * m_unitY));
    addControls(dialog, *this);

    const host::Control* tabs = dialog.tabs();
    for (host::Dialog* page : dialog.pages()) {
        auto* const widget = new QWidget(this);
        const QRect area = pixels(*tabs);
        widget->setGeometry(area.adjusted(2, kTabBarHeight, -2, -2));
        addControls(*page, *widget);
        m_pages.push_back({page, widget});
    }
    dialog.setListener([this](const host::Window&) {
        if (!m_refreshing)
            m_laterRefresh.start(0);
    });
    refresh();
}

QRect DialogView::pixels(const host::Control& control) const
{
    return {qRound(control.rect.x * m_unitX), qRound(control.rect.y * m_unitY), qRound(control.rect.width * m_unitX),
            qRound(control.rect.height * m_unitY)};
}

void DialogView::addControls(host::Dialog& owner, QWidget& parent)
{
    for (host::Control& control : owner.controls()) {
        QWidget* const widget = makeWidget(control, parent);
        widget->setGeometry(pixels(control));
        if (control.kind == Kind::GroupBox)
            widget->lower();
        if (control.kind == Kind::ComboBox) // its height holds the open list
            widget->setFixedHeight(std::min(widget->height(), qRound(kComboBoxUnits * m_unitY)));
        if (control.kind == Kind::Tabs)
            frameTabs(*static_cast<QTabBar*>(widget), parent);
        connectWidget(control, *widget);
        m_shown.push_back({&control, widget});
    }
}

// The bar takes the top of the control, and a frame round the rest holds the pages.
void DialogView::frameTabs(QTabBar& bar, QWidget& parent)
{
    const QRect area = bar.geometry();
    auto* const frame = new QFrame(&parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    frame->setGeometry(area.adjusted(0, kTabBarHeight - 1, 0, 0));
    frame->lower();
    bar.setGeometry(area.x(), area.y(), area.width(), kTabBarHeight);
    bar.setExpanding(false);
    bar.setDrawBase(false);
    m_tabFrames.push_back(frame);
}

QWidget* DialogView::makeWidget(host::Control& control, QWidget& parent)
{
    switch (control.kind) {
    case Kind::Label:
    case Kind::Picture: {
        auto* const label = new QLabel(&parent);
        label->setAlignment(control.kind == Kind::Picture ? Qt::AlignCenter : alignmentOf(control));
        label->setWordWrap(control.kind == Kind::Label);
        if (control.hasStyle(SS_SUNKEN))
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    case Kind::GroupBox:
        return new QGroupBox(&parent);
    case Kind::PushButton: {
        auto* const button = new QPushButton(&parent);
        button->setDefault(control.isDefaultButton());
        button->setAutoDefault(control.isDefaultButton());
        return button;
    }
    case Kind::CheckBox: {
        if (control.hasStyle(BS_PUSHLIKE)) {
            auto* const button = new QPushButton(&parent);
            button->setCheckable(true);
            return button;
        }
        return new QCheckBox(&parent);
    }
    case Kind::RadioButton: {
        auto* const button = new QRadioButton(&parent);
        button->setAutoExclusive(false);
        return button;
    }
    case Kind::Edit: {
        auto* const edit = new QLineEdit(&parent);
        edit->setReadOnly(!control.takesTyping());
        edit->setAlignment(control.hasStyle(ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
        return edit;
    }
    case Kind::ListBox: {
        auto* const list = new QListWidget(&parent);
        list->setSelectionMode(control.allowsMultipleSelection() ? QAbstractItemView::ExtendedSelection
                                                                 : QAbstractItemView::SingleSelection);
        return list;
    }
    case Kind::ComboBox: {
        auto* const combo = new QComboBox(&parent);
        combo->setEditable(control.takesTyping());
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case Kind::Tabs:
        return new QTabBar(&parent);
    }
    return new QWidget(&parent);
}

void DialogView::connectWidget(host::Control& control, QWidget& widget)
{
    host::Control* const target = &control;
    if (auto* const button = qobject_cast<QAbstractButton*>(&widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, target] { act([&] { m_dialog.click(*target); }); });
    } else if (auto* const edit = qobject_cast<QLineEdit*>(&widget)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, target](const QString& text) { act([&] { m_dialog.type(*target, text.toStdWString()); }); });
        connect(edit, &QLineEdit::editingFinished, this, [this, target] { act([&] { m_dialog.leave(*target); }); });
    } else if (auto* const combo = qobject_cast<QComboBox*>(&widget)) {
        connect(combo, &QComboBox::activated, this,
                [this, target](int index) { act([&] { m_dialog.select(*target, {index}); }); });
        if (QLineEdit* const line = combo->lineEdit()) {
            connect(line, &QLineEdit::textEdited, this,
                    [this, target](const QString& text) { act([&] { m_dialog.type(*target, text.toStdWString()); }); });
            connect(line, &QLineEdit::editingFinished, this, [this, target] { act([&] { m_dialog.leave(*target); }); });
        }
    } else if (auto* const list = qobject_cast<QListWidget*>(&widget)) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, target, list] {
            if (m_refreshing)
                return;
            std::vector<int> indices;
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->isSelected())
                    indices.push_back(row);
            }
            act([&] { m_dialog.select(*target, indices); });
        });
    } else if (auto* const tabs = qobject_cast<QTabBar*>(&widget)) {
        connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
            if (!m_refreshing && index >= 0)
                act([&] { m_dialog.showPage(index); });
        });
    }
}

void DialogView::act(const std::function<void()>& action)
{
    if (m_refreshing || m_dialog.hasEnded())
        return;
    action();
    if (m_dialog.hasEnded())
        QDialog::done(m_dialog.result());
    else
        refresh();
}

void DialogView::accept()
{
    act([&] { m_dialog.accept(); });
}

void DialogView::reject()
{
    if (m_dialog.hasEnded())
        QDialog::done(m_dialog.result());
    else
        act([&] { m_dialog.cancel(); });
}

void DialogView::run()
{
    if (m_dialog.hasEnded())
        return;
    exec();
    // The window went, or Qt closed it: the model ends too.
    while (!m_dialog.hasEnded())
        m_dialog.cancel();
}

QWidget* DialogView::widgetOf(int controlId) const
{
    const host::Dialog* const page = m_dialog.shownPage();
    QWidget* found = nullptr;
    for (const Shown& shown : m_shown) {
        if (shown.control->id != controlId)
            continue;
        if (shown.control->owner == page)
            return shown.widget;
        found = found ? found : shown.widget;
    }
    return found;
}

void DialogView::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    const host::Dialog* const page = m_dialog.shownPage();
    for (const Page& shown : m_pages)
        shown.widget->setVisible(shown.model == page);
    for (const Shown& shown : m_shown)
        refreshWidget(*shown.control, *shown.widget);
    m_refreshing = false;
}

void DialogView::refreshWidget(const host::Control& control, QWidget& widget)
{
    const QSignalBlocker blocker(widget);
    widget.setVisible(control.visible);
    widget.setEnabled(control.enabled);
    switch (control.kind) {
    case Kind::Label:
        static_cast<QLabel&>(widget).setText(plainText(control.text));
        fitText(widget, font());
        elideToFit(static_cast<QLabel&>(widget));
        break;
    case Kind::Picture: {
        const QPixmap picture = pixmapOf(control);
        static_cast<QLabel&>(widget).setPixmap(picture);
        // An icon's control takes the icon's size, whatever its template says.
        if (control.rect.width == 0 || control.rect.height == 0)
            widget.resize(picture.size());
        break;
    }
    case Kind::GroupBox:
        static_cast<QGroupBox&>(widget).setTitle(plainText(control.text));
        break;
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton: {
        auto& button = static_cast<QAbstractButton&>(widget);
        button.setText(textOf(control.text));
        if (const QPixmap picture = pixmapOf(control); !picture.isNull()) {
            button.setIcon(picture);
            button.setIconSize(picture.size());
        }
        if (button.isCheckable())
            button.setChecked(control.checked);
        button.setDown(control.pressed);
        showHeld(button, control.pressed);
        fitText(widget, font());
        break;
    }
    case Kind::Edit: {
        auto& edit = static_cast<QLineEdit&>(widget);
        if (edit.text() != textOf(control.text))
            edit.setText(textOf(control.text));
        break;
    }
    case Kind::ListBox: {
        // Rebuilt only when its items change, so that it stays where the person has scrolled it; a new choice, as the
        // one remembered when the dialog opens, is brought into sight.
        auto& list = static_cast<QListWidget&>(widget);
        const bool rebuilt = !hasItems(list, control.items);
        if (rebuilt) {
            list.clear();
            for (const host::ListItem& item : control.items)
                list.addItem(textOf(item.text));
            if (!control.hasStyle(LBS_NOINTEGRALHEIGHT))
                showWholeRows(list, pixels(control).height());
        }
        QListWidgetItem* newlySelected = nullptr;
        for (int row = 0; row < list.count(); ++row) {
            QListWidgetItem& item = *list.item(row);
            const bool selected = control.items[static_cast<std::size_t>(row)].selected;
            if (selected && (rebuilt || !item.isSelected()) && !newlySelected)
                newlySelected = &item;
            item.setSelected(selected);
        }
        if (newlySelected)
            list.scrollToItem(newlySelected);
        break;
    }
    case Kind::ComboBox: {
        auto& combo = static_cast<QComboBox&>(widget);
        combo.clear();
        for (const host::ListItem& item : control.items)
            combo.addItem(textOf(item.text));
        combo.setCurrentIndex(control.selection());
        if (combo.isEditable())
            combo.setEditText(textOf(control.text));
        widenPopup(combo);
        break;
    }
    case Kind::Tabs: {
        auto& tabs = static_cast<QTabBar&>(widget);
        while (tabs.count() > static_cast<int>(control.items.size()))
            tabs.removeTab(tabs.count() - 1);
        for (std::size_t index = 0; index < control.items.size(); ++index) {
            if (static_cast<int>(index) < tabs.count())
                tabs.setTabText(static_cast<int>(index), textOf(control.items[index].text));
            else
                tabs.addTab(textOf(control.items[index].text));
        }
        tabs.setCurrentIndex(control.selection());
        for (QFrame* const frame : m_tabFrames)
            frame->setVisible(control.visible);
        break;
    }
    }
}

} // namespace window
