/*
 * Wraps Question into prompts that commands await for a yes or no, a name or a file. askForFile()
 * turns to a dialog or to askForName(), as usesDialogs() decides.
 */
#include "commands/Questions.h"

#include "editor/CommandLine.h"
#include "editor/SystemVariables.h"

namespace host::commands {

Task<bool> askYesNo(std::wstring text, bool usual)
{
    const std::wstring prompt = format(L"\n%s [はい(Y)/いいえ(N)] <%s>: ", text, usual ? L"Y" : L"N");
    const Reply reply = co_await Question(PromptKind::Keyword, prompt).orKeywords(L"Yes No");
    co_return reply.isEnter() ? usual : reply.is(L"Yes");
}

Task<std::wstring> askForName(std::wstring prompt)
{
    const Reply reply = co_await Question(PromptKind::Text, prompt).takingSpaces().required();
    co_return reply.text;
}

bool usesDialogs()
{
    return !isCommandDriven() && integerVariable(L"FILEDIA") != 0;
}

Task<std::optional<std::wstring>> askForFile(const FileChoice& choice)
{
    if (usesDialogs())
        co_return frontend().chooseFile(choice);
    // The name is required, so this path does not end in an empty optional as a cancelled dialog
    // does.
    co_return co_await askForName(format(L"\n%s: ", choice.title));
}

} // namespace host::commands
