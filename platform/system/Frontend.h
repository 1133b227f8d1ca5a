// The one seam between the host and whoever is using it: a script, a terminal or a window.
#pragma once

#include <host/Geometry.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class Dialog;

enum class PromptKind {
    Command,   ///< nothing is running
    Point,     ///< also the drags
    Distance,  ///< typed, or shown with the cursor
    Angle,     ///< typed, or shown with the cursor
    Integer,   ///< typed only
    Real,      ///< typed only
    Keyword,   ///< typed only
    Text,      ///< typed only
    Entity,    ///< one pick, with the pick box
    Selection, ///< one step of a selection, with the pick box
};

/// What is drawn from a prompt's base point to the cursor.
enum class RubberBand {
    None,
    Line,
    Rectangle,
    SelectionBox, ///< a selection's window or crossing: its corner is not snapped
};

struct Prompt {
    PromptKind kind = PromptKind::Command;
    /// As its author wrote it, usually with a leading line break. Empty when it has been printed already.
    std::wstring text;
    RubberBand band = RubberBand::None;
    AcGePoint3d base;         ///< where the band starts
    bool takesSpaces = false; ///< a space is part of the answer, and does not end it
};

struct Answer {
    enum class Kind {
        Typed,      ///< the editor reads points, numbers and keywords from the text; empty is Enter
        Click,      ///< with the mouse. Unlike a typed point, a click on nothing starts a selection's window
        Escape,     ///< ESC
        EndOfInput, ///< there will be no more answers: cancels, and ends the command loop
    };

    Kind kind = Kind::EndOfInput;
    std::wstring text;
    AcGePoint3d point; ///< already snapped and made orthogonal: the editor takes it as it is

    static Answer typed(std::wstring text) { return {Kind::Typed, std::move(text), {}}; }
    static Answer click(const AcGePoint3d& point) { return {Kind::Click, {}, point}; }
    static Answer escape() { return {Kind::Escape, {}, {}}; }
    static Answer endOfInput() { return {}; }
};

struct MessageBox {
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Question, Warning, Error };
    /// With the values of IDOK, IDCANCEL, IDYES and IDNO.
    enum class Choice { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    std::wstring text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    /// For a question whose other answers throw the person's work away: the answer that keeps it. Such a question
    /// is to be answered on purpose, never by keys meant for something else.
    std::optional<Choice> keepsWork{};
};

/// A file or folder dialog. Its paths, and the answer, are in the system's own form (with '/').
struct FileChoice {
    enum class Kind { Open, Save, Folder };
    struct Filter {
        std::wstring label;
        std::wstring patterns; ///< "*.dwg;*.dxf"
    };

    Kind kind = Kind::Open;
    std::wstring title{};
    std::wstring folder{};
    std::wstring fileName{};
    std::vector<Filter> filters{};
};

/// Unwinds a command that goes on asking after the input has ended, up to the command loop. The editor throws it for
/// prompts; a frontend may for dialogs and questions. It is no std::exception, so that no command catches it.
struct CommandAbandoned {};

/// While ask() waits, a frontend reports the cursor and reads what to draw over the drawing through editor/Screen.h.
class Frontend {
public:
    virtual ~Frontend() = default;

    /// Shows the prompt, waits for one answer and shows that too.
    virtual Answer ask(const Prompt& prompt) = 0;
    /// The last answer fits nothing, for the reason given; the same prompt is then asked again. A person is told the
    /// reason. A script notes its failure and answers EndOfInput from then on.
    virtual void reject(std::wstring_view reason) = 0;
    /// Text for the command line, with its own line breaks.
    virtual void print(std::wstring_view text) = 0;

    /// Lets the user act on the dialog until it has ended.
    virtual void runDialog(Dialog& dialog) = 0;
    /// At the end of the input: Cancel where there is one, else No.
    virtual MessageBox::Choice showMessage(const MessageBox& box) = 0;
    /// Nothing when cancelled.
    virtual std::optional<std::wstring> chooseFile(const FileChoice& choice) = 0;
    virtual void showHelp(const std::wstring& path) = 0;
    /// A file that the user named could not be read or written, for the reason given, which has been shown. A script
    /// is given up there: what comes after it may rely on the file.
    virtual void fileFailed(std::wstring_view reason) { static_cast<void>(reason); }

    /// The view has changed, the drawing was replaced or regenerated. Edits are not announced here: they are complete
    /// whenever the frontend is asked something.
    virtual void redraw() {}
    /// How far a pick reaches from its point, in drawing units.
    virtual double pickReach() const { return kPickReachWithoutScreen; }

    static constexpr double kPickReachWithoutScreen = 10;
};

/// The frontend in use. Without one, all input has ended and nothing is shown.
Frontend& frontend();
/// Null for none. Returns the one that was in use.
Frontend* setFrontend(Frontend* frontend);

/// While it lives, the host asks this frontend; then the one before it again.
class FrontendInUse {
public:
    explicit FrontendInUse(Frontend& frontend) : m_previous(setFrontend(&frontend)) {}
    FrontendInUse(const FrontendInUse&) = delete;
    FrontendInUse& operator=(const FrontendInUse&) = delete;
    ~FrontendInUse() { setFrontend(m_previous); }

private:
    Frontend* m_previous;
};

} // namespace host
