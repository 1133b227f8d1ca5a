/*
 * A history above an input line, where keys typed while nobody listens are kept for later. Input
 * either queues a copy of an event in m_keptKeys or acts on it at once, and takeKeptKeys replays
 * the queue in order. Finished answers, Escape and Delete in an empty line go to m_handlers.
 */
#include "window/CommandLine.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace window {

class CommandLine::Input : public QLineEdit {
public:
    Input(CommandLine& line, QWidget* parent) : QLineEdit(parent), m_line(line) {}

    // Acts on an event without asking whether to keep it. Going through the overrides instead
    // would put a replayed event back at the end of the queue while others wait.
    void take(QEvent& event)
    {
        if (event.type() == QEvent::KeyPress)
            takeKey(static_cast<QKeyEvent&>(event));
        else
            QLineEdit::inputMethodEvent(&static_cast<QInputMethodEvent&>(event));
    }

protected:
    bool event(QEvent* event) override
    {
        // The line's own undo would otherwise take Ctrl+Z from the menu, and put back a command already run.
        if (event->type() == QEvent::ShortcutOverride &&
            m_line.m_windowKeys.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
            // Ignoring the event while reporting it as handled leaves the key to the window's
            // shortcut.
            event->ignore();
            return true;
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys also queue while older ones wait, or a new key would overtake them. A clone is kept
        // because Qt's event does not outlive this call.
        if (!m_line.m_listening || !m_line.m_keptKeys.empty())
            return m_line.m_keptKeys.push_back(std::unique_ptr<QEvent>(event->clone()));
        take(*event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (!m_line.m_listening || !m_line.m_keptKeys.empty())
            return m_line.m_keptKeys.push_back(std::unique_ptr<QEvent>(event->clone()));
        take(*event);
    }

private:
    void takeKey(QKeyEvent& event)
    {
        const Handlers& handlers = m_line.m_handlers;
        const bool endsAnswer = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                                (event.key() == Qt::Key_Space && !m_line.m_takesSpaces);
        if (endsAnswer && handlers.answered) {
            const QString answer = text();
            // Cleared before the handler runs, so that whatever it sets off finds an empty line.
            clear();
            handlers.answered(answer);
        } else if (event.key() == Qt::Key_Escape && handlers.escaped) {
            clear();
            handlers.escaped();
        } else if (event.key() == Qt::Key_Delete && text().isEmpty() && handlers.deletedInEmptyLine) {
            handlers.deletedInEmptyLine();
        } else {
            QLineEdit::keyPressEvent(&event);
        }
    }

    CommandLine& m_line;
};

CommandLine::CommandLine(QWidget* parent)
    : QWidget(parent), m_history(new QPlainTextEdit(this)), m_input(new Input(*this, this))
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(13);
    setFont(font);
    m_history->setReadOnly(true);
    m_history->setFocusPolicy(Qt::NoFocus);
    m_history->setMaximumBlockCount(5000);
    m_history->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_history, 1);
    layout->addWidget(m_input);
}

CommandLine::~CommandLine() = default;

QLineEdit& CommandLine::input()
{
    return *m_input;
}

void CommandLine::takeKeptKeys()
{
    // Checked before each key, since a replayed Enter may end the answer. The keys after it then
    // wait until the line listens again.
    while (m_listening && !m_keptKeys.empty()) {
        const std::unique_ptr<QEvent> key = std::move(m_keptKeys.front());
        // Removed before it is acted on, so that a handler that comes back here does not replay it
        // twice.
        m_keptKeys.pop_front();
        m_input->take(*key);
    }
}

void CommandLine::print(std::wstring_view text)
{
    QTextCursor end = m_history->textCursor();
    // The text goes to the end even if the person has selected something further up.
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())));
    m_history->setTextCursor(end);
    m_history->verticalScrollBar()->setValue(m_history->verticalScrollBar()->maximum());
}

// Sent as an event and not handled directly, so that it passes the same queue as keys typed into
// the line.
void CommandLine::takeKey(QKeyEvent* event)
{
    m_input->setFocus();
    QApplication::sendEvent(m_input, event);
}

void CommandLine::takeInput(QInputMethodEvent* event)
{
    m_input->setFocus();
    QApplication::sendEvent(m_input, event);
}

} // namespace window
