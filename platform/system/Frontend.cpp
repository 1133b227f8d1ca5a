/*
 * Holds the frontend in use and puts a silent one in its place when there is none, so callers of
 * frontend() need no null check. The pointer does not own its object, which must live until
 * another is set.
 */
#include "system/Frontend.h"

namespace host {
namespace {

class Nobody final : public Frontend {
public:
    Answer ask(const Prompt&) override { return Answer::endOfInput(); }
    void reject(std::wstring_view) override {}
    void print(std::wstring_view) override {}
    void runDialog(Dialog&) override {}
    std::optional<std::wstring> chooseFile(const FileChoice&) override { return std::nullopt; }
    void showHelp(const std::wstring&) override {}

    MessageBox::Choice showMessage(const MessageBox& box) override
    {
        if (box.buttons == MessageBox::Buttons::Ok)
            return MessageBox::Choice::Ok;
        // A YesNo box has no Cancel, so No is the answer there.
        return box.buttons == MessageBox::Buttons::YesNo ? MessageBox::Choice::No : MessageBox::Choice::Cancel;
    }
};

Frontend* current = nullptr;

} // namespace

Frontend& frontend()
{
    static Nobody nobody;
    return current ? *current : nobody;
}

Frontend* setFrontend(Frontend* frontend)
{
    return std::exchange(current, frontend);
}

} // namespace host
