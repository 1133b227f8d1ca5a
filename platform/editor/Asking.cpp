#include "editor/Asking.h"

#include "editor/Cursor.h"
#include "editor/PerRun.h"

#include <deque>

namespace host {
namespace {

/// Far more cancels than any command needs to find its way out.
constexpr int kMostPromptsAfterEnd = 100;
constexpr wchar_t kEscape = 27;

struct Input {
    std::wstring posted;
    std::deque<Answer> typedAhead;
    bool lastWasPosted = false;
    int promptsAfterEnd = 0;
    AcGePoint3d lastPoint;
};

Answer nextAnswer(const Prompt& prompt)
{
    Input& input = perRun<Input>();
    input.lastWasPosted = !input.typedAhead.empty();
    if (input.lastWasPosted) {
        Answer answer = std::move(input.typedAhead.front());
        input.typedAhead.pop_front();
        return answer;
    }
    Answer answer = frontend().ask(prompt);
    input.promptsAfterEnd = answer.kind == Answer::Kind::EndOfInput ? input.promptsAfterEnd + 1 : 0;
    if (input.promptsAfterEnd > kMostPromptsAfterEnd)
        throw CommandAbandoned();
    return answer;
}

} // namespace

Reply ask(const Question& question)
{
    const CursorTracking tracking(question.track);
    for (;;) {
        Reply reply = interpret(question, nextAnswer(question.prompt));
        if (reply.kind == Reply::Kind::Misfit) {
            rejectAnswer(reply.text);
            continue;
        }
        if (reply.hasPoint) {
            lastPoint() = reply.point;
            restCursorOn(reply.point);
        }
        return reply;
    }
}

void rejectAnswer(std::wstring_view reason)
{
    if (perRun<Input>().lastWasPosted) // it is no fault of the user's
        frontend().print(format(L"\n%s", reason));
    else
        frontend().reject(reason);
}

bool hasInputEnded()
{
    const Input& input = perRun<Input>();
    return input.promptsAfterEnd > 0 && !input.lastWasPosted;
}

void resumeInput()
{
    perRun<Input>().promptsAfterEnd = 0;
}

void postText(std::wstring_view text)
{
    perRun<Input>().posted += text;
}

void releasePostedText()
{
    Input& input = perRun<Input>();
    std::wstring word;
    for (const wchar_t character : std::exchange(input.posted, {})) {
        if (character == kEscape) {
            word.clear();
            input.typedAhead.push_back(Answer::escape());
        } else if (character == L'\r' || character == L'\n' || character == L' ') {
            input.typedAhead.push_back(Answer::typed(std::exchange(word, {})));
        } else {
            word += character;
        }
    }
    input.posted = word; // it waits for its Enter
}

AcGePoint3d& lastPoint()
{
    return perRun<Input>().lastPoint;
}

} // namespace host
