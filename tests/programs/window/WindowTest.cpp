// The window as a person uses it: keys, clicks and dialogs, through the real module.
#include "window/Window.h"
#include "database/Access.h"
#include "dialogs/Dialog.h"
#include "dxf/UnknownObjects.h"
#include "editor/CommandStack.h"
#include "editor/Drawing.h"
#include "editor/Host.h"
#include "editor/Screen.h"
#include "editor/SystemVariables.h"
#include "startup/Startup.h"
#include "support/Drawing.h"
#include "support/Matchers.h"
#include "support/UserFolder.h"
#include "system/Encoding.h"
#include "window/Begin.h"
#include "window/CommandLine.h"
#include "window/DialogView.h"
#include "window/DrawingView.h"
#include "window/Grid.h"
#include "window/Painter.h"

#include "resources/setup/resource.h"
#include "resources/tategu/resource.h"

#include <host/Dialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sys/stat.h>

namespace {

using namespace support;
using namespace testing;
using Kind = host::PromptKind;

// Qt's application lives for the tests as a whole, and goes before the program's static objects do.
class QtApplication : public testing::Environment {
public:
    // The platform name must be in the environment before QApplication is constructed, because Qt
    // reads it then. The offscreen platform lets the windows be shown, focused and grabbed without
    // a display.
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    // Destroys the application when all tests have run, while main is still active. Left to the
    // destructor of a static object, it could go after things that Qt still needs.
    void TearDown() override { m_application.reset(); }

private:
    // QApplication takes argc by reference and keeps using argc and argv, so both are members that
    // live as long as it does, not locals of SetUp.
    int m_argc = 1;
    // Twelve characters and the terminating null. The array is writable because argv is made of
    // pointers to plain char.
    char m_name[13] = "window_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

// Registered while static objects are initialised, so that it is known before main runs the tests.
// GoogleTest takes ownership of the environment and deletes it; the pointer here is there just to
// make the call happen.
[[maybe_unused]] testing::Environment* const kQtApplication = testing::AddGlobalTestEnvironment(new QtApplication);

// Plays a person's actions, each once the window is ready for it, while the host runs its command loop.
class Person {
public:
    // One step: isReady is polled on timer ticks while the step is at the head of the queue, and
    // act runs once, on the first tick that finds it true.
    struct Action {
        std::function<bool()> isReady;
        std::function<void()> act;
    };

    explicit Person(window::Window& window) : m_window(window) {}

    // Adds a step behind those that wait and returns the person for chaining. A step may itself
    // call this while it runs, which is how steps that depend on the state at that moment are
    // added; they too go to the end of the queue.
    Person& then(std::function<bool()> isReady, std::function<void()> act)
    {
        m_actions.push_back({std::move(isReady), std::move(act)});
        return *this;
    }

    /// Runs the host until QUIT, which the person's last action must lead to.
    void play(host::Host& host)
    {
        // host.run() comes back only when the host has ended, so the last step has to close the
        // window or quit. If it doesn't, giveUp() does so after the patience has run out.
        play([&host] { host.run(); });
    }

    /// Acts while the body runs.
    void play(const std::function<void()>& body)
    {
        QTimer timer;
        // The steps run from timer ticks because the body blocks this thread. The ticks arrive in
        // whatever event loop is running at the time, that of a prompt or that of a modal dialog,
        // so one queue serves both.
        timer.setInterval(1);
        QElapsedTimer clock;
        clock.start();
        m_gaveUp = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // The clock starts with play() and isn't reset between steps: the limit is for the
            // whole sequence, not for each step.
            if (clock.elapsed() > kPatience)
                return giveUp();
            // At most one step is taken in a tick, and only the head of the queue is looked at. A
            // step that isn't ready holds up all those behind it, which keeps them in order.
            if (m_actions.empty() || !m_actions.front().isReady())
                return;
            // The step leaves the queue before it runs, so that it no longer counts as waiting and
            // lives on its own while act() adds to the queue.
            const Action next = std::move(m_actions.front());
            m_actions.pop_front();
            // Noted before the act, so that a prompt which the act brings up counts as new. Noted
            // afterwards, such a prompt would look already seen, and the next step would wait for
            // one that doesn't come.
            m_asked = m_window.promptsAsked();
            next.act();
        });
        timer.start();
        body();
        // Steps are left over when the body ends early, for instance when the window closed sooner
        // than the test expected. After giveUp() the queue is empty, so the same trouble isn't
        // reported twice.
        EXPECT_THAT(m_actions, IsEmpty()) << "actions were left over";
    }

    /// Whether a prompt has come since the last action.
    bool hasNewPrompt() const { return m_window.promptsAsked() > m_asked; }

private:
    // Long enough for a slow machine, short enough that a test that is stuck fails by itself
    // instead of hanging the run.
    static constexpr qint64 kPatience = 20'000; // milliseconds

    // Whatever is open is refused, until the host has ended.
    void giveUp()
    {
        // This runs again on every tick after the limit until the body ends, since closing one
        // thing can bring up another. The flag keeps it to one reported failure for each play().
        if (!m_gaveUp) {
            // An empty queue means that every step was taken and the host still ran; otherwise the
            // head of the queue was waiting for a state that didn't come.
            ADD_FAILURE() << (m_actions.empty() ? "the window stayed open after the last action"
                                                : "the window never became ready for the next action");
            m_gaveUp = true;
        }
        m_actions.clear();
        QWidget* const modal = QApplication::activeModalWidget();
        auto* const box = qobject_cast<QMessageBox*>(modal);
        // The question about saving is looked for first: rejecting it would cancel the close and
        // bring the window back. Other modal widgets are rejected, and with none open the window
        // itself is closed.
        if (box && box->button(QMessageBox::No)) // not to save, so that the window can close
            box->button(QMessageBox::No)->click();
        else if (modal)
            QMetaObject::invokeMethod(modal, "reject");
        else
            m_window.close();
    }

    window::Window& m_window;
    std::deque<Action> m_actions;
    // The count of prompts at the last step. It starts at 0, so the very first prompt is new, and
    // it isn't reset by play(): in a second play() the first step waits for a prompt later than
    // the last one seen.
    int m_asked = 0;
    bool m_gaveUp = false;
};

// Hides the Action type from gtest's printer.
void PrintTo(const std::deque<Person::Action>& actions, std::ostream* out)
{
    *out << actions.size() << " actions";
}

// The fixture: a real window and host with a person to work them. The order of the members
// matters, since the host and the person are given the window: they are constructed after it and
// destroyed before it, and the folder outlasts them all.
struct Window : Test {
    UserFolder folder;
    window::Window window;
    host::Host host{window};
    Person person{window};

    Window()
    {
        startup::start(host, {});
        // Object snap is off, so that a click gives the point under the mouse even near existing
        // lines. Tests that are about snapping switch it on themselves.
        host::setIntegerVariable(L"OSMODE", 0);
        window.show();
        window.activateWindow(); // for the keys of the menus
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Five units a pixel, with the origin on a pixel, so that clicks give exact points.
        host::View& view = host::view();
        // The height of the view is in drawing units, so pixels times 5 makes each pixel 5 units.
        view.height = view.pixelsHigh * kUnitsPerPixel;
        // Puts the origin 100 pixels from the left and from the lower edge. With a view 800 pixels
        // wide, the centre is at (400 - 100) * 5 = 1500, and the left edge at 1500 - 400 * 5 =
        // -500, which is 100 pixels left of 0.
        view.centre = {(view.pixelsWide / 2.0 - 100) * kUnitsPerPixel, (view.pixelsHigh / 2.0 - 100) * kUnitsPerPixel,
                       0};
        // The view was changed behind the widget's back, so it has to be told that its picture no
        // longer holds.
        window.drawingView().invalidate();
    }
    static constexpr double kUnitsPerPixel = 5;

    // What the person waits for.
    std::function<bool()> prompt(Kind kind)
    {
        // All four conditions are needed. Without hasNewPrompt(), two steps for the same kind of
        // prompt, such as the two points of a wall, could both be spent on the first one. Without
        // the check for a modal widget, a key could go to a window that a message box blocks.
        return [this, kind] {
            return window.isWaiting() && person.hasNewPrompt() && window.prompt().kind == kind &&
                   !QApplication::activeModalWidget();
        };
    }
    // Also when the prompt came before the last action had ended, as it does after a message.
    std::function<bool()> atTheCommandPrompt()
    {
        return [this] {
            // Doesn't ask for a new prompt, so it is for steps that follow a message box or a
            // dialog, where prompt() could wait in vain. In return it must not follow a step that
            // was itself taken at a command prompt, since it could be true again before that step
            // has had its effect.
            return window.isWaiting() && window.prompt().kind == Kind::Command && !QApplication::activeModalWidget() &&
                   QApplication::activeWindow() == &window; // for the keys of the menus
        };
    }
    std::function<bool()> dialog()
    {
        // A dialog can exist before it is shown, and clicks need it visible, so both are checked.
        return [this] { return window.topmostDialog() && window.topmostDialog()->isVisible(); };
    }
    template <class Widget>
    static std::function<bool()> modal()
    {
        // The cast tells the kinds apart: an open file dialog doesn't satisfy a wait for a message
        // box, and no modal widget at all gives a null pointer and so false.
        return [] { return qobject_cast<Widget*>(QApplication::activeModalWidget()) != nullptr; };
    }

    // What the person does.
    void type(const QString& text)
    {
        // The keys are sent to the command line's input directly, whichever widget has the focus.
        // The Return at the end hands the text over.
        QLineEdit& input = window.commandLine().input();
        QTest::keyClicks(&input, text);
        QTest::keyClick(&input, Qt::Key_Return);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the drawing, as it does when a person has just clicked there; type()
        // goes to the command line instead.
        QTest::keyClick(&window.drawingView(), static_cast<Qt::Key>(key), modifiers);
    }
    QPoint pixelOf(const AcGePoint3d& point) const
    {
        // The view gives fractions of a pixel and the mouse needs whole ones. At 5 units a pixel,
        // points on multiples of 5 come out exactly: (1000, 500) is 300 pixels from the left edge.
        // Others are off by up to half a pixel, 2.5 units, along each axis.
        const AcGePoint2d pixel = host::view().toPixel(point);
        return {qRound(pixel.x), qRound(pixel.y)};
    }
    void click(const AcGePoint3d& point, Qt::MouseButton button = Qt::LeftButton)
    {
        // The mouse is moved there first, as a real one would be, so that the view has followed it
        // to the point before the button goes down.
        QTest::mouseMove(&window.drawingView(), pixelOf(point));
        QTest::mouseClick(&window.drawingView(), button, {}, pixelOf(point));
    }
    // Finds the control by its resource identifier in the topmost dialog and clicks its middle.
    // The dialog must be open, so callers wait with dialog() first.
    void clickInDialog(int id) { QTest::mouseClick(window.topmostDialog()->widgetOf(id), Qt::LeftButton); }
    static void answerQuestion(QMessageBox::StandardButton button)
    {
        // There is no check for a missing box or button: a step that calls this has to be queued
        // behind modal<QMessageBox>(), and the box has to have the button.
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    }
    // Closes the window at the next command prompt, and says No to saving if it asks.
    void closeWithoutSaving()
    {
        // Whether the question will come is decided when the step runs, not when it is queued. The
        // answer is queued before close(), since it must be waiting when the box appears. It goes
        // to the end of the queue, so this has to be the last thing that a test queues.
        person.then(prompt(Kind::Command), [this] {
            if (host::hasUnsavedChanges())
                person.then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
            window.close();
        });
    }

