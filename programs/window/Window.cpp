/*
 * Puts the program's questions to the person and turns what they type, click or pick from a menu
 * into answers. ask() prints a prompt and spins a nested event loop; m_waiting points to that loop
 * while the question is open, and answer() stores the reply and ends it. The handlers read
 * m_prompt to decide whether input names a command, selects entities or replies to a running
 * command. A menu command or a close request that comes in the middle of a command is noted in
 * m_nextCommand or m_closing, and answerForYou() then escapes questions until the command prompt
 * returns. While the window is closing, dialogs, messages and file choices are refused instead of
 * waiting for the person.
 */
#include "window/Window.h"

#include "editor/Drawing.h"
#include "editor/Screen.h"
#include "editor/SystemVariables.h"
#include "window/CommandLine.h"
#include "window/DialogView.h"
#include "window/DrawingView.h"
#include "window/Grid.h"

#include <host/Menus.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>
#include <QUrl>

namespace window {
namespace {

using Choice = host::MessageBox::Choice;
using Buttons = host::MessageBox::Buttons;

// A command that goes on asking after this many ESCs will not end.
constexpr int kMostAnsweredForYou = 100;
// What toggleSnaps() turns on when OSMODE holds no earlier choice.
constexpr int kAllSnaps = host::kEndSnap | host::kMiddleSnap | host::kCentreSnap | host::kIntersectionSnap;
// The same bit that findSnap() tests. The kinds stay in the lower bits while it is set, so both
// places must agree on it.
constexpr int kSnapsOff = 16384;
// The pick box, in pixels from its centre.
constexpr double kPickReach = 5;

// The length is passed along because a string view need not end in a null character.
QString qt(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString filterOf(const std::vector<host::FileChoice::Filter>& filters)
{
    QStringList parts;
    for (const auto& filter : filters) {
        QString patterns = qt(filter.patterns);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Both texts go into one arg() call, so a "%2" inside a label is not taken for a
        // placeholder.
        parts << QStringLiteral("%1 (%2)").arg(qt(filter.label), patterns);
    }
    // The catch-all comes last, which leaves the caller's first filter as the one the dialog
    // starts with.
    parts << QStringLiteral("すべてのファイル (*)");
    return parts.join(QStringLiteral(";;"));
}

QMessageBox::Icon iconOf(host::MessageBox::Icon icon)
{
    switch (icon) {
    case host::MessageBox::Icon::Information:
        return QMessageBox::Information;
    case host::MessageBox::Icon::Question:
        return QMessageBox::Question;
    case host::MessageBox::Icon::Warning:
        return QMessageBox::Warning;
    case host::MessageBox::Icon::Error:
        return QMessageBox::Critical;
    case host::MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Takes what QMessageBox::exec() returns. Closing the box with Esc reports a button too: Qt takes
// a lone OK, Cancel where there is one, and No in a Yes/No box, which agrees with refusalOf().
Choice choiceOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Choice::Ok;
    case QMessageBox::Yes:
        return Choice::Yes;
    case QMessageBox::No:
        return Choice::No;
    default:
        return Choice::Cancel;
    }
}

// Qt names them in English unless its translations are installed.
void nameButtons(QMessageBox& box)
{
    const std::pair<QMessageBox::StandardButton, QString> names[] = {
        {QMessageBox::Ok, QStringLiteral("OK")},
        {QMessageBox::Cancel, QStringLiteral("キャンセル")},
        {QMessageBox::Yes, QStringLiteral("はい(&Y)")},
        {QMessageBox::No, QStringLiteral("いいえ(&N)")},
    };
    for (const auto& [button, name] : names) {
        // button() gives null for a button that this box does not have, so the table can name more
        // than are shown.
        if (QAbstractButton* const shown = box.button(button))
            shown->setText(name);
    }
}

// Where the dialog is Qt's own, its list of files is given room for the sizes and dates of files beside their names.
void showDetailsWhole(QFileDialog& dialog)
{
    constexpr QSize kFileDialogSize(880, 540);
    dialog.resize(kFileDialogSize);
    // The tree of files exists where Qt draws the dialog itself; with a platform's native dialog
    // there is none to adjust.
    auto* const details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    QHeaderView& header = *details->header();
    // Column 0, the names, takes the width left over once the other columns fit their contents.
    // The last column has to stop stretching, or it would claim that spare width as well.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
}

// The way back from choiceOf(), needed to make a given choice the default button.
QMessageBox::StandardButton buttonOf(Choice choice)
{
    switch (choice) {
    case Choice::Ok:
        return QMessageBox::Ok;
    case Choice::Yes:
        return QMessageBox::Yes;
    case Choice::No:
        return QMessageBox::No;
    case Choice::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

// Qt sends ShortcutOverride ahead of the key press, to ask whether the widget wants the key before
// shortcuts get it. InputMethod brings composed text that has no key press of its own.
bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
           type == QEvent::InputMethod;
}

// A letter typed without Alt is text meant for somewhere else, such as the rest of a path typed ahead.
bool isPlainLetter(const QKeyEvent& key)
{
    // A plain "n" or a digit is held back. Alt+N passes by its modifier, Enter and Esc because
    // their text is empty or not printable, and Space because it is excluded by name, so the
    // buttons can still be worked from the keyboard.
    const QString text = key.text();
    return !(key.modifiers() & Qt::AltModifier) && !text.isEmpty() && text.front().isPrint() && !text.front().isSpace();
}

// Keeps from a question that could throw work away every key that was not typed at it on purpose: those already on
// their way before it was shown, and letters without Alt, which would otherwise answer as the buttons' mnemonics.
class DeliberateKeys : public QObject {
public:
    // The filter sits on the application because keys go to the buttons inside the box, and a
    // filter on the box alone would not see those.
    explicit DeliberateKeys(QWidget& question) : m_question(question) { qApp->installEventFilter(this); }
    ~DeliberateKeys() override { qApp->removeEventFilter(this); }
    DeliberateKeys(const DeliberateKeys&) = delete;
    DeliberateKeys& operator=(const DeliberateKeys&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver == &m_question && event->type() == QEvent::Show && !m_hasPostedFence) {
            // Whatever was queued before this posted event was typed before the question could be seen.
            m_hasPostedFence = true;
            // Posted to this object itself, the event comes back through customEvent(), which lets
            // keys through from then on. Qt owns and deletes it.
            QCoreApplication::postEvent(this, new QEvent(kFence));
        }
        if (!isKey(event->type()) || !isWithinQuestion(receiver))
            return false;
        // Until the fence has come back, Enter, Esc and Alt combinations are swallowed along with
        // the letters.
        if (!m_isSeen) {
            event->accept(); // a shortcut override taken here keeps the mnemonic from firing
            return true;
        }
        if (event->type() == QEvent::InputMethod)
            return true; // composed text is never an answer
        // Composed text has been dealt with above, so what is left here is a key event and the
        // cast holds. The release of a plain letter is held back like its press.
        return event->type() != QEvent::ShortcutOverride && isPlainLetter(static_cast<QKeyEvent&>(*event));
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() == kFence)
            m_isSeen = true;
    }

private:
    // Types from QEvent::User upwards are left to applications, and QObject hands them to
    // customEvent().
    static constexpr auto kFence = static_cast<QEvent::Type>(QEvent::User + 27);

    bool isWithinQuestion(QObject* receiver) const
    {
        // Qt first delivers a key to the native window object, which is not a widget and passes
        // here. The same key is then sent on to a widget in the box, where the filter sees it
        // again.
        auto* const widget = qobject_cast<QWidget*>(receiver);
        return widget && (widget == &m_question || m_question.isAncestorOf(widget));
    }

    QWidget& m_question;
    // Showing the box a second time must not post a second fence.
    bool m_hasPostedFence = false;
    bool m_isSeen = false;
};

// The answer given for the person when a message is not shown: the most cautious one the box
// offers. Yes/No/Cancel gives Cancel, not No, and a lone OK can give nothing but Ok.
Choice refusalOf(Buttons buttons)
{
    if (buttons == Buttons::Ok)
        return Choice::Ok;
    return buttons == Buttons::YesNo ? Choice::No : Choice::Cancel;
}

} // namespace

Window::Window()
    : m_view(new DrawingView(this)), m_commandLine(new CommandLine(this)), m_coordinates(new QLabel(this)),
      m_modes(new QLabel(this)), m_undrawable(new QLabel(this))
{
    setCentralWidget(m_view);
    auto* const dock = new QDockWidget(QStringLiteral("コマンド"), this);
    dock->setObjectName(QStringLiteral("commandLine"));
    // Leaving out the closable and floatable features keeps the command line inside the window,
    // where ask() prints its prompts.
    dock->setFeatures(QDockWidget::DockWidgetMovable);
    dock->setWidget(m_commandLine);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    statusBar()->addWidget(m_coordinates, 1);
    statusBar()->addPermanentWidget(m_undrawable);
    statusBar()->addPermanentWidget(m_modes);
    resize(1280, 860);

    // A right click counts as an empty line: at the command prompt it repeats the last command,
    // and within a command it answers with empty text. Keys pressed over the drawing are passed to
    // the command line, so the view can keep the focus.
    m_view->setHandlers({
        .moved =
            [this](const AcGePoint3d& point) {
                host::moveCursor(point);
                updateStatus(point);
            },
        .clicked = [this](const AcGePoint3d& point) { clicked(point); },
        .rightClicked = [this] { typed({}); },
        .keyPressed = [this](QKeyEvent* event) { m_commandLine->takeKey(event); },
        .composed = [this](QInputMethodEvent* event) { m_commandLine->takeInput(event); },
        .countedUndrawable = [this] { updateStatus(host::cursor()); },
    });
    m_commandLine->setHandlers({
        .answered = [this](const QString& text) { typed(text); },
        .escaped = [this] { escaped(); },
        .deletedInEmptyLine = [this] { erasePickFirst(); },
    });
    buildMenus();
    updateStatus(host::cursor());
    updateTitle();
}

Window::~Window() = default;

void Window::buildMenus()
{
    std::vector<std::wstring> shown;
    if (AcadApplication* const application = acedGetIDispatch(false)) {
        for (const AcadPopupMenu* menu : application->MenuBar())
            shown.push_back(menu->Name());
    }
    // ask() comes here before it waits, so menus with unchanged names are left alone. On the first
    // call both lists may be empty and equal; the test for actions is what still gets the menus
    // built.
    if (shown == m_shownMenus && !menuBar()->actions().isEmpty())
        return;
    m_shownMenus = shown;
    menuBar()->clear();
    addFileMenu();
    addModuleMenus();
    // Gathered after both groups of menus are in place, so that the command line knows the
    // shortcuts now in force. The actions on this bar come from addMenu(), hence menu() is not
    // null.
    QList<QKeySequence> keys;
    for (const QAction* menu : menuBar()->actions()) {
        for (const QAction* item : menu->menu()->actions())
            keys.append(item->shortcuts());
    }
    m_commandLine->setWindowKeys(std::move(keys));
}

void Window::addFileMenu()
{
    QMenu* const file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    // The lambda keeps the bare pointer, so the command name must outlive the action; the string
    // literals passed below do.
    const auto add = [this](QMenu* menu, const QString& label, const char* command, const QKeySequence& keys) {
        QAction* const action = menu->addAction(label);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, command] { startCommand(QString::fromLatin1(command)); });
    };
    add(file, QStringLiteral("新規(&N)"), "NEW", QKeySequence(Qt::CTRL | Qt::Key_N));
    add(file, QStringLiteral("開く(&O)..."), "OPEN", QKeySequence(Qt::CTRL | Qt::Key_O));
    add(file, QStringLiteral("上書き保存(&S)"), "SAVE", QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, QStringLiteral("名前を付けて保存(&A)..."), "SAVEAS", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    add(file, QStringLiteral("終了(&X)"), "QUIT", QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* const edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    add(edit, QStringLiteral("元に戻す(&U)"), "U", QKeySequence(Qt::CTRL | Qt::Key_Z));
    add(edit, QStringLiteral("やり直し(&R)"), "REDO", QKeySequence(Qt::CTRL | Qt::Key_Y));
    // This and the three toggles after it change a variable directly instead of going through
    // startCommand(), so they can be used in the middle of a command without ending it.
    QAction* const snaps = edit->addAction(QStringLiteral("オブジェクト スナップ"));
    snaps->setShortcut(Qt::Key_F3);
    connect(snaps, &QAction::triggered, this, [this] { toggleSnaps(); });
    QAction* const orthogonal = edit->addAction(QStringLiteral("直交モード"));
    orthogonal->setShortcut(Qt::Key_F8);
    connect(orthogonal, &QAction::triggered, this, [this] { toggleOrthogonal(); });
    QAction* const grid = edit->addAction(QStringLiteral("グリッド表示"));
    grid->setShortcut(Qt::Key_F7);
    connect(grid, &QAction::triggered, this, [this] { toggleGrid(); });
    QAction* const gridSnap = edit->addAction(QStringLiteral("グリッド スナップ"));
    gridSnap->setShortcut(Qt::Key_F9);
    connect(gridSnap, &QAction::triggered, this, [this] { toggleGridSnap(); });
}

void Window::addModuleMenus()
{
    AcadApplication* const application = acedGetIDispatch(false);
    if (!application)
        return;
    for (const AcadPopupMenu* menu : application->MenuBar()) {
        QMenu* const shown = menuBar()->addMenu(qt(menu->Name()));
        for (const AcadPopupMenu::Item& item : menu->items) {
            if (item.isSeparator()) {
                shown->addSeparator();
                continue;
            }
            // The action holds its own copy of the text and does not depend on the module's menu
            // item staying in place.
            const QString command = qt(item.command);
            connect(shown->addAction(qt(item.label)), &QAction::triggered, this,
                    [this, command] { startCommand(command); });
        }
    }
}

void Window::updateStatus(const AcGePoint3d& cursor)
{
    m_coordinates->setText(QStringLiteral("%1, %2").arg(cursor.x, 0, 'f', 1).arg(cursor.y, 0, 'f', 1));
    const int snaps = host::integerVariable(L"OSMODE");
    // Zero and negative values count as off, as they do in findSnap().
    const bool snapping = snaps > 0 && !(snaps & kSnapsOff);
    const auto state = [](bool on) { return on ? QStringLiteral("ON") : QStringLiteral("OFF"); };
    m_modes->setText(QStringLiteral("スナップ %1  直交 %2  グリッド %3  グリッド スナップ %4")
                         .arg(state(snapping))
                         .arg(state(host::integerVariable(L"ORTHOMODE") != 0))
                         .arg(state(showsGrid()))
                         .arg(state(snapsToGrid())));
    const int undrawable = m_view->undrawable();
    m_undrawable->setText(undrawable ? QStringLiteral("表示できない図形 %1 個").arg(undrawable) : QString());
}

void Window::updateTitle()
{
    setWindowTitle(QStringLiteral("%1%2 - Quorvin")
                       .arg(qt(host::shownDrawingName()))
                       .arg(host::hasUnsavedChanges() ? QStringLiteral(" *") : QString()));
}

void Window::toggleSnaps()
{
    const int snaps = host::integerVariable(L"OSMODE");
    // Flipping the bit keeps the choice: 3 becomes 16387, and 16387 becomes 3 again. Zero has no
    // choice to bring back, since flipping it would give 16384 and then 0, so it gets the full
    // set.
    host::setIntegerVariable(L"OSMODE", snaps == 0 ? kAllSnaps : snaps ^ kSnapsOff);
    m_view->snapsChanged();
    updateStatus(host::cursor());
}

void Window::toggleOrthogonal()
{
    host::setIntegerVariable(L"ORTHOMODE", host::integerVariable(L"ORTHOMODE") ? 0 : 1);
    m_view->snapsChanged();
    updateStatus(host::cursor());
}

void Window::toggleGrid()
{
    host::setIntegerVariable(L"GRIDMODE", showsGrid() ? 0 : 1);
    // The grid is part of the picture, so the view is invalidated here, while the other toggles
    // report a change of snaps.
    m_view->invalidate();
    updateStatus(host::cursor());
}

void Window::toggleGridSnap()
{
    host::setIntegerVariable(L"SNAPMODE", snapsToGrid() ? 0 : 1);
    m_view->snapsChanged();
    updateStatus(host::cursor());
}

void Window::startCommand(const QString& name)
{
    // With no question open there is nothing to answer, and the menu item does nothing.
    if (!m_waiting)
        return;
    if (m_prompt.kind == host::PromptKind::Command)
        return typed(name);
    // Escaping this question may not end the command. The name waits in m_nextCommand while
    // answerForYou() escapes those that follow, and a later menu choice replaces it.
    m_nextCommand = name;
    answer(host::Answer::escape());
}

// Gives the reply when a close or a menu command is pending; nullopt means that the person must be
// asked.
std::optional<host::Answer> Window::answerForYou(const host::Prompt& prompt)
{
    const bool atCommandPrompt = prompt.kind == host::PromptKind::Command;
    if (atCommandPrompt) {
        // Back at the command prompt the last command has ended, so the count of escapes starts
        // anew for the next one.
        m_answeredForYou = 0;
        if (m_closing) {
            // QUIT asks about unsaved work; if the person keeps the drawing, the window stays.
            m_closing = false;
            // m_closing has to be false before QUIT runs, or showMessage() would refuse its
            // question without showing it.
            return host::Answer::typed(L"QUIT");
        }
        // The exchange empties the slot, so the command runs once and its own questions are not
        // escaped.
        if (m_nextCommand)
            return host::Answer::typed(std::exchange(m_nextCommand, std::nullopt)->toStdWString());
        return std::nullopt;
    }
    if (!m_closing && !m_nextCommand)
        return std::nullopt;
    // The first 100 questions are escaped; the 101st throws, and the exception leaves through
    // ask() into the command that asked.
    if (++m_answeredForYou > kMostAnsweredForYou)
        throw host::CommandAbandoned{};
    return host::Answer::escape();
}

host::Answer Window::ask(const host::Prompt& prompt)
{
    // Stored before anything else, since the input handlers go by the kind of this prompt.
    m_prompt = prompt;
    m_commandLine->print(prompt.text);
    if (std::optional<host::Answer> given = answerForYou(prompt)) {
        m_commandLine->print(given->text + L"\n");
        return *given;
    }
    m_commandLine->setTakesSpaces(prompt.takesSpaces);
    m_view->setPrompt(prompt);
    m_view->invalidate();
    // The command that just ran may have changed the menus, the drawing's name or its unsaved
    // state, so these are brought up to date before the person looks at them.
    buildMenus();
    updateTitle();
    updateStatus(host::cursor());

    QEventLoop loop;
    ++m_promptsAsked;
    m_waiting = &loop;
    // The loop must be registered and the old answer cleared before the kept keys are taken:
    // typed() drops its text without m_waiting, and answer() ignores a reply while one is stored.
    m_answer.reset();
    m_commandLine->setListening(true);
    m_commandLine->takeKeptKeys();
    // Keys typed ahead may have answered already. Their quit() came before exec() and would not
    // stop it, so the loop must not be entered then.
    if (!m_answer)
        loop.exec();
    m_commandLine->setListening(false);
    // The loop dies with this call, so later input must no longer find it.
    m_waiting = nullptr;
    m_windowCorner.reset();
    // The loop can end without an answer, as when the application quits, and the command is then
    // told that input is over.
    host::Answer given = m_answer.value_or(host::Answer::endOfInput());
    if (given.kind == host::Answer::Kind::Typed)
        m_commandLine->print(given.text);
    else if (given.kind == host::Answer::Kind::Escape)
        m_commandLine->print(L"*キャンセル*");
    return given;
}

// The first answer counts: what comes before the next question waits for it.
void Window::answer(host::Answer answer)
{
    if (!m_waiting || m_answer)
        return;
    m_answer = std::move(answer);
    m_commandLine->setListening(false);
    // quit() only marks the loop to end. The handler that called this runs to its end before ask()
    // goes on.
    m_waiting->quit();
}

void Window::typed(const QString& text)
{
    if (!m_waiting)
        return;
    if (m_prompt.kind == host::PromptKind::Command) {
        const QString command = text.trimmed();
        // An empty line repeats the last command: after "LINE", Enter alone gives "LINE" again.
        // Before the first command there is nothing to repeat, and the prompt stays open.
        if (command.isEmpty() && m_lastCommand.isEmpty())
            return;
        if (!command.isEmpty())
            m_lastCommand = command;
        return answer(host::Answer::typed(m_lastCommand.toStdWString()));
    }
    // Within a command the text is passed on untrimmed, as spaces may belong to it, and an empty
    // line is an answer too.
    answer(host::Answer::typed(text.toStdWString()));
}

void Window::escaped()
{
    if (m_prompt.kind != host::PromptKind::Command)
        return answer(host::Answer::escape());
    // At the command prompt Esc gives no answer. It drops the selection and a half-drawn window,
    // and setting the plain prompt again removes the rubber band.
    m_windowCorner.reset();
    host::overlay().selected.clear();
    m_view->setPrompt(m_prompt);
}

void Window::erasePickFirst()
{
    // The answer skips typed(), so m_lastCommand stays as it was and Enter does not repeat the
    // erasing.
    if (m_waiting && m_prompt.kind == host::PromptKind::Command && !host::overlay().selected.empty())
        answer(host::Answer::typed(L"ERASE"));
}

// At the command prompt a click picks for the next command: an entity, or the corners of a window.
void Window::clicked(const AcGePoint3d& point)
{
    if (!m_waiting)
        return;
    if (m_prompt.kind != host::PromptKind::Command)
        return answer(host::Answer::click(point));
    // The second click closes the window. With the first corner at x = 10, a click at x = 4 takes
    // crossed entities as well, and one at x = 10 or beyond does not.
    if (m_windowCorner) {
        // Drawn to the left, it takes what it crosses too.
        host::pickFirstIn(*m_windowCorner, point, point.x < m_windowCorner->x);
        m_windowCorner.reset();
        m_view->setPrompt(m_prompt);
    } else if (!host::pickFirstAt(point)) {
        // The click hit no entity, so it becomes the first corner. The band goes into a copy of
        // the prompt, leaving m_prompt as it was for taking the band away again.
        m_windowCorner = point;
        host::Prompt band = m_prompt;
        band.band = host::RubberBand::SelectionBox;
        band.base = point;
        m_view->setPrompt(band);
    }
    m_view->update();
}

void Window::reject(std::wstring_view reason)
{
    m_commandLine->print(L"\n" + std::wstring(reason));
}

void Window::print(std::wstring_view text)
{
    m_commandLine->print(text);
}

void Window::runDialog(host::Dialog& dialog)
{
    DialogView view(dialog, this);
    // The view lives on this call's stack, and the list lets closeEvent() reach it. Dialogs opened
    // from one another end in reverse order, so pop_back() removes the right one.
    m_dialogs.push_back(&view);
    if (m_closing || m_nextCommand)
        view.reject();
    view.run();
    m_dialogs.pop_back();
    takeFocusBack();
    m_view->invalidate();
}

// After a dialog, typing goes on in the command line, and the menus' keys work again.
void Window::takeFocusBack()
{
    activateWindow();
    m_view->setFocus();
}

host::MessageBox::Choice Window::showMessage(const host::MessageBox& box)
{
    // The text is printed before the closing test, so a message that is refused unseen still
    // leaves its trace in the command line.
    m_commandLine->print(L"\n" + box.text);
    if (m_closing)
        return refusalOf(box.buttons);
    QMessageBox question(iconOf(box.icon), QStringLiteral("Quorvin"), qt(box.text), buttonsOf(box.buttons), this);
    nameButtons(question);
    // Declared after the question and so destroyed before it: the filter holds a reference to the
    // box and must not outlast it.
    std::optional<DeliberateKeys> onlyDeliberateKeys;
    if (box.keepsWork) {
        // Enter then picks the choice that keeps the work, since Enter is not among the keys held
        // back once the box has been seen.
        question.setDefaultButton(buttonOf(*box.keepsWork));
        onlyDeliberateKeys.emplace(question);
    }
    const Choice choice = choiceOf(question.exec());
    takeFocusBack();
    return choice;
}

// Without a folder of its own, a file dialog starts where the last one ended. The first to open a drawing starts where
// the program was started, beside the drawings that its scripts write; one to save starts in the user's documents, or
// at home where there are none.
QString Window::startingFolder(host::FileChoice::Kind kind) const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    if (kind == host::FileChoice::Kind::Open)
        return QDir::currentPath();
    // Choosing a folder comes this way as well as saving.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<std::wstring> Window::chooseFile(const host::FileChoice& choice)
{
    using Kind = host::FileChoice::Kind;
    if (m_closing)
        return std::nullopt;
    const QString folder = choice.folder.empty() ? startingFolder(choice.kind) : qt(choice.folder);
    // A path that ends in a file name makes the dialog open in its folder with that name filled
    // in: "/a" and "b.x" give "/a/b.x".
    const QString start = choice.fileName.empty() ? folder : folder + QLatin1Char('/') + qt(choice.fileName);
    QFileDialog dialog(this, qt(choice.title), start, filterOf(choice.filters));
    switch (choice.kind) {
    case Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Kind::Save:
        // The file mode stays at Qt's default, which accepts a name that does not exist yet.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    showDetailsWhole(dialog);
    // Accepting with nothing selected counts as cancelling, so first() below has an element to
    // return.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    takeFocusBack();
    if (!chosen)
        return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    // Reached only after a choice was made, so cancelling leaves the remembered folder alone. A
    // chosen folder is kept itself; for "/a/b.x" it is "/a".
    m_lastFolder = choice.kind == Kind::Folder ? path : QFileInfo(path).absolutePath();
    return path.toStdWString();
}

// The desktop's opener starts the person's browser. Where it cannot, the person is given the path to open by hand.
void Window::showHelp(const std::wstring& path)
{
    m_commandLine->print(L"\n" + path);
    const QString file = qt(path);
    // Help must not hold up a running command, so the process lives on the heap and goes on after
    // this call returns. Whichever handler ends it calls deleteLater().
    auto* const opener = new QProcess(this);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto failed = [this, opener, file] {
        opener->deleteLater();
        auto* const box = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Quorvin"),
            QStringLiteral("ヘルプを表示できませんでした。次のファイルをブラウザーで開いてください:\n%1").arg(file),
            QMessageBox::Ok, this);
        // open() returns at once, so the box has to delete itself when it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse);
        connect(box, &QMessageBox::finished, this, [this] { takeFocusBack(); });
        box->open();
    };
    connect(opener, &QProcess::finished, this, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            return failed();
        opener->deleteLater();
    });
    // A program that could not be started does not emit finished, so that case is caught here. A
    // crash emits both signals and is left to the handler above, which keeps the message from
    // appearing twice.
    connect(opener, &QProcess::errorOccurred, this, [failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed();
    });
    // Started after both connections are made, because a failure to start may be reported from
    // within start().
    opener->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(file).toString()});
}

void Window::redraw()
{
    m_view->invalidate();
    updateTitle();
}

double Window::pickReach() const
{
    // The reach stays the same size on screen at any zoom: at 0.2 units per pixel it is 1 drawing
    // unit.
    return kPickReach * host::view().unitsPerPixel();
}

// The running command is ended first, then QUIT asks about unsaved work.
void Window::closeEvent(QCloseEvent* event)
{
    // The event is refused whatever happens next; leaving is up to QUIT, which the person may
    // still call off.
    event->ignore();
    // Set before the dialogs are rejected, so that whatever the command shows next is refused as
    // well.
    m_closing = true;
    for (DialogView* dialog : m_dialogs)
        dialog->reject();
    if (m_waiting && m_prompt.kind == host::PromptKind::Command) {
        // The command prompt is already open, so QUIT goes in directly and the flag has done its
        // work.
        m_closing = false;
        answer(host::Answer::typed(L"QUIT"));
    } else if (m_waiting) {
        // The escape ends this question, and answerForYou() handles the rest until it can give
        // QUIT. With no question open, as during a dialog, m_closing alone carries the request to
        // the next ask().
        answer(host::Answer::escape());
    }
}

} // namespace window
