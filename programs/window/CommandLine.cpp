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

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool endsAnswer = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                                (event->key() == Qt::Key_Space && !m_line.m_takesSpaces);
        if (endsAnswer && m_line.m_handlers.answered) {
            const QString text = this->text();
            clear();
            m_line.m_handlers.answered(text);
        } else if (event->key() == Qt::Key_Escape && m_line.m_handlers.escaped) {
            clear();
            m_line.m_handlers.escaped();
        } else {
            QLineEdit::keyPressEvent(event);
        }
    }

private:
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

void CommandLine::print(std::wstring_view text)
{
    QTextCursor end = m_history->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())));
    m_history->setTextCursor(end);
    m_history->verticalScrollBar()->setValue(m_history->verticalScrollBar()->maximum());
}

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