    Person& drawAWall(const AcGePoint3d& from, const AcGePoint3d& to)
    {
        // Accepts the dialog as it stands, gives two points and ends the command with the right
        // button at the third prompt. The steps are only queued here; nothing happens until
        // play().
        return person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); })
            .then(dialog(), [this] { clickInDialog(IDOK); })
            .then(prompt(Kind::Point), [this, from] { click(from); })
            .then(prompt(Kind::Point), [this, to] { click(to); })
            .then(prompt(Kind::Point), [this] { click({}, Qt::RightButton); });
    }
};

// The two long faces of a wall drawn along the x axis from 0 to 3000 with the dialog's own
// settings: 75 to each side of the axis, 150 in all. Tests look for them with IsSupersetOf, which
// leaves room for other lines of the wall.
const std::vector<Line> kWallOutline = {{{0, 75}, {3000, 75}}, {{0, -75}, {3000, -75}}};

// The plain path through the whole program: command, dialog, two clicks, lines in the drawing. The
// wall is an unsaved change, so closing must ask; were there no question, the last step would be
// left over and play() would fail.
TEST_F(Window, DrawsAWallThroughItsDialogAndTheMouse)
{
    drawAWall({0, 0, 0}, {3000, 0, 0})
        .then(prompt(Kind::Command),
              [this] {
                  EXPECT_THAT(lines(), IsSupersetOf(kWallOutline));
                  window.close();
              })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// Escapes once from the dialog and once from the prompt for the second point. No step answers a
// question about saving, so the test also needs the cancelled commands to leave the drawing
// unchanged; a question would hold the window open until the patience ran out.
TEST_F(Window, EscapeCancelsTheDialogAndThePrompt)
{
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); })
        .then(dialog(), [this] { QTest::keyClick(window.topmostDialog(), Qt::Key_Escape); })
        .then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Point),
              [this] {
                  // One point is given before the second Escape, so that the command is cancelled
                  // when it already holds something.
                  click({0, 0, 0});
              })
        .then(prompt(Kind::Point), [this] { key(Qt::Key_Escape); })
        .then(prompt(Kind::Command), [this] {
            EXPECT_THAT(entities(), IsEmpty());
            window.close();
        });
    person.play(host);
}

TEST_F(Window, TheRubberBandAndTheCursorFollowTheMouseAndSnapToEnds)
{
    add(Line{{1000, 1000}, {2000, 1000}});
    // Only the ends of entities attract the mouse here; the line added above has one at (2000,
    // 1000).
    host::setIntegerVariable(L"OSMODE", host::kEndSnap);
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Point),
              [this] {
                  click({0, 0, 0});
              })
        .then(prompt(Kind::Point), [this] {
            EXPECT_EQ(window.prompt().band, host::RubberBand::Line);
            // Three pixels right of the end and two below it, which is (2015, 990) at 5 units a
            // pixel. The mouse is thus near the end but not on it, and the cursor can equal the
            // end only through the snap.
            const AcGePoint3d near = host::view().toWorld(host::view().toPixel({2000, 1000, 0}) + AcGeVector2d(3, 2));
            QTest::mouseMove(&window.drawingView(), pixelOf(near));
            // The snap is an optional that the next line dereferences, so this must be an
            // assertion and not an expectation. On failure it leaves this step alone, not the
            // whole test.
            ASSERT_TRUE(window.drawingView().snap());
            EXPECT_TRUE(window.drawingView().snap()->point.isEqualTo({2000, 1000, 0}));
            EXPECT_TRUE(host::cursor().isEqualTo({2000, 1000, 0}));
            key(Qt::Key_Escape);
        });
    closeWithoutSaving();
    person.play(host);
}

// With the focus in the command line, as it is after anything typed, the menu's key undoes, not the line's own undo.
TEST_F(Window, UndoTakesTheWallBack)
{
    drawAWall({0, 0, 0}, {3000, 0, 0})
        .then(prompt(Kind::Command),
              [this] {
                  // The line edit has an undo of its own on the same keys. If it took them, the
                  // wall would stay and the text typed earlier could come back, so the next step
                  // checks both the drawing and the text.
                  QLineEdit& input = window.commandLine().input();
                  input.setFocus();
                  QTest::keyClick(&input, Qt::Key_Z, Qt::ControlModifier);
              })
        .then(prompt(Kind::Command), [this] {
            EXPECT_THAT(entities(), IsEmpty());
            EXPECT_THAT(window.commandLine().input().text().toStdString(), IsEmpty());
            window.close();
        });
    person.play(host);
}

// Keys typed before their prompt has come, as a quick typist's are, wait for it in order.
TEST_F(Window, KeysTypedAheadAnswerTheNextPrompts)
{
    person.then(prompt(Kind::Command), [this] {
        // Worked out before any key is posted: the scale of 2 is relative to the view that shows
        // the drawing's limits, so the height must be half of that view's, whatever the present
        // height is.
        const double expected =
            host::view().fittedTo(host::pointVariable(L"LIMMIN"), host::pointVariable(L"LIMMAX")).height / 2;
        // Nine characters, each with a press and a release, make 18 events. They are posted, not
        // sent, so they are all in the queue before the command has even started, and the prompts
        // for S and 2 come when their keys have already been typed.
        for (const QChar character : QStringLiteral("ZOOM\nS\n2\n")) {
            const bool isEnter = character == QLatin1Char('\n');
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                // The event queue takes ownership of a posted event and deletes it after delivery,
                // so each one is made with new.
                QApplication::postEvent(
                    &window.commandLine().input(),
                    new QKeyEvent(type, isEnter ? int{Qt::Key_Return} : int{character.toUpper().unicode()},
                                  Qt::NoModifier, isEnter ? QString() : QString(character)));
            }
        }
        // Queued from within the step so that it can carry the expected height. It is captured by
        // value, because the local is gone by the time this step runs.
        person.then(prompt(Kind::Command), [this, expected] {
            EXPECT_NEAR(host::view().height, expected, 1e-9 * expected);
            window.close();
        });
    });
    person.play(host);
}

// With ORTHOMODE on, the band runs to the orthogonal point that a click takes, not to the cursor.
TEST_F(Window, TheRubberBandIsOrthogonalWithTheClickedPoint)
{
    // Grabbing paints the view into an image, so this looks at what is really shown. The band is
    // recognised by its exact grey, which must be the colour of the pixel at the point.
    const auto isBand = [this](const AcGePoint3d& point) {
        const QImage shown = window.drawingView().grab().toImage();
        return shown.pixelColor(pixelOf(point)) == QColor(200, 200, 200);
    };
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Point),
              [this] {
                  click({0, 0, 0});
              })
        .then(prompt(Kind::Point), [&, this] {
            key(Qt::Key_F8);
            ASSERT_EQ(host::integerVariable(L"ORTHOMODE"), 1);
            // The mouse is 1000 across and 300 up from the first point, so across wins and the
            // orthogonal point is (1000, 0).
            QTest::mouseMove(&window.drawingView(), pixelOf({1000, 300, 0}));
            EXPECT_TRUE(host::cursor().isEqualTo({1000, 0, 0}));
            // Halfway along, a band to the orthogonal point passes (500, 0), while one to the
            // mouse would pass (500, 150). Checking both points tells the two apart.
            EXPECT_TRUE(isBand({500, 0, 0}));
            EXPECT_FALSE(isBand({500, 150, 0}));
            key(Qt::Key_Escape);
        });
    closeWithoutSaving();
    person.play(host);
}

// Delete at the command prompt erases what has been picked, as one step that undo takes back.
TEST_F(Window, DeleteErasesThePickFirstSelection)
{
    add(Line{{0, 500}, {2000, 500}});
    add(Line{{0, 1500}, {2000, 1500}});
    person
        .then(prompt(Kind::Command),
              [this] {
                  // The click picks the line through its middle at the command prompt, without a
                  // command running, and Delete then acts on that selection.
                  click({1000, 500, 0});
                  key(Qt::Key_Delete);
              })
        .then(prompt(Kind::Command),
              [this] {
                  EXPECT_THAT(lines(), ElementsAre(Line{{0, 1500}, {2000, 1500}}));
                  // The selection must be emptied with the erasure, or it would go on naming an
                  // entity that is no longer in the drawing.
                  EXPECT_THAT(host::overlay().selected, IsEmpty());
                  key(Qt::Key_Z, Qt::ControlModifier);
              })
        .then(prompt(Kind::Command),
              [this] {
                  // A single undo has to bring the line back.
                  EXPECT_THAT(lines(), SizeIs(2));
                  window.close();
              })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

TEST_F(Window, SavesUnderANewNameAndThenQuitsWithoutAQuestion)
{
    const std::string path = folder.path("plan.dxf");
    drawAWall({0, 0, 0}, {3000, 0, 0})
        .then(prompt(Kind::Command), [this] { key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); })
        .then(modal<QFileDialog>(),
              [&] {
                  // The save dialog is answered as a person would by naming a file and accepting.
                  // accept() is protected in QFileDialog, so it is invoked by name.
                  auto* const files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                  files->selectFile(QString::fromStdString(path));
                  QMetaObject::invokeMethod(files, "accept");
              })
        .then(prompt(Kind::Command), [this] {
            // Saving must clear the mark for unsaved changes. The close that follows then has to
            // go through without a question, for which no step is queued.
            EXPECT_FALSE(host::hasUnsavedChanges());
            window.close();
        });
    person.play(host);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(Window, ClosingInTheMiddleOfAPromptOrADialogEndsTheCommand)
{
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Point), [this] { window.close(); });
    // The close comes while the host waits inside the command, so the prompt has to give way and
    // the command has to end for run() to return at all.
    person.play(host);
    EXPECT_THAT(entities(), IsEmpty());

    // The same window and host are run a second time after they have ended, now closing while the
    // dialog is open.
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDWALL")); }).then(dialog(), [this] {
        window.close();
    });
    person.play(host);
    // The dialog must be gone with its command, and not stay behind as the window's topmost one.
    EXPECT_EQ(window.topmostDialog(), nullptr);
}

