// The command line: what has been asked and answered, and the answer being typed.
#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

namespace window {

class CommandLine : public QWidget {
public:
    /// Enter, or a space where a space ends the answer: the typed text. ESC is the other way to end. Delete in an
    /// empty line is the window's to act on.
    struct Handlers {
        std::function<void(const QString&)> answered;
        std::function<void()> escaped;
        std::function<void()> deletedInEmptyLine;
    };

    explicit CommandLine(QWidget* parent = nullptr);
    ~CommandLine() override;

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    /// Whether a space belongs to the answer instead of ending it.
    void setTakesSpaces(bool takesSpaces) { m_takesSpaces = takesSpaces; }
    /// The keys of the window's menus, which the line leaves to them even where it has a use of its own for them.
    void setWindowKeys(QList<QKeySequence> keys) { m_windowKeys = std::move(keys); }

    /// While nothing is being asked, keys are kept in order for the next question instead of being taken.
    void setListening(bool listening) { m_listening = listening; }
    /// Takes the kept keys until one of them answers the question; the rest wait for the next one.
    void takeKeptKeys();

    /// Text with its own line breaks.
    void print(std::wstring_view text);
    QString history() const { return m_history->toPlainText(); }
    QLineEdit& input();

    /// Typing anywhere in the window goes on here, with an input method too.
    void takeKey(QKeyEvent* event);
    void takeInput(QInputMethodEvent* event);

private:
    class Input;

    Handlers m_handlers;
    QPlainTextEdit* m_history;
    Input* m_input;
    bool m_takesSpaces = false;
    bool m_listening = false;
    QList<QKeySequence> m_windowKeys;
    std::deque<std::unique_ptr<QEvent>> m_keptKeys;
};

} // namespace window
