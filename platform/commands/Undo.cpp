#include "commands/Bodies.h"

#include "editor/Drawing.h"

namespace host::commands {
namespace {

void undoSteps(int count)
{
    for (int step = 0; step < count; ++step) {
        if (!undoLastStep()) {
            acedPrompt(L"\n元に戻す操作はありません");
            return;
        }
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

} // namespace host::commands