// The room that a text takes in its control, from the font alone.
int roomFor(const QWidget& widget)
{
    // Labels are measured as a single line, with no allowance for wrapping; labelFits() is the
    // check for those that wrap.
    if (const auto* const label = qobject_cast<const QLabel*>(&widget))
        return widget.fontMetrics().horizontalAdvance(label->text());
    const auto* const button = qobject_cast<const QAbstractButton*>(&widget);
    // Other widgets need no room by this measure, so a comparison with their width always holds.
    if (!button)
        return 0;
    // The ampersand marks the mnemonic and isn't drawn as a character, so it is taken out before
    // measuring: &OK takes the room of OK.
    const int text = widget.fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
    const bool isRadio = qobject_cast<const QRadioButton*>(&widget) != nullptr;
    // A push button gives the width of its text alone, without the frame or margins that the style
    // adds.
    if (!qobject_cast<const QCheckBox*>(&widget) && !isRadio)
        return text;
    const QStyle& style = *widget.style();
    // Check boxes and radio buttons have indicators of different widths in the style, and the gap
    // to the label differs as well, so each is asked for its own.
    const int indicator =
        style.pixelMetric(isRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &widget);
    // Without a text there is no gap to count either.
    if (text == 0)
        return indicator;
    // For example, a text of 40 pixels with an indicator of 16 and a gap of 6 needs 62.
    return text + indicator +
           style.pixelMetric(isRadio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                             &widget);
}

void expectTextsWhole(const QWidget& dialog)
{
    // Goes through children at every depth. Controls on a page that isn't shown are not visible
    // and are passed over, so a caller with tabs has to bring up each page in turn.
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            EXPECT_LE(roomFor(*widget), widget->width()) << widget->metaObject()->className();
        }
    }
}

// The wall's narrow offset box, and the version's icon, to which its template gives no size.
TEST_F(Window, DialogsShowTheirTextsWholeAndTheirIconsAtTheirSize)
{
    for (const char* command : {"VORNADDWALL", "VORNADDCOLUMN"}) {
        // The command is captured by value, since the loop has moved on when the step runs; both
        // rounds are queued before play() starts.
        person.then(prompt(Kind::Command), [this, command] { type(QString::fromLatin1(command)); })
            .then(dialog(), [this] {
                auto* const tabs = window.topmostDialog()->findChild<QTabBar*>();
                for (int page = 0; page < tabs->count(); ++page) {
                    // Changing the page shows its controls, which the check below needs, as it
                    // looks at visible ones only.
                    tabs->setCurrentIndex(page);
                    expectTextsWhole(*window.topmostDialog());
                }
                clickInDialog(IDCANCEL);
            });
    }
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNVERSION")); })
        .then(dialog(),
              [this] {
                  std::vector<QSize> pictures;
                  for (const QLabel* label : window.topmostDialog()->findChildren<QLabel*>()) {
                      // Text labels have a null pixmap, so what is left are pictures. The size of
                      // the label is taken, not that of the pixmap, because the label is what the
                      // template failed to give a size.
                      if (!label->pixmap().isNull())
                          pictures.push_back(label->size());
                  }
                  // Exactly one picture, 32 by 32.
                  EXPECT_THAT(pictures, ElementsAre(QSize(32, 32)));
                  clickInDialog(IDOK);
              })
        .then(prompt(Kind::Command), [this] { window.close(); });
    person.play(host);
}

TEST_F(Window, AnInputMethodWritesInTheCommandLineFromTheDrawing)
{
    person.then(prompt(Kind::Command), [this] {
        QInputMethodEvent composed;
        // A commit string is how an input method delivers finished text. It is no key press, so
        // the drawing has to pass it on to the command line separately from the keys.
        composed.setCommitString(QStringLiteral("壁"));
        QApplication::sendEvent(&window.drawingView(), &composed);
        EXPECT_EQ(window.commandLine().input().text(), QStringLiteral("壁"));
        window.commandLine().input().clear();
        window.close();
    });
    person.play(host);
}

// A file that is no drawing, then a folder that does not exist.
TEST_F(Window, AFailedOpenOrSaveSaysWhyAndKeepsTheDrawing)
{
    const std::string notADrawing = folder.path("notes.dxf");
    std::ofstream(notADrawing) << "not a drawing\n";
    const std::string nowhere = folder.path("missing/plan.dxf");
    // Returns a step, not a result. The path is copied into the inner function, because the
    // parameter is gone when the step runs.
    const auto choose = [](const std::string& path) {
        return [path] {
            auto* const files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            files->selectFile(QString::fromStdString(path));
            QMetaObject::invokeMethod(files, "accept");
        };
    };
    // The reason must be shown as an error with some text. The wording isn't compared, so the test
    // doesn't depend on it.
    const auto saysWhy = [] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_THAT(box->text().toStdString(), Not(IsEmpty()));
        answerQuestion(QMessageBox::Ok);
    };
    // Opening first asks about the unsaved wall. The answer No allows the drawing to be dropped,
    // yet the wall must still be there at the end: it may go only once the new file has really
    // been read.
    drawAWall({0, 0, 0}, {3000, 0, 0})
        .then(prompt(Kind::Command), [this] { key(Qt::Key_O, Qt::ControlModifier); })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); })
        .then(modal<QFileDialog>(), choose(notADrawing))
        .then(modal<QMessageBox>(), saysWhy)
        .then(atTheCommandPrompt(), [this] { key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); })
        .then(modal<QFileDialog>(), choose(nowhere))
        .then(modal<QMessageBox>(), saysWhy)
        .then(atTheCommandPrompt(),
              [this] {
                  EXPECT_THAT(lines(), IsSupersetOf(kWallOutline));
                  EXPECT_TRUE(host::hasUnsavedChanges());
                  window.close();
              })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// A line picked at the command prompt is drawn again over itself in the highlight's colour.
TEST_F(Window, APickedEntityIsHighlighted)
{
    add(Line{{0, 500}, {2000, 500}});
    // Counts along the one row of pixels on which the line lies, from its left end to its right.
    // The line is 2000 units long, so that is about 400 pixels.
    const auto highlightedPixels = [this] {
        const QImage shown = window.drawingView().grab().toImage();
        const QPoint from = pixelOf({0, 500, 0});
        const QPoint to = pixelOf({2000, 500, 0});
        int count = 0;
        // The comparison adds 1 for each pixel in the highlight's colour and 0 for the others.
        for (int x = from.x(); x <= to.x(); ++x)
            count += shown.pixelColor(x, from.y()) == window::kHighlight;
        return count;
    };
    person
        .then(prompt(Kind::Command),
              [&] {
                  EXPECT_EQ(highlightedPixels(), 0);
                  click({1000, 500, 0});
                  // More than a quarter of the line, about 100 pixels of 400, is asked for, as
                  // dashes leave gaps and their exact pattern is not the test's concern.
                  EXPECT_THAT(host::overlay().selected, SizeIs(1));
                  // The cross hairs lie along the line where it was picked, and under its highlight.
                  EXPECT_GT(highlightedPixels(), (pixelOf({2000, 500, 0}).x() - pixelOf({0, 500, 0}).x()) / 4);
                  // The mouse goes 1000 units up, which takes the horizontal hair off the line.
                  // What is counted next is then the highlight alone.
                  QTest::mouseMove(&window.drawingView(), pixelOf({1000, 1500, 0}));
                  // Dashed: a good part of the line, not all of it.
                  EXPECT_GT(highlightedPixels(), (pixelOf({2000, 500, 0}).x() - pixelOf({0, 500, 0}).x()) / 4);
                  // Escape at the command prompt drops the selection, and the very next picture
                  // must be without the highlight.
                  key(Qt::Key_Escape);
                  EXPECT_EQ(highlightedPixels(), 0);
                  window.close();
              })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// The lower left corner of all that the drawing holds.
AcGePoint3d lowestCorner()
{
    // Starts at the largest values so that the first box replaces them. In an empty drawing they
    // would be returned as they are, so a caller has to know that there is something in it.
    AcGePoint3d corner(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0);
    for (const AcDbObjectId id : entities()) {
        const Box box = extentsOf(id);
        corner.set(std::min(corner.x, box.left), std::min(corner.y, box.bottom), 0);
    }
    return corner;
}

// A new grid follows the cursor as a live image, without the drawing being drawn again, and lands where it is clicked.
TEST_F(Window, AGridIsDraggedToItsPlace)
{
    const AcGePoint3d place(2000, 1000, 0);
    std::vector<Line> atOrigin;
    // The grid needs a drawing that has been set up, so the set-up dialog is accepted first.
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNNEWDWG")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDTORI")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Point),
              [&] {
                  // At the prompt for the place, the grid's lines are already in the drawing, at
                  // the origin. They are kept here for the last step, which is why the vector
                  // lives outside the steps and is captured by reference.
                  atOrigin = lines();
                  ASSERT_THAT(atOrigin, Not(IsEmpty()));
                  const AcGePoint3d corner = lowestCorner();
                  // The count of full drawings is read before the mouse moves. If it is the same
                  // afterwards, the live image was laid over the picture and the drawing wasn't
                  // drawn again.
                  const int renders = window.drawingView().renders();
                  QTest::mouseMove(&window.drawingView(), pixelOf(place));
                  const AcDbEntity* const image = host::overlay().preview.entity;
                  ASSERT_NE(image, nullptr);
                  AcDbExtents shown;
                  image->getGeomExtents(shown);
                  // The image must have moved by the whole way from the origin to the mouse: its
                  // lower left corner is that of the grid plus (2000, 1000).
                  EXPECT_TRUE(shown.minPoint().isEqualTo(corner + place.asVector()));
                  EXPECT_EQ(window.drawingView().renders(), renders);
                  click(place);
              })
        .then(prompt(Kind::Command),
              [&] {
                  std::vector<Line> placed;
                  placed.reserve(atOrigin.size());
                  // The expected lines are those noted at the origin, each end moved by the place.
                  // They are compared as a complete set in any order, so a line left at the origin
                  // or drawn twice fails the test.
                  for (const Line& line : atOrigin)
                      placed.push_back(
                          {{line.from.x + place.x, line.from.y + place.y}, {line.to.x + place.x, line.to.y + place.y}});
                  EXPECT_THAT(lines(), UnorderedElementsAreArray(placed));
                  window.close();
              })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// The module's menus follow the window's own, and an item runs its command.
