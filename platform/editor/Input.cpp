/*
 * Carries out the prompting functions by building a Question, handing it to ask() and turning the
 * Reply into an RT status and output arguments. acedInitGet leaves its flags and keywords in a
 * per-run Arming, and the next prompt built through questionOf takes them, so they serve one
 * prompt only. A keyword or other text in the reply goes back into the same record through
 * conclude, for acedGetInput to read afterwards. File choice, printing and alerts go straight to
 * the frontend.
 */
#include <host/Input.h>
#include <host/Jig.h>

#include "editor/Asking.h"
#include "editor/PerRun.h"
#include "editor/Screen.h"
#include "editor/SelectionSets.h"
#include "editor/SystemVariables.h"
#include "editor/Values.h"
#include "system/Encoding.h"
#include "system/Paths.h"

#include <host/ObjectId.h>

#include <algorithm>

using namespace host;

namespace {

/// What passes between acedInitGet, the prompt that follows it, and acedGetInput.
struct Arming {
    int flags = 0;
    std::wstring keywords;
    std::wstring answeredText;
};

Question questionOf(PromptKind kind, const ACHAR* prompt, const ACHAR* ownPrompt)
{
    // The exchange empties the whole record, so the text kept from the previous answer goes too:
    // acedGetInput has to be called before the next prompt.
    Arming arming = std::exchange(perRun<Arming>(), {});
    return Question(kind, prompt ? prompt : ownPrompt).withFlags(arming.flags).orKeywords(std::move(arming.keywords));
}

// A null base leaves the question without a starting point, and the band is then not used.
Question pointQuestion(const ads_point base, RubberBand band, const ACHAR* prompt)
{
    Question question = questionOf(PromptKind::Point, prompt, L"\n点を指定: ");
    return base ? question.from(toPoint(base), band) : question;
}

/// The status that an input function answers. It keeps a keyword or other text for acedGetInput.
int conclude(const Reply& reply)
{
    switch (reply.kind) {
    case Reply::Kind::Cancelled:
        return RTCAN;
    case Reply::Kind::Enter:
        return RTNONE;
    case Reply::Kind::Keyword:
    case Reply::Kind::Text:
        perRun<Arming>().answeredText = reply.text;
        return RTKWORD;
    default:
        return RTNORM;
    }
}

// The caller's point is written only for a point reply; on cancel, Enter or a keyword it keeps its
// old value.
int concludePoint(const Reply& reply, ads_point point)
{
    if (reply.kind == Reply::Kind::Point)
        copyPoint(reply.point, point);
    return conclude(reply);
}

template <class Number>
int concludeNumber(const Reply& reply, Number* value)
{
    if (reply.kind == Reply::Kind::Number)
        *value = static_cast<Number>(reply.number);
    return conclude(reply);
}

} // namespace

int acedInitGet(int flags, const ACHAR* keywords)
{
    // A second call before any prompt replaces the flags and keywords of the first, but leaves the
    // answered text alone.
    Arming& arming = perRun<Arming>();
    arming.flags = flags;
    arming.keywords = keywords ? keywords : L"";
    return RTNORM;
}

int acedGetInput(ACHAR* text, std::size_t size)
{
    return copyText(perRun<Arming>().answeredText, text, size);
}

int acedGetPoint(const ads_point base, const ACHAR* prompt, ads_point point)
{
    return concludePoint(ask(pointQuestion(base, RubberBand::Line, prompt)), point);
}

int acedGetCorner(const ads_point base, const ACHAR* prompt, ads_point corner)
{
    return concludePoint(ask(pointQuestion(base, RubberBand::Rectangle, prompt)), corner);
}

int acedGetInt(const ACHAR* prompt, int* value)
{
    return concludeNumber(ask(questionOf(PromptKind::Integer, prompt, L"\n整数を入力: ")), value);
}

int acedGetReal(const ACHAR* prompt, double* value)
{
    return concludeNumber(ask(questionOf(PromptKind::Real, prompt, L"\n数値を入力: ")), value);
}

