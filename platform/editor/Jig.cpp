/*
 * Runs a jig's drag on top of ask(). drag() calls sample(), whose sampler() is expected to call an
 * acquire function, and that call asks the question. While it waits, each tracked cursor position
 * runs sample() again from inside, with m_trackedCursor set so that the nested acquire answers at
 * once.
 */
#include <host/Jig.h>

#include "editor/Asking.h"
#include "editor/Screen.h"
#include "editor/Values.h"

using namespace host;

AcEdJig::DragStatus AcEdJig::drag()
{
    // With a cursor still set, the first acquire would answer from it instead of asking.
    m_trackedCursor.reset();
    const DragStatus status = sample();
    return status == kNoChange ? kNormal : status;
}

AcEdJig::DragStatus AcEdJig::sample()
{
    const DragStatus status = sampler();
    // Only kNormal leads to update(); kNoChange skips it, and drag() later reports that as
    // kNormal.
    if (status == kNormal)
        update();
    return status;
}

void AcEdJig::setDispPrompt(const ACHAR* prompt)
{
    m_prompt = prompt ? prompt : L"";
}

void AcEdJig::setKeywordList(const ACHAR* keywords)
{
    m_keywords = keywords ? keywords : L"";
}

void AcEdJig::setUserInputControls(int controls)
{
    m_controls = controls;
}

AcEdJig::DragStatus AcEdJig::acquire(Question question, Reply& reply)
{
    if (m_trackedCursor) {
        reply = interpret(question, Answer::click(*m_trackedCursor));
        return kNormal;
    }

    m_otherText.clear();
    overlay().preview.entity = entity();
    reply = ask(question.orKeywords(m_keywords).tracking([this](const AcGePoint3d& position) {
        m_trackedCursor = position;
        sample();
        // Cleared after each nested sample, or the next acquire outside the tracking would not
        // ask.
        m_trackedCursor.reset();
        overlay().preview.entity = entity();
    }));

    switch (reply.kind) {
    case Reply::Kind::Cancelled:
        return kCancel;
    case Reply::Kind::Enter:
        return kNull;
    case Reply::Kind::Keyword:
        // Index 0 gives kKW1, and index 2 the value two above it.
        return static_cast<DragStatus>(kKW1 + reply.keywordIndex);
    case Reply::Kind::Text:
        m_otherText = reply.text;
        // Text brings no point, so the cursor stands in for it and acquirePointFor has something
        // to hand out.
        reply.point = cursor();
        return kNormal;
    default:
        return kNormal;
    }
}

AcEdJig::DragStatus AcEdJig::acquirePointFor(Question question, AcGePoint3d& point)
{
    Reply reply;
    const DragStatus status = acquire(question.withFlags(m_controls & kAcceptOtherInputString ? RSG_OTHER : 0), reply);
    if (status == kNormal)
        point = reply.point;
    return status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point)
{
    return acquirePointFor(Question(PromptKind::Point, m_prompt), point);
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& base)
{
    return acquirePointFor(Question(PromptKind::Point, m_prompt).from(base), point);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& base)
{
    Reply reply;
    const DragStatus status = acquire(Question(PromptKind::Distance, m_prompt).from(base), reply);
    if (status == kNormal)
        distance = reply.number;
    return status;
}

// Hands out the text of the last question really asked; acquire empties it before each one.
AcEdJig::DragStatus AcEdJig::acquireString(ACHAR* text, std::size_t size)
{
    copyText(m_otherText, text, size);
    return kNormal;
}