TEST_F(Window, TheModulesMenusAreInTheMenuBar)
{
    person.then(prompt(Kind::Command), [this] {
        QStringList titles;
        QAction* item = nullptr;
        // Looks through the direct items of each menu for the one that opens the wall dialog; a
        // match found earlier is kept when later items don't match.
        for (QAction* menu : window.menuBar()->actions()) {
            titles << menu->text();
            for (QAction* action : menu->menu()->actions())
                item = action->text() == QStringLiteral("壁...") ? action : item;
        }
        // Only the first three titles are compared: the window's own two and then the module's
        // first, which fixes their order.
        EXPECT_THAT(titles.mid(0, 3).join(QLatin1Char(' ')).toStdString(), StrEq("ファイル(&F) 編集(&E) 図面"));
        ASSERT_NE(item, nullptr);
        // Triggering the item must start its command just as typing it would; the steps queued
        // below wait for the dialog.
        item->trigger();
    });
    person.then(dialog(), [this] { clickInDialog(IDCANCEL); }).then(prompt(Kind::Command), [this] { window.close(); });
    person.play(host);
}

TEST_F(Window, SaysHowManyEntitiesItKeepsButCannotDraw)
{
    add(Line{{0, 0}, {1000, 0}});
    // Two entities of kinds that can't be drawn, beside one line that can. The line must not be
    // counted, so the expected number is 2 and not 3.
    add(std::make_unique<host::dxf::UnknownEntity>(L"WIPEOUT"));
    add(std::make_unique<host::dxf::UnknownEntity>(L"MESH"));
    person
        .then(prompt(Kind::Command),
              [this] {
                  // repaint() paints at once, while update() would wait for the event loop, so the
                  // count and the status bar can be read straight after it.
                  window.drawingView().repaint();
                  EXPECT_EQ(window.drawingView().undrawable(), 2);
                  QStringList shown;
                  for (const QLabel* label : window.statusBar()->findChildren<QLabel*>())
                      shown << label->text();
                  EXPECT_THAT(shown.join(QLatin1Char('|')).toStdString(), HasSubstr("表示できない図形 2 個"));
                  window.close();
              })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// Each wheel step zooms by a quarter and keeps the point under the cursor where it is; the middle button drags the
// view.
TEST_F(Window, TheWheelZoomsAtTheCursorAndTheMiddleButtonPans)
{
    person.then(prompt(Kind::Command), [this] {
        window::DrawingView& view = window.drawingView();
        const QPoint at = pixelOf({1000, 500, 0});
        // Both heights are worked out from the starting height before the loop runs. One step in
        // divides by 1.25; two steps out then multiply by 1.25 twice, which leaves 1.25 times the
        // start.
        for (const auto& [steps, height] :
             {std::pair{1, host::view().height / 1.25}, {-2, host::view().height * 1.25}}) {
            // Qt gives 120 for one notch of an ordinary wheel, so the steps are multiplied by it.
            QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, 120 * steps}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view, &wheel);
            EXPECT_NEAR(host::view().height, height, 1e-9);
            EXPECT_TRUE(view.pointAt(at).isEqualTo({1000, 500, 0}));
        }
        const double unitsPerPixel = host::view().unitsPerPixel();
        QTest::mousePress(&view, Qt::MiddleButton, {}, at);
        QTest::mouseMove(&view, at + QPoint(40, -30));
        QTest::mouseRelease(&view, Qt::MiddleButton, {}, at + QPoint(40, -30));
        // The picture moves with the mouse, 40 pixels right and 30 up, so the old spot shows what
        // lay left of and below it. After the zooms a pixel is 5 * 1.25 = 6.25 units, which gives
        // (750, 312.5).
        const AcGePoint3d moved(1000 - 40 * unitsPerPixel, 500 - 30 * unitsPerPixel, 0);
        EXPECT_TRUE(view.pointAt(at).isEqualTo(moved));
        window.close();
    });
    person.play(host);
}

// Whether the pixel's colour is at it, or beside it, in the other picture.
bool isNear(const QImage& picture, int x, int y, QRgb colour)
{
    // Looks at the pixel and its eight neighbours for exactly this colour. Each place is tested
    // against the picture's rectangle first, because reading a pixel outside an image isn't valid;
    // at an edge fewer neighbours count.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (picture.rect().contains(x + dx, y + dy) && picture.pixel(x + dx, y + dy) == colour)
                return true;
        }
    }
    return false;
}

// While the middle button pans, the picture is moved and only what comes into sight is drawn: lines, thick ones too,
// circles and texts, reaching in from every side, each within a pixel of where drawing it all again puts it. The
// release draws it all again.
TEST_F(Window, APannedPictureIsTheWholeDrawingDrawnAgain)
{
    // A fixed seed gives the same drawing in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The places reach far beyond the view, so that lines cross its edges from all sides and
    // panning brings new pieces into sight.
    std::uniform_real_distribution<double> place(-2000, 8000);
    std::uniform_real_distribution<double> length(-600, 600);
    for (int count = 0; count < 400; ++count) {
        const AcGePoint3d from(place(random), place(random), 0);
        const AcDbObjectId id = add(Line{{from.x, from.y}, {from.x + length(random), from.y + length(random)}});
        // Every tenth line, 40 of the 400, is thick. A thick line can reach into a newly shown
        // strip while its axis is still outside, which thin ones can't test.
        if (count % 10 == 0)
            host::Opened<AcDbEntity>(id, AcDb::kForWrite)->setLineWeight(AcDb::kLnWt211);
    }
    for (int count = 0; count < 20; ++count)
        add(Circle{{place(random), place(random)}, std::abs(length(random))});
    add(Text{"壁と柱", {500, 500}, 200});
    person.then(prompt(Kind::Command), [this] {
        window::DrawingView& view = window.drawingView();
        const QPoint at(view.width() / 2, view.height() / 2);
        // Brings the picture up to date before counting, so that a drawing still due isn't blamed
        // on the pan.
        view.repaint();
        const int renders = view.renders();
        QTest::mousePress(&view, Qt::MiddleButton, {}, at);
        QPoint mouse = at;
        // The steps go right, down, left and up, and down again, so strips come into sight on all
        // four sides. Repainting after each one makes every strip be drawn by itself; otherwise
        // several moves could be merged into one.
        for (const QPoint step : {QPoint(15, 0), QPoint(0, 12), QPoint(-40, -7), QPoint(3, 31)}) {
            mouse += step;
            QTest::mouseMove(&view, mouse);
            view.repaint();
        }
        EXPECT_EQ(view.renders(), renders) << "a step of the pan drew everything again";
        const QImage panned = view.grab().toImage();
        // With the button still down, the view is made to draw everything at its present place, as
        // the picture to compare with.
        view.invalidate();
        const QImage drawn = view.grab().toImage();
        ASSERT_EQ(panned.size(), drawn.size());
        int astray = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // Compared both ways: the first half finds pixels that the panned picture has and
                // the full drawing lacks, the second finds those that the pan left out. One way
                // alone would miss half of the errors.
                astray += !isNear(drawn, x, y, panned.pixel(x, y)) || !isNear(panned, x, y, drawn.pixel(x, y));
            }
        }
        EXPECT_EQ(astray, 0);
        QTest::mouseRelease(&view, Qt::MiddleButton, {}, mouse);
        view.repaint();
        // One full drawing for the invalidate() above and one for the release. The steps of the
        // pan must have added none.
        EXPECT_EQ(view.renders(), renders + 2);
        window.close();
    });
    // The lines, circles and text were added unsaved, so closing asks.
    person.then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// Enter, a space and the right button at the command prompt run the last command again.
TEST_F(Window, TheLastCommandRunsAgain)
{
    int versions = 0;
    const auto seeVersion = [&, this] {
        ++versions;
        clickInDialog(IDOK);
    };
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNVERSION")); })
        .then(dialog(), seeVersion)
        .then(prompt(Kind::Command), [this] { QTest::keyClick(&window.commandLine().input(), Qt::Key_Return); })
        .then(dialog(), seeVersion)
        .then(prompt(Kind::Command), [this] { key(Qt::Key_Space); })
        .then(dialog(), seeVersion)
        .then(prompt(Kind::Command), [this] { click({}, Qt::RightButton); })
        .then(dialog(), seeVersion)
        .then(prompt(Kind::Command), [this] { window.close(); });
    person.play(host);
    // One for the typed command and one for each of the three repeats.
    EXPECT_EQ(versions, 4);
}

// Where the desktop's opener is missing, or fails for want of a browser, the help's path is given in a message box.
TEST_F(Window, HelpThatCannotBeShownGivesItsPath)
{
    const QByteArray path = qgetenv("PATH");
    // Two rounds: no opener at all, and one that starts but ends with a failing exit status. Both
    // must lead to the same message.
    for (const std::optional<std::string>& opener :
         {std::optional<std::string>(), std::optional<std::string>("#!/bin/sh\nexit 3\n")}) {
        const std::string folderOfOpener = folder.path(opener ? "failing" : "none");
        std::filesystem::create_directories(folderOfOpener);
        if (opener) {
            writeFile(folderOfOpener + "/xdg-open", *opener);
            // Without the permission to execute, the script couldn't be started, and the second
            // round would test the same thing as the first.
            chmod((folderOfOpener + "/xdg-open").c_str(), 0755);
        }
        // The search path holds nothing but this folder, so an opener installed on the machine
        // isn't found and no browser comes up during the tests.
        qputenv("PATH", QByteArray::fromStdString(folderOfOpener));
        person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNHELP")); })
            .then(modal<QMessageBox>(),
                  [] {
                      auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                      EXPECT_THAT(box->text().toStdString(), EndsWith("/HELP/Quorvin.html"));
                      answerQuestion(QMessageBox::Ok);
                  })
            .then(atTheCommandPrompt(), [this] { window.close(); });
        person.play(host);
    }
    // The environment belongs to the whole process, so the path is put back for the tests that
    // follow.
    qputenv("PATH", path);
}

