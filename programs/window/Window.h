// quorvin's main window, and the frontend that puts the host's questions to the person in front of it.
#pragma once

#include "system/Frontend.h"

#include <QMainWindow>

#include <optional>
#include <vector>

class QEventLoop;
class QLabel;

namespace window {

class CommandLine;
class DialogView;
class DrawingView;

class Window : public QMainWindow, public host::Frontend {
public:
    Window();
    ~Window() override;

    DrawingView& drawingView() { return *m_view; }
    CommandLine& commandLine() { return *m_commandLine; }
    /// The innermost dialog on the screen, or null.
    DialogView* topmostDialog() const { return m_dialogs.empty() ? nullptr : m_dialogs.back(); }
    /// Whether a prompt is waiting for the person.
    bool isWaiting() const { return m_waiting != nullptr; }
    const host::Prompt& prompt() const { return m_prompt; }
    /// How many prompts have been put to the person so far.
    int promptsAsked() const { return m_promptsAsked; }

    /// Starts the command as a menu item does: a running command is cancelled first.
    void startCommand(const QString& name);

    host::Answer ask(const host::Prompt& prompt) override;
    void reject(std::wstring_view reason) override;
    void print(std::wstring_view text) override;
    void runDialog(host::Dialog& dialog) override;
    host::MessageBox::Choice showMessage(const host::MessageBox& box) override;
    std::optional<std::wstring> chooseFile(const host::FileChoice& choice) override;
    void showHelp(const std::wstring& path) override;
    void redraw() override;
    double pickReach() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void addFileMenu();
    void addModuleMenus();
    void updateStatus(const AcGePoint3d& cursor);
    void updateTitle();
    void takeFocusBack();
    QString startingFolder(host::FileChoice::Kind kind) const;

    /// What the person does: each ends the waiting prompt, or is taken at the command prompt.
    void answer(host::Answer answer);
    void typed(const QString& text);
    void clicked(const AcGePoint3d& point);
    void escaped();
    /// Delete at the command prompt.
    void erasePickFirst();
    void toggleSnaps();
    void toggleOrthogonal();
    void toggleGrid();
    void toggleGridSnap();

    /// While the window closes, or a menu's command waits, the running command is ended.
    std::optional<host::Answer> answerForYou(const host::Prompt& prompt);

    DrawingView* m_view;
    CommandLine* m_commandLine;
    QLabel* m_coordinates;
    QLabel* m_modes;
    QLabel* m_undrawable;
    std::vector<std::wstring> m_shownMenus;

    host::Prompt m_prompt;
    QEventLoop* m_waiting = nullptr;
    std::optional<host::Answer> m_answer;
    std::vector<DialogView*> m_dialogs;
    std::optional<AcGePoint3d> m_windowCorner; ///< of a pick-first window at the command prompt
    QString m_lastCommand;
    QString m_lastFolder;                 ///< where the last file dialog ended
    std::optional<QString> m_nextCommand; ///< a menu's, once the running command has ended
    bool m_closing = false;
    int m_answeredForYou = 0;
    int m_promptsAsked = 0;
};

} // namespace window
