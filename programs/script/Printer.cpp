/*
 * Passes text on to m_output and keeps track of whether the line is finished and who finished it,
 * so that line breaks are neither doubled nor missing.
 */
#include "script/Printer.h"

#include <string>

namespace script {

void Printer::print(std::wstring_view text)
{
    if (text.empty())
        return;
    // After an answer, "\nNext point: " goes out as "Next point: ", because the answer's own break
    // has already ended the line.
    if (m_endedLineItself && text.front() == L'\n')
        text.remove_prefix(1);
    m_endedLineItself = false;
    m_atLineStart = text.empty() || text.back() == L'\n';
    m_output(text);
}

void Printer::printAnswer(std::wstring_view answer)
{
    m_output(std::wstring(answer) + L'\n');
    noteEchoedAnswer();
}

void Printer::noteEchoedAnswer()
{
    m_atLineStart = true;
    m_endedLineItself = true;
}

void Printer::report(std::wstring_view tag, std::wstring_view text)
{
    std::wstring line = L"[" + std::wstring(tag) + L"] ";
    for (const wchar_t character : text) {
        if (character == L'\n')
            line += L"\\n";
        else if (character != L'\r')
            line += character;
    }
    finishLine();
    printAnswer(line);
}

void Printer::finishLine()
{
    if (!m_atLineStart)
        printAnswer({});
}

} // namespace script