// A script played in the window, then what the person meets: a question about saving that the script left to QUIT,
// or what could not be opened or written, with the window still there.
TEST_F(Window, AScriptEndsAsTheArgumentsAndItsLastStepSay)
{
    // One way for a script to end, with what the person then sees and the status that begin() must
    // report.
    struct Row {
        std::string name;
        std::string ending;                 ///< of the script, which draws a wall first
        std::optional<std::string> drawing; ///< relative to the folder
        std::optional<std::string> out;     ///< relative to the folder
        std::string question;               ///< what the message box says, in part; empty for none
        bool staysOpen;
        startup::ExitStatus status;
    };
    const std::string missing = "missing/plan.dxf";
    // The first two rows differ in who answers: in the second, the script's own line :no takes the
    // question, so the person must not see a box. In the last three the script doesn't quit, and a
    // file that can't be used leaves the window open.
    const Row rows[] = {
        {"quit asks the person", "QUIT\n", {}, {}, "変更を保存しますか", false, startup::ExitStatus::Success},
        {"quit answered by the script", "QUIT\n:no\n", {}, {}, "", false, startup::ExitStatus::Success},
        {"out cannot be written", "", {}, missing, missing, true, startup::ExitStatus::FileError},
        {"out names a folder", "", {}, "plan.dxf/", "フォルダーを指しています", true, startup::ExitStatus::FileError},
        {"drawing cannot be opened", "", missing, {}, missing, true, startup::ExitStatus::FileError},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one window and host, so each starts from an empty drawing.
        host.newDrawing();
        // The script draws the wall of kWallOutline: the dialog is accepted, two points are given,
        // and the empty line ends the command before the row's ending is played.
        writeFile(folder.path("wall.scr"), "VORNADDWALL\n:ok\n0,0\n3000,0\n\n" + row.ending);
        startup::Arguments arguments;
        arguments.script = host::fromUtf8(folder.path("wall.scr"));
        if (row.drawing)
            arguments.drawing = host::fromUtf8(folder.path(*row.drawing));
        if (row.out)
            arguments.out = host::fromUtf8(folder.path(*row.out));
        if (!row.question.empty()) {
            person.then(modal<QMessageBox>(), [&row] {
                auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                EXPECT_THAT(box->text().toStdString(), HasSubstr(row.question));
                // Serves both kinds of box: the question about saving has a No button, while a
                // message about a file has none and is closed with OK.
                answerQuestion(box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
            });
        }
        if (row.staysOpen) {
            person.then(atTheCommandPrompt(), [this, &row] {
                // When the drawing can't be opened, the script must not be played on some other
                // drawing, so there is no wall. In the other rows it was drawn before the output
                // failed.
                if (row.drawing)
                    EXPECT_THAT(lines(), IsEmpty());
                else
                    EXPECT_THAT(lines(), IsSupersetOf(kWallOutline));
                // The answer is queued only if a question is to come, since a step without its box
                // would be left over.
                if (host::hasUnsavedChanges())
                    person.then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
                window.close();
            });
        }
        window::Begun begun;
        person.play([&] {
            begun = window::begin(host, window, arguments);
            // After a script that has quit there is nothing more to run. Otherwise the window goes
            // on with the person, who answers and closes it.
            if (!begun.hasQuit)
                host.run();
        });
        EXPECT_EQ(begun.status, row.status);
        // In this table the host has quit within begin() exactly when the person is shown nothing:
        // that is the row whose script answers its own question.
        EXPECT_EQ(begun.hasQuit, row.question.empty());
    }
}

// A new drawing is offered under its name in the documents folder; an opened one under its own name, in its folder.
TEST_F(Window, SaveAsStartsWithTheDrawingsNameInItsFolder)
{
    const QByteArray home = qgetenv("HOME");
    // The home folder is moved into the test's own folder, so that the documents folder is a known
    // one and the person's real one isn't touched.
    qputenv("HOME", QByteArray::fromStdString(folder.path("home")));
    std::filesystem::create_directories(folder.path("home/Documents"));
    std::filesystem::create_directories(folder.path("plans"));
    // Makes a file to open in the second round. Writing it this way must not give the current
    // drawing its name: the first round still expects the name of a new drawing.
    host.writeDrawing(host::fromUtf8(folder.path("plans/plan.dxf")));
    // An empty first entry leaves the new drawing as it is; the second opens the file. The folder
    // and the name expected in the save dialog follow.
    for (const auto& [opened, expectedFolder, expectedName] :
         {std::tuple<std::string, std::string, std::string>{"", folder.path("home/Documents"), "図面1.dxf"},
          {folder.path("plans/plan.dxf"), folder.path("plans"), "plan.dxf"}}) {
        if (!opened.empty())
            host.openDrawing(host::fromUtf8(opened));
        person.then(prompt(Kind::Command), [this] { key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); })
            .then(modal<QFileDialog>(),
                  [&] {
                      auto* const files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                      EXPECT_THAT(window.windowTitle().toStdString(), StartsWith(expectedName + " "));
                      EXPECT_EQ(files->directory().absolutePath().toStdString(), expectedFolder);
                      // The next line takes the first of the selected files, so there has to be
                      // one.
                      ASSERT_THAT(files->selectedFiles(), SizeIs(1));
                      EXPECT_EQ(QFileInfo(files->selectedFiles().first()).fileName().toStdString(), expectedName);
                      // The dialog is refused, so nothing is written and the drawing keeps its
                      // name and folder.
                      QMetaObject::invokeMethod(files, "reject");
                  })
            .then(atTheCommandPrompt(), [this] { window.close(); });
        person.play(host);
    }
    qputenv("HOME", home);
}

// The set-up's lists show the A sizes and the common scales whole, so that A3 at 1/100 is chosen without a scroll.
TEST_F(Window, TheSetUpListsShowTheCommonChoicesAtOnce)
{
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNNEWDWG")); })
        .then(dialog(),
              [this] {
                  for (const auto& [id, wanted] :
                       {std::pair{IDC_DRAWSET_PAPERS, std::vector<QString>{"A0", "A1", "A2", "A3", "A4"}},
                        {IDC_DRAWSET_SCALES, {"1/100", "1/200"}}}) {
                      const auto* const list = qobject_cast<const QListWidget*>(window.topmostDialog()->widgetOf(id));
                      ASSERT_NE(list, nullptr);
                      for (const QString& text : wanted) {
                          // An exact match is needed, as a search for part of a text would find
                          // 1/100 in 1/1000 as well.
                          const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
                          ASSERT_THAT(items, SizeIs(1)) << text.toStdString();
                          // The item's rectangle is in the viewport's coordinates. If it lies
                          // wholly inside, the row can be seen without scrolling; a row cut off at
                          // the lower edge fails.
                          EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(items.first())))
                              << text.toStdString();
                      }
                  }
                  window.topmostDialog()->reject();
              })
        .then(atTheCommandPrompt(), [this] { window.close(); });
    person.play(host);
}

// Whether a label's text fits it, wrapped as the label wraps it.
bool labelFits(const QLabel& label)
{
    const int flags = (label.wordWrap() ? Qt::TextWordWrap : 0) | static_cast<int>(label.alignment());
    // The text is laid out at the label's width with practically no limit to its height, so the
    // result shows how many lines it really takes.
    const QRect needed =
        label.fontMetrics().boundingRect(QRect(0, 0, label.width(), QWIDGETSIZE_MAX), flags, label.text());
    // The width is tested too, because wrapping breaks between words: a single word longer than
    // the label still sticks out.
    return needed.width() <= label.width() && needed.height() <= label.height();
}

int shownRoomOf(const QComboBox& combo)
{
    // The style is asked for the part of the box in which the text is shown, which leaves out the
    // arrow and the frame. initFrom() copies the size and the state that all widgets have; whether
    // the box is editable is particular to it and has to be set separately.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

// What a person must be able to read in a dialog: every text whole, each control inside the frame that it starts in,
// lists of whole rows with their choice in sight, and check boxes in a row each nearer its own label than the next.
void expectReadable(const QWidget& dialog)
{
    // A label's own gap to its box is a few pixels; to the next box it must be clearly more.
    constexpr int kLeastGapToTheNext = 6;
    // Check boxes and radio buttons are gathered in the first pass and compared in pairs after it,
    // since the gap concerns two of them at a time.
    std::vector<const QAbstractButton*> checks;
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const std::string what = widget->metaObject()->className() + std::string(" ") +
                                 widget->property("text").toString().toStdString() + " in " +
                                 dialog.windowTitle().toStdString();
        // A label with a picture has no text to fit and is left out. Buttons inside a tab bar,
        // such as its scroll arrows, are left out as well.
        if (const auto* const label = qobject_cast<const QLabel*>(widget); label && label->pixmap().isNull()) {
            EXPECT_TRUE(labelFits(*label)) << what << ": " << label->text().toStdString();
        } else if (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QTabBar*>(widget->parent())) {
            EXPECT_LE(roomFor(*widget), widget->width()) << what;
        }
        if (const auto* const combo = qobject_cast<const QComboBox*>(widget)) {
            // A combo box shows its current choice only, so only that has to fit beside the arrow.
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->currentText()), shownRoomOf(*combo))
                << what << ": " << combo->currentText().toStdString();
        }
        if (const auto* const list = qobject_cast<const QListWidget*>(widget); list && list->count() > 0) {
            // What is left inside the frame must be a whole number of rows. With a frame of 1 and
            // rows of 17, a height of 104 leaves 102, six rows; 110 would show part of a seventh.
            // An empty list has no row to measure and is passed over.
            EXPECT_EQ((list->height() - 2 * list->frameWidth()) % list->sizeHintForRow(0), 0) << what;
            for (const QListWidgetItem* item : list->selectedItems())
                EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(item))) << what;
        }
        if (const auto* const group = qobject_cast<const QGroupBox*>(widget)) {
            // In these dialogs a frame and the controls in it can be siblings, so the frame's
            // parent is searched and both geometries are in the same coordinates.
            for (const QWidget* inside : group->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A control belongs to the frame if its upper left corner is inside; then the rest
                // of it must be inside as well.
                if (inside != group && inside->isVisible() &&
                    group->geometry().contains(inside->geometry().topLeft())) {
                    EXPECT_TRUE(group->geometry().contains(inside->geometry())) << what;
                }
            }
        }
        if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
            checks.push_back(static_cast<const QAbstractButton*>(widget));
    }
    for (const QAbstractButton* left : checks) {
        for (const QAbstractButton* right : checks) {
            const QRect a = left->geometry();
            const QRect b = right->geometry();
            // Keeps pairs with the same parent at the same height, where the right one starts
            // after the left one's start and no later than just past its end. right() + 1 is the
            // first column beyond the left one. Pairs further apart have room enough, and one
            // without a text has no label to be confused with.
            if (left->parent() != right->parent() || a.y() != b.y() || b.x() <= a.x() || b.x() > a.right() + 1 ||
                right->text().isEmpty())
                continue;
            // Measured from the end of the left one's text, not of its control. With the left at
            // 10 needing 50 pixels, the right may start at 66 but not at 65.
            EXPECT_GE(b.x() - (a.x() + roomFor(*left)), kLeastGapToTheNext)
                << left->text().toStdString() << " and " << right->text().toStdString() << " in "
                << dialog.windowTitle().toStdString();
        }
    }
}

