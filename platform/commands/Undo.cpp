/*
 * Steps back and forward through the drawing's undo record, and tells the user what was taken back
 * or redone, or that nothing is left. undo() can also begin or end a group.
 */
#include "commands/Bodies.h"

#include "editor/Drawing.h"

namespace host::commands {
namespace {

// `done` is a verb stem that the format completes: "元に戻し" becomes "元に戻しました".
void tellDone(const std::wstring& name, const wchar_t* done)
{
    if (name.empty())
        acutPrintf(L"\n%sました", done);
    else
        acutPrintf(L"\n%s を%sました", name, done);
}

void undoSteps(int count)
{
    // With two steps on record, a count of 5 undoes both, prints the message once and stops.
    for (int step = 0; step < count; ++step) {
        const std::optional<std::wstring> undone = undoLastStep();
        if (!undone) {
            acedPrompt(L"\n元に戻す操作はありません");
            return;
        }
        tellDone(*undone, L"元に戻し");
    }
}

} // namespace

Task<> undoOne()
{
    undoSteps(1);
    co_return;
}

Task<> undo()
{
    // Enter counts as 1, and the flags refuse 0 and negative numbers.
    const Reply reply =
        co_await Question(PromptKind::Integer, L"\n元に戻す操作の数を入力 または [開始(BE)/終了(E)] <1>: ")
            .orKeywords(L"BEgin End")
            .withFlags(RSG_NOZERO | RSG_NONEG);
    if (reply.is(L"BEgin"))
        beginUndoGroup();
    else if (reply.is(L"End"))
        endUndoGroup();
    else
        undoSteps(static_cast<int>(reply.numberOr(1)));
}

/// Takes back the last undo, one step at a time.
Task<> redo()
{
    if (const std::optional<std::wstring> redone = redoLastStep())
        tellDone(*redone, L"やり直し");
    else
        acedPrompt(L"\nやり直す操作はありません");
    co_return;
}

} // namespace host::commands