int acedGetKword(const ACHAR* prompt, ACHAR* keyword, std::size_t size)
{
    const int status = conclude(ask(questionOf(PromptKind::Keyword, prompt, L"\nキーワードを入力: ")));
    // conclude has just stored the keyword, so acedGetInput can copy it out; the status is then
    // that of the copy.
    return status == RTKWORD ? acedGetInput(keyword, size) : status;
}

int acedGetString(int takesSpaces, const ACHAR* prompt, ACHAR* text, std::size_t size)
{
    Question question = questionOf(PromptKind::Text, prompt, L"\n文字を入力: ");
    // Flags from acedInitGet are used up by questionOf but have no effect on this prompt; its
    // keywords stay in the question.
    question.flags = 0;
    question.prompt.takesSpaces = takesSpaces != 0;
    const Reply reply = ask(question);
    return reply.kind == Reply::Kind::Cancelled ? RTCAN : copyText(reply.text, text, size);
}

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point)
{
    const Reply reply = ask(questionOf(PromptKind::Entity, prompt, L"\nオブジェクトを選択: "));
    const bool missed = reply.kind == Reply::Kind::Entities && reply.entities.empty();
    // Enter and a pick on nothing both return RTERROR, and ERRNO tells them apart. It is written
    // on each call, so 0 replaces the code of an earlier failure.
    setIntegerVariable(L"ERRNO", reply.isEnter() ? OL_ENTSELNULL : missed ? OL_ENTSELPICK : 0);
    if (reply.isEnter() || missed)
        return RTERROR;
    if (reply.kind == Reply::Kind::Entities) {
        acdbGetAdsName(entity, reply.entities.front());
        copyPoint(reply.point, point);
    }
    return conclude(reply);
}

int acedDragGen(const ads_name set, const ACHAR* prompt, int, int (*callback)(ads_point, ads_matrix), ads_point point)
{
    // Built before the checks below, so flags and keywords from acedInitGet are used up even when
    // RTERROR is returned.
    Question question = pointQuestion(nullptr, RubberBand::None, prompt);
    const SelectionSet* const dragged = findSelectionSet(set);
    if (!dragged || !callback)
        return RTERROR;

    // Passes the cursor to the callback and shows the matrix it fills in. If the callback answers
    // anything but RTNORM, the preview keeps its last transform.
    const auto follow = [callback](const AcGePoint3d& position) {
        ads_point sample;
        copyPoint(position, sample);
        AcGeMatrix3d transform;
        if (callback(sample, transform.entry) == RTNORM)
            overlay().preview.transform = transform;
    };
    overlay().preview.dragged = dragged->ids();
    // Run once by hand so that the preview has a transform for the present cursor before the first
    // move is tracked.
    follow(cursor());
    const Reply reply = ask(question.tracking(follow));
    const int status = concludePoint(reply, point);
    // Free text is reported as RTSTR here instead of conclude's RTKWORD; concludePoint has already
    // kept it for acedGetInput.
    return reply.kind == Reply::Kind::Text ? RTSTR : status;
}

int acedGetFileNavDialog(const ACHAR* title, const ACHAR* defaultName, const ACHAR* extension, const ACHAR*, int flags,
                         resbuf** paths)
{
    constexpr int kCreateFile = 1;
    FileChoice choice{flags & kCreateFile ? FileChoice::Kind::Save : FileChoice::Kind::Open, title ? title : L""};
    if (defaultName && *defaultName)
        choice.fileName = fromUtf8(nativePath(defaultName));
    // An extension of "txt" gives "*.txt" for both strings of the filter.
    if (extension && *extension)
        choice.filters.push_back({format(L"*.%s", extension), format(L"*.%s", extension)});

    // On a choice the caller receives a list holding one RTSTR with the path; on cancel the list
    // is null and the status RTCAN.
    const auto path = frontend().chooseFile(choice);
    *paths = path ? acutBuildList(RTSTR, modulePath(toUtf8(*path)).c_str(), RTNONE) : nullptr;
    return path ? RTNORM : RTCAN;
}

int acedPrompt(const ACHAR* text)
{
    if (text)
        frontend().print(text);
    return RTNORM;
}

int acedAlert(const ACHAR* text)
{
    frontend().showMessage({text ? text : L"", MessageBox::Buttons::Ok, MessageBox::Icon::Warning});
    return RTNORM;
}