// Every dialog that a command opens at once, on every page, in a drawing that has been set up.
TEST_F(Window, EveryCommandsDialogIsReadable)
{
    // The template and the set-up come first, because the other commands are to find a drawing
    // that has been set up.
    std::vector<QString> commands = {QStringLiteral("VORNOPENTEMPLATE"), QStringLiteral("VORNNEWDWG")};
    for (const std::wstring& name : host::commandStack().names()) {
        // The template has already been listed, and the help shows its pages outside the window,
        // not in a dialog of its own.
        if (name.starts_with(L"VORN") && name != L"VORNHELP" && name != L"VORNOPENTEMPLATE")
            commands.push_back(QString::fromStdWString(name));
    }
    std::size_t next = 0;
    QString current;
    std::set<QString> withDialogs;
    bool choseLayer = false;
    QTimer timer;
    timer.setInterval(2);
    // The person's queue can't serve here, as it isn't known beforehand which commands open a
    // dialog. This timer reacts to whatever is open instead, and the queue stays empty until the
    // end. The patience of play() still covers the whole round.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* const open = QApplication::activeModalWidget();
        // A message would hold up the round, so it is answered with its first button, whatever it
        // says.
        if (auto* const box = qobject_cast<QMessageBox*>(open))
            return box->buttons().first()->click();
        if (auto* const files = qobject_cast<QFileDialog*>(open))
            return files->reject();
        if (window::DialogView* const shown = window.topmostDialog(); shown && shown->isVisible()) {
            auto* const tabs = shown->findChild<QTabBar*>();
            // A dialog without tabs counts as one page.
            for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
                if (tabs)
                    tabs->setCurrentIndex(page);
                expectReadable(*shown);
            }
            withDialogs.insert(current);
            // The set-up has to be accepted to take effect. All other dialogs are refused, so that
            // the drawing stays as the set-up left it and no command goes on to draw.
            return current == QStringLiteral("VORNNEWDWG") ? shown->accept() : shown->reject();
        }
        if (!window.isWaiting())
            return;
        if (window.prompt().kind != Kind::Command) {
            // The layer tools choose a layer from a dialog at their keyword.
            if (window.prompt().text.find(L"画層(G)") != std::wstring::npos && !choseLayer) {
                // The keyword is given once for each command. When the same prompt returns after
                // the layer dialog was refused, the flag lets Escape end the command, which would
                // otherwise go round for ever.
                choseLayer = true;
                return type(QStringLiteral("G"));
            }
            return key(Qt::Key_Escape);
        }
        if (next == commands.size()) {
            // Stopped before the window is closed: this timer would answer the question about
            // saving with its first button, while the step queued next says No.
            timer.stop();
            if (host::hasUnsavedChanges())
                person.then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
            window.close();
            return;
        }
        current = commands[next++];
        choseLayer = false;
        type(current);
    });
    timer.start();
    person.play(host);
    // Guards against a round that passes because it saw nothing. It counts commands that showed a
    // dialog, not the dialogs themselves, since one command can open several.
    EXPECT_GE(withDialogs.size(), 30u);
}

// The fitting dialog holds the current kind's button down, and the picture shows which.
TEST_F(Window, TheFittingKindsButtonIsShownHeldDown)
{
    const int kinds[] = {IDC_CHILDTATEGU_SINGLE,  IDC_CHILDTATEGU_DOUBLE, IDC_CHILDTATEGU_UNEQUAL,
                         IDC_CHILDTATEGU_SLIDING, IDC_CHILDTATEGU_FIXED,  IDC_CHILDTATEGU_OPENING};
    const auto held = [&, this] {
        std::vector<int> shownHeld;
        for (const int kind : kinds) {
            QWidget* const button = window.topmostDialog()->widgetOf(kind);
            const QImage picture = button->grab().toImage();
            // Looks at the pixel at the left edge, halfway down, where the frame of a button held
            // down has the highlight's colour.
            if (picture.pixelColor(0, picture.height() / 2) == button->palette().color(QPalette::Highlight))
                shownHeld.push_back(kind);
        }
        return shownHeld;
    };
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNNEWDWG")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDTATEGU")); })
        .then(dialog(),
              [&, this] {
                  EXPECT_THAT(held(), ElementsAre(IDC_CHILDTATEGU_SINGLE));
                  clickInDialog(IDC_CHILDTATEGU_UNEQUAL);
                  // Compared as a whole list, so the button held before must have come up again:
                  // exactly one is down at a time.
                  EXPECT_THAT(held(), ElementsAre(IDC_CHILDTATEGU_UNEQUAL));
                  clickInDialog(IDCANCEL);
              })
        .then(prompt(Kind::Command), [this] { window.close(); })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

} // namespace

// Keys that reach the question whether to save: those already on their way when it is shown, typed at it as letters,
// or with Alt. Only Enter, ESC and Alt with a button's letter answer it; Enter saves.
TEST_F(Window, TheSaveQuestionTakesOnlyTheKeysMeantForIt)
{
    // A key with the modifiers held while it is typed.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    // Says when each group of keys reaches the question and what must come of it: whether the file
    // is written, and whether the command goes on to offer a file to open.
    struct Row {
        std::string name;
        std::vector<Key> before; ///< reach the question as it is shown
        std::vector<Key> after;  ///< typed at it once it is seen
        std::vector<Key> later;  ///< once a mnemonic's click would have come
        bool saves;
        bool dropsTheDrawing;
    };
    // In the first row the early keys must do nothing and Escape then cancels, so neither happens.
    // In the second, Enter saves and goes on. In the third, Alt with N goes on without saving.
    const Row rows[] = {
        {"keys on their way",
         {{Qt::Key_N}, {Qt::Key_Return}, {Qt::Key_N, Qt::AltModifier}},
         {},
         {{Qt::Key_Escape}},
         false,
         false},
        {"plain letters, then Enter", {}, {{Qt::Key_N}, {Qt::Key_Y}}, {{Qt::Key_Return}}, true, true},
        {"Alt with the letter", {}, {{Qt::Key_N, Qt::AltModifier}}, {}, false, true},
    };
    const std::string path = folder.path("plan.dxf");
    // Keys posted as the box is made ready to show reach it as keys typed a moment before it came would.
    QWidget* question = nullptr;
    // Points to the keys of the current row. The filter is installed once for all rows and reads
    // them through this pointer.
    const std::vector<Key>* before = nullptr;
    // Needs neither signals nor slots, only the virtual eventFilter(), so it can be a local class.
    struct Watch : QObject {
        std::function<void(QObject*)> polished;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Qt tells the parent that a child has been polished just before the child is first
            // shown, which is the moment wanted here. Returning false lets the event go on as
            // usual.
            if (event->type() == QEvent::ChildPolished)
                polished(static_cast<QChildEvent*>(event)->child());
            return false;
        }
    } watch;
    watch.polished = [&](QObject* child) {
        auto* const box = qobject_cast<QMessageBox*>(child);
        // Other children of the window are passed over, and the same box isn't given its keys
        // twice.
        if (!box || box == question)
            return;
        question = box;
        for (const Key& key : *before) {
            const QString text = key.key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("n");
            // Posted, so that they are delivered once the event loop runs again, as keys waiting
            // from earlier are.
            QApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key.key, key.modifiers, text));
            QApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key.key, key.modifiers, text));
        }
    };
    window.installEventFilter(&watch);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.newDrawing();
        // The drawing is written and opened again so that it has a file: saving can then go there
        // without asking for a name. The line added afterwards is the unsaved change that brings
        // up the question.
        host.writeDrawing(host::fromUtf8(path));
        host.openDrawing(host::fromUtf8(path));
        add(Line{{0, 0}, {1000, 0}});
        // Reset for each row, because a new box may be given the address of the last one and would
        // then be taken for it.
        question = nullptr;
        before = &row.before;
        bool offeredAFile = false;
        const auto typeAtTheQuestion = [](const std::vector<Key>& keys) {
            QWidget* const box = QApplication::activeModalWidget();
            box->activateWindow(); // for the buttons' mnemonics
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            // Through the window system, as a person's keys come, so that Alt reaches the mnemonics.
            for (const Key& key : keys)
                QTest::keyClick(box->windowHandle(), key.key, key.modifiers);
        };
        QElapsedTimer sinceTyped;
        person.then(prompt(Kind::Command), [this] { type(QStringLiteral("OPEN")); }).then(modal<QMessageBox>(), [&] {
            typeAtTheQuestion(row.after);
            sinceTyped.start();
        });
        if (!row.later.empty()) {
            constexpr qint64 kLongerThanAClicksAnimation = 400; // milliseconds
            // By now a click started by an earlier key would have taken effect, so finding the box
            // still open shows that those keys did nothing. The second pair of parentheses calls
            // the condition that modal() returns.
            person.then([&] { return sinceTyped.elapsed() > kLongerThanAClicksAnimation && modal<QMessageBox>()(); },
                        [&] { typeAtTheQuestion(row.later); });
        }
        if (row.dropsTheDrawing) {
            person.then(modal<QFileDialog>(), [&] {
                offeredAFile = true;
                // The file dialog is only noted and then refused, so the drawing stays open and
                // can be examined at the prompt.
                QMetaObject::invokeMethod(QApplication::activeModalWidget(), "reject");
            });
        }
        person.then(atTheCommandPrompt(), [&] {
            EXPECT_EQ(host::hasUnsavedChanges(), !row.saves);
            EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {1000, 0}}));
            // An empty drawing has no changes to ask about, so the close goes through whatever the
            // row did.
            host.newDrawing();
            window.close();
        });
        person.play(host);
        EXPECT_EQ(offeredAFile, row.dropsTheDrawing);
        host.openDrawing(host::fromUtf8(path));
        // Read back from the file: the line is in it only if the question really saved.
        EXPECT_THAT(lines(), SizeIs(row.saves ? 1 : 0));
    }
    window.removeEventFilter(&watch);
}

