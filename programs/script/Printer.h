// Lays out prompts, answers and reports as the lines of a transcript.
#pragma once

#include <functional>
#include <string_view>

namespace script {

using Output = std::function<void(std::wstring_view text)>;

class Printer {
public:
    explicit Printer(Output output) : m_output(std::move(output)) {}

    /// Text with its own line breaks. A leading one is dropped when the line has just been ended here.
    void print(std::wstring_view text);
    /// An answer after its prompt, to the end of the line.
    void printAnswer(std::wstring_view answer);
    /// The terminal has shown an answer and its line break by itself.
    void noteEchoedAnswer();
    /// "[tag] text" on a line of its own, with the text's line breaks written as \n.
    void report(std::wstring_view tag, std::wstring_view text);
    void finishLine();

private:
    Output m_output;
    bool m_atLineStart = true;
    bool m_endedLineItself = true;
};

} // namespace script
