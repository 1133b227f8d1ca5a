// The command line: what has been asked and answered, and the answer being typed.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <string_view>

namespace window {

class CommandLine : public QWidget {
public:
    /// Enter, or a space where a space ends the answer: the typed text. ESC is the other way to end.
    struct Handlers {
        std::function<void(const QString&)> answered;
        std::function<void()> escaped;
    };

    explicit CommandLine(QWidget* parent = nullptr);

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    /// Whether a space belongs to the answer instead of ending it.
    void setTakesSpaces(bool takesSpaces) { m_takesSpaces = takesSpaces; }

    /// Text with its own line breaks.
    void print(std::wstring_view text);
    QString history() const { return m_history->toPlainText(); }
    QLineEdit& input() { return *m_input; }

    /// Typing anywhere in the window goes on here, with an input method too.
    void takeKey(QKeyEvent* event);
    void takeInput(QInputMethodEvent* event);

private:
    class Input;

    Handlers m_handlers;
    QPlainTextEdit* m_history;
    QLineEdit* m_input;
    bool m_takesSpaces = false;
};

} // namespace window