// The README's grid on A3 at 1/100, far from the origin: every pixel within 2 of a crossing of grid lines snaps to the
// crossing, though the grid dimensions' extension lines end 100 mm, here 3 pixels, from the outer ones.
TEST_F(Window, APickNearAGridCrossingTakesTheCrossing)
{
    // An origin with fractions, so that the crossings don't fall on whole units or whole pixels by
    // luck.
    const AcGePoint3d origin(10677.439024390244, 4321.25, 0);
    // The running sums of the spans that the script sets: 3640, then 1820 more to 5460, then 3640
    // more to 9100. Upwards it is 3640 twice. Together that makes 4 * 3 = 12 crossings.
    const double across[] = {0, 3640, 5460, 9100};
    const double up[] = {0, 3640, 7280};
    writeFile(folder.path("grid.scr"), "VORNOPENTEMPLATE\nVORNNEWDWG\n:select 104 A3\n:click 222\n:ok\n"
                                       "VORNADDTORI\n:set 198 3640,1820,3640\n:set 208 3640*2\n:ok\n"
                                       "10677.439024390244,4321.25\n");
    startup::Arguments arguments;
    arguments.script = host::fromUtf8(folder.path("grid.scr"));
    // All three snaps are on at once, so the ends and middles of nearby lines compete with the
    // crossing for the same pixels.
    host::setIntegerVariable(L"OSMODE", host::kEndSnap | host::kMiddleSnap | host::kIntersectionSnap);
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("VORNADDCOLUMN")); })
        .then(dialog(), [this] { clickInDialog(IDOK); })
        .then(prompt(Kind::Point), [&, this] {
            // As on a screen where the extension lines end 3 pixels from the crossings.
            host::View& view = host::view();
            // Makes a pixel 100 / 3 units, about 33.3, so the gap of 100 is 3 pixels wide. The
            // ends of the extension lines are then within reach of a mouse that is 2 pixels from
            // the crossing.
            view.height = view.pixelsHigh * 100 / 3.0;
            view.centre = origin + AcGeVector3d(across[3] / 2, up[2] / 2, 0);
            window.drawingView().invalidate();
            for (const double x : across) {
                for (const double y : up) {
                    const AcGePoint3d crossing = origin + AcGeVector3d(x, y, 0);
                    const AcGePoint2d at = host::view().toPixel(crossing);
                    for (int dy = -2; dy <= 2; ++dy) {
                        for (int dx = -2; dx <= 2; ++dx) {
                            const QPoint mouse(qRound(at.x) + dx, qRound(at.y) + dy);
                            // The 25 pixels around the rounded place are tried, but the distance
                            // is taken from the exact one, so the corners of the square and some
                            // others fall away.
                            if (std::hypot(mouse.x() - at.x, mouse.y() - at.y) > 2)
                                continue;
                            QTest::mouseMove(&window.drawingView(), mouse);
                            EXPECT_LT(host::cursor().distanceTo(crossing), 1e-6)
                                << x << "," << y << " from " << dx << "," << dy << ": " << host::cursor().x << ","
                                << host::cursor().y;
                        }
                    }
                }
            }
            key(Qt::Key_Escape);
        });
    closeWithoutSaving();
    window::Begun begun;
    person.play([&] {
        // Plays the script that makes the grid. It doesn't quit, so the host goes on and the
        // queued steps find the grid in place.
        begun = window::begin(host, window, arguments);
        if (!begun.hasQuit)
            host.run();
    });
}

// A snap grid as the variables give it, worked out on its own: the two steps as vectors, and the point solved for.
struct SnapGrid {
    AcGePoint3d base;
    double angle;
    double unitX;
    double unitY;

    void set() const
    {
        host::setPointVariable(L"SNAPBASE", base);
        host::setRealVariable(L"SNAPANG", angle);
        host::setPointVariable(L"SNAPUNIT", {unitX, unitY, 0});
    }
    AcGeVector3d stepX() const { return AcGeVector3d(std::cos(angle), std::sin(angle), 0) * unitX; }
    // The x direction turned a quarter to the left, so the two steps are at right angles whatever
    // the angle.
    AcGeVector3d stepY() const { return AcGeVector3d(-std::sin(angle), std::cos(angle), 0) * unitY; }
    // The steps may be fractions, which gives points between those of the grid.
    AcGePoint3d at(double i, double j) const { return base + stepX() * i + stepY() * j; }
    // Of the four points of the cell that holds the point, the nearest.
    AcGePoint3d nearest(const AcGePoint3d& point) const
    {
        const AcGeVector3d offset = point - base;
        const AcGeVector3d x = stepX(), y = stepY();
        // Solves offset = i * x + j * y for i and j. As the steps are at right angles, the
        // determinant is unitX * unitY, so neither unit may be 0.
        const double determinant = x.x * y.y - x.y * y.x;
        const double i = (offset.x * y.y - offset.y * y.x) / determinant;
        const double j = (x.x * offset.y - x.y * offset.x) / determinant;
        AcGePoint3d best = at(std::floor(i), std::floor(j));
        // With steps of 100 and an offset of (330, -180), i is 3.3 and j is -1.8. The candidates
        // are 3 and 4 with -2 and -1, and (3, -2) is nearest. A whole number gives the same floor
        // and ceiling, and the point is just tried twice.
        for (const double ii : {std::floor(i), std::ceil(i)}) {
            for (const double jj : {std::floor(j), std::ceil(j)}) {
                if (at(ii, jj).distanceTo(point) < best.distanceTo(point))
                    best = at(ii, jj);
            }
        }
        return best;
    }
};

QString statusText(const window::Window& window)
{
    QStringList shown;
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>())
        shown << label->text();
    // The separator keeps the texts apart, so that a search can't match across two labels.
    return shown.join(QLatin1Char('|'));
}

// With F9 the mouse and its clicks keep to the snap grid, turned and far from the origin; an object snap comes first,
// orthogonal mode has the last word, and a typed point is taken as it is.
TEST_F(Window, PickedPointsKeepToTheSnapGrid)
{
    std::mt19937 random(27);
    std::uniform_real_distribution<double> far(-5e6, 5e6);
    std::uniform_real_distribution<double> turn(-M_PI / 2, M_PI / 2);
    std::uniform_real_distribution<double> unit(20, 400);
    std::uniform_int_distribution<int> pixelX(0, 1000), pixelY(0, 500);
    // A grid that isn't turned, with its base at (1000003, -1999993), so that its points differ
    // from the multiples of 100.
    const SnapGrid plain{{1e6 + 3, -2e6 + 7, 0}, 0, 100, 100};
    AcGePoint3d firstPoint;
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("LINE")); })
        .then(prompt(Kind::Point),
              [&, this] {
                  key(Qt::Key_F9);
                  EXPECT_THAT(statusText(window).toStdString(), HasSubstr("グリッド スナップ ON"));
                  window::DrawingView& view = window.drawingView();
                  for (int lattice = 0; lattice < 30; ++lattice) {
                      // Values in braces are evaluated from left to right, so the random numbers
                      // fall to the same fields in each run.
                      const SnapGrid grid{{far(random), far(random), 0}, turn(random), unit(random), unit(random)};
                      grid.set();
                      // Moves the centre up to 5000 units from the base along each axis, so that
                      // the mouse is some cells away from the base and not always beside it.
                      host::view().centre = grid.base + AcGeVector3d(far(random), far(random), 0) * 1e-3;
                      for (int pick = 0; pick < 10; ++pick) {
                          const QPoint mouse(pixelX(random), pixelY(random));
                          QTest::mouseMove(&view, mouse);
                          // Worked out from the point under the whole pixel, as that is what the
                          // program is given.
                          const AcGePoint3d expected = grid.nearest(view.pointAt(mouse));
                          EXPECT_LT(host::cursor().distanceTo(expected), 1e-6) << lattice << " at " << pick;
                      }
                  }
                  plain.set();
                  host::view().centre = plain.base;
                  // The place is rounded to a pixel first, and the expected point is then found
                  // from that pixel: steps 3 and -2 of the grid.
                  const QPoint mouse(pixelOf(plain.at(3.3, -1.8)));
                  firstPoint = plain.nearest(view.pointAt(mouse));
                  QTest::mouseClick(&view, Qt::LeftButton, {}, mouse);
              })
        .then(prompt(Kind::Point),
              [&, this] {
                  window::DrawingView& view = window.drawingView();
                  // Starts at 10.37 and 0.41 steps, which is between the points of the grid. The
                  // cursor can get there only if the end of the line is preferred to the grid.
                  add(Line{plain.at(10.37, 0.41), plain.at(12, 5)});
                  host::setIntegerVariable(L"OSMODE", host::kEndSnap);
                  QTest::mouseMove(&view, pixelOf(plain.at(10.37, 0.41)) + QPoint(1, 1));
                  EXPECT_LT(host::cursor().distanceTo(plain.at(10.37, 0.41)), 1e-6) << "the end comes first";
                  // Off again, so that the rest of the step depends on the grid and the orthogonal
                  // mode alone.
                  host::setIntegerVariable(L"OSMODE", 0);
                  key(Qt::Key_F8);
                  // The nearest grid point to (740, 180) from the first one is (700, 200).
                  // Orthogonal mode then flattens it to (700, 0), which shows that it acts after
                  // the grid.
                  QTest::mouseMove(&view, pixelOf(firstPoint + AcGeVector3d(740, 180, 0)));
                  EXPECT_LT(host::cursor().distanceTo(firstPoint + AcGeVector3d(700, 0, 0)), 1e-6);
                  key(Qt::Key_F8);
                  // With orthogonal mode switched off again, the same place gives (700, 200), and
                  // this click takes it.
                  QTest::mouseClick(&view, Qt::LeftButton, {}, pixelOf(firstPoint + AcGeVector3d(740, 180, 0)));
              })
        .then(prompt(Kind::Point), [this] { type(QStringLiteral("1000012.5,-1999988.25")); })
        .then(prompt(Kind::Point), [this] { key(Qt::Key_Return); })
        .then(
            prompt(Kind::Command),
            [&, this] {
                const AcGePoint3d second = firstPoint + AcGeVector3d(700, 200, 0);
                // A superset, because the line that was added as a target for the end snap is in
                // the drawing too.
                EXPECT_THAT(lines(), IsSupersetOf({Line{firstPoint, second}, Line{second, {1000012.5, -1999988.25}}}));
                key(Qt::Key_F9);
                EXPECT_THAT(statusText(window).toStdString(), HasSubstr("グリッド スナップ OFF"));
                window.close();
            })
        .then(modal<QMessageBox>(), [] { answerQuestion(QMessageBox::No); });
    person.play(host);
}

// GRID shows the grid, and F7 hides and shows it: a point at each of its crossings in the view, turned and far from the
// origin, with nothing between, and fewer rows and columns where they would be closer than a few pixels.
TEST_F(Window, TheGridIsShownWhereItsPointsLie)
{
    const auto shows = [this](const SnapGrid& grid, double i, double j) {
        const QImage shown = window.drawingView().grab().toImage();
        const AcGePoint2d pixel = host::view().toPixel(grid.at(i, j));
        // A pixel of tolerance in each direction allows for the rounding of the point's place.
        return isNear(shown, qRound(pixel.x), qRound(pixel.y), window::kGridColour.rgb());
    };
    // The steps from the grid point nearest the view's centre to those that lie well inside the view.
    const auto inView = [](const SnapGrid& grid) {
        std::vector<std::pair<int, int>> steps;
        const AcGePoint3d centre = host::view().centre;
        const double reach = host::view().width() + host::view().height;
        // The view's width and height together are longer than its diagonal, so this many of the
        // smaller steps reach past every corner however the grid is turned.
        const int most = static_cast<int>(reach / std::min(grid.unitX, grid.unitY)) + 2;
        const AcGePoint3d nearCentre = grid.nearest(centre);
        for (int i = -most; i <= most; ++i) {
            for (int j = -most; j <= most; ++j) {
                const AcGePoint2d pixel = host::view().toPixel(nearCentre + grid.stepX() * i + grid.stepY() * j);
                // Points close to an edge are left out, so that all the neighbours that isNear()
                // looks at are inside the picture.
                if (pixel.x > 2 && pixel.y > 2 && pixel.x < host::view().pixelsWide - 3 &&
                    pixel.y < host::view().pixelsHigh - 3)
                    steps.emplace_back(i, j);
            }
        }
        return steps;
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> far(-5e6, 5e6);
    std::uniform_real_distribution<double> turn(-M_PI / 2, M_PI / 2);
    std::uniform_real_distribution<double> unit(45, 150); // 9 to 30 pixels apart
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("GRID")); })
        .then(prompt(Kind::Real), [this] { type(QStringLiteral("1000")); })
        .then(prompt(Kind::Command), [&, this] {
            EXPECT_THAT(statusText(window).toStdString(), HasSubstr("グリッド ON"));
            // With points 1000 units apart, 200 pixels here, the place halfway between two of them
            // must be empty.
            const SnapGrid metre{{}, 0, 1000, 1000};
            EXPECT_TRUE(shows(metre, 1, 1));
            EXPECT_FALSE(shows(metre, 1.5, 1));
            key(Qt::Key_F7);
            EXPECT_FALSE(shows(metre, 1, 1));
            EXPECT_THAT(statusText(window).toStdString(), HasSubstr("グリッド OFF"));
            key(Qt::Key_F7);

            for (int lattice = 0; lattice < 8; ++lattice) {
                SnapGrid grid{{far(random), far(random), 0}, turn(random), unit(random), unit(random)};
                grid.set();
                // The grid that is shown has a spacing of its own, apart from the snap's that
                // set() has just written, so it is given the same one here.
                host::setPointVariable(L"GRIDUNIT", {grid.unitX, grid.unitY, 0});
                host::view().centre = grid.base + AcGeVector3d(far(random), far(random), 0) * 1e-3;
                window.drawingView().invalidate();
                const QImage shown = window.drawingView().grab().toImage();
                const AcGePoint3d nearCentre = grid.nearest(host::view().centre);
                // The same lattice counted from the point nearest the view's centre, which is
                // where inView() counts its steps from.
                const SnapGrid local{nearCentre, grid.angle, grid.unitX, grid.unitY};
                for (const auto& [i, j] : inView(grid)) {
                    const AcGePoint2d dot = host::view().toPixel(local.at(i, j));
                    // Half a step along the first axis. The points are at least 9 pixels apart, so
                    // this is at least 4 pixels from both neighbours.
                    const AcGePoint2d between = host::view().toPixel(local.at(i + 0.5, j));
                    EXPECT_TRUE(isNear(shown, qRound(dot.x), qRound(dot.y), window::kGridColour.rgb()))
                        << lattice << ": " << i << "," << j;
                    const QPoint betweenPixel(qRound(between.x), qRound(between.y));
                    if (shown.rect().contains(betweenPixel)) {
                        EXPECT_NE(shown.pixel(betweenPixel), window::kGridColour.rgb())
                            << lattice << ": " << i << "," << j;
                    }
                }
            }
            // A point on every pixel would be a grey sheet: every eighth is shown, along both axes.
            const SnapGrid dense{{1e6, -3e6, 0}, 0, kUnitsPerPixel, kUnitsPerPixel};
            dense.set();
            host::setPointVariable(L"GRIDUNIT", {kUnitsPerPixel, kUnitsPerPixel, 0});
            host::view().centre = dense.base;
            window.drawingView().invalidate();
            const QImage shown = window.drawingView().grab().toImage();
            const QPoint base = pixelOf(dense.base);
            for (int step = 0; step <= 16; ++step) {
                // Along 17 pixels from the base, the colour must be at 0, 8 and 16 and nowhere
                // between. The base itself has to be among those shown, so the thinning out counts
                // from it.
                EXPECT_EQ(shown.pixel(base + QPoint(step, 0)) == window::kGridColour.rgb(), step % 8 == 0) << step;
                EXPECT_EQ(shown.pixel(base + QPoint(0, step)) == window::kGridColour.rgb(), step % 8 == 0) << step;
            }
            window.close();
        });
    person.play(host);
}

// ZOOM P goes back through the views that the wheel and the middle button made, a turn of the wheel at a time.
TEST_F(Window, ZoomPreviousComesBackFromTheWheelAndThePan)
{
    // The centre and the height are noted together, as each zoom and pan is judged by both.
    const auto viewNow = [] { return std::pair{host::view().centre, host::view().height}; };
    std::vector<std::pair<AcGePoint3d, double>> views;
    person
        .then(prompt(Kind::Command),
              [&, this] {
                  window::DrawingView& view = window.drawingView();
                  const QPoint at(300, 200);
                  views.push_back(viewNow());
                  // Two wheel events with nothing between them must make a single entry among the
                  // earlier views.
                  for (const int steps : {1, 1}) { // one turn
                      QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, 120 * steps}, Qt::NoButton, Qt::NoModifier,
                                        Qt::NoScrollPhase, false);
                      QApplication::sendEvent(&view, &wheel);
                  }
                  views.push_back(viewNow());
                  QTest::mousePress(&view, Qt::MiddleButton, {}, at);
                  QTest::mouseMove(&view, at + QPoint(40, -30));
                  // Two moves within one press of the button: these too must count as one pan.
                  QTest::mouseMove(&view, at + QPoint(60, -10));
                  QTest::mouseRelease(&view, Qt::MiddleButton, {}, at + QPoint(60, -10));
                  type(QStringLiteral("ZOOM"));
              })
        .then(prompt(Kind::Point), [this] { type(QStringLiteral("P")); })
        .then(prompt(Kind::Command),
              [&, this] {
                  // The first P takes back the whole pan and returns to the view after the wheel.
                  EXPECT_TRUE(viewNow().first.isEqualTo(views[1].first));
                  EXPECT_DOUBLE_EQ(viewNow().second, views[1].second);
                  type(QStringLiteral("ZOOM"));
              })
        .then(prompt(Kind::Point), [this] { type(QStringLiteral("P")); })
        .then(prompt(Kind::Command), [&, this] {
            // The second returns to the view before the wheel, not to the one between its two
            // events.
            EXPECT_TRUE(viewNow().first.isEqualTo(views[0].first));
            EXPECT_DOUBLE_EQ(viewNow().second, views[0].second);
            window.close();
        });
    person.play(host);
}

// The command line says that ESC cancelled, and where SAVE put the drawing.
TEST_F(Window, TheCommandLineSaysWhatEscapeAndSavingDid)
{
    const std::string path = folder.path("plan.dxf");
    // Written and opened first, so that SAVE has a path to write to and doesn't open a dialog.
    host.writeDrawing(host::fromUtf8(path));
    host.openDrawing(host::fromUtf8(path));
    person.then(prompt(Kind::Command), [this] { type(QStringLiteral("LINE")); })
        .then(prompt(Kind::Point), [this] { key(Qt::Key_Escape); })
        .then(prompt(Kind::Command), [this] { type(QStringLiteral("SAVE")); })
        .then(prompt(Kind::Command), [&, this] {
            // The history is read once at the end and must still hold both messages, the
            // cancellation and the later save.
            const std::string history = window.commandLine().history().toStdString();
            EXPECT_THAT(history, HasSubstr("*キャンセル*"));
            EXPECT_THAT(history, HasSubstr(path + " に保存しました"));
            window.close();
        });
    person.play(host);
}

// The first dialog to open a drawing starts where the program was started, with the sizes and dates of its files whole.
TEST_F(Window, TheFirstOpenStartsHereWithItsDetailsWhole)
{
    const QString here = QDir::currentPath();
    const std::string plans = folder.path("plans");
    std::filesystem::create_directories(plans);
    // A file of 56789 bytes, so that the column for sizes has a text of some length to show.
    writeFile(plans + "/plan.dxf", std::string(56789, ' '));
    QDir::setCurrent(QString::fromStdString(plans));
    person.then(prompt(Kind::Command), [this] { key(Qt::Key_O, Qt::ControlModifier); })
        .then(modal<QFileDialog>(),
              [&] {
                  auto* const files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                  EXPECT_EQ(files->directory().absolutePath().toStdString(), plans);
                  // Qt's own file dialog lists the details in a tree view, which is found here by
                  // its type.
                  auto* const details = files->findChild<QTreeView*>();
                  ASSERT_NE(details, nullptr);
                  const QModelIndex root = details->rootIndex();
                  // The dialog reads the folder in the background, so its rows come some time
                  // after it is shown. The cells below are read only once there is one.
                  EXPECT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(root) > 0; }));
                  details->header()->resizeSections(QHeaderView::ResizeToContents);
                  // Starts at 1, because column 0 is the name; the size, the kind and the date
                  // follow it.
                  for (int column = 1; column < details->model()->columnCount(root); ++column) {
                      const QModelIndex cell = details->model()->index(0, column, root);
                      const QString text = cell.data().toString();
                      EXPECT_LE(details->fontMetrics().horizontalAdvance(text), details->visualRect(cell).width())
                          << text.toStdString();
                  }
                  QMetaObject::invokeMethod(files, "reject");
              })
        .then(atTheCommandPrompt(), [this] { window.close(); });
    person.play(host);
    // The current folder belongs to the whole process, so it is put back for later tests, and
    // before the fixture's own folder goes.
    QDir::setCurrent(here);
}
