// VORNMAKELOOP: one construction segment a step, each cut where it meets the one before, until the outline is closed
// and joined into one polyline.
#include "areas/poly/CcmdCom.h"

#include "areas/poly/loop/LoopElements.h"
#include "areas/poly/loop/LoopEntities.h"
#include "areas/poly/loop/LoopInput.h"
#include "base/Tolerance.h"
#include "common/input/Prompts.h"
#include "wrap/editor/CVykUI.h"
#include "wrap/entities/CVykEntity.h"

#include <host/Input.h>
#include <host/MessageBox.h>

#include <cmath>
#include <cwctype>

// buildLoop takes the first character of this when the user just presses Enter, so it must never
// become empty.
CString CcmdCom::lastLineInputMode = L"T";

namespace {

constexpr const wchar_t* kPrefix = L"（面積領域直接入力）";
constexpr const wchar_t* kModePrompt =
    L"\n線入力モードを選択[通過点(T) /直接(D) /中線個別指定(I) /中線範囲指定(R) /オフセット(O) /指定点間中線(L) "
    L"/確定(F) /複数頂点入力(P) /面積情報付加(A) /キャンセル(Esc)]:";
constexpr const wchar_t* kModeKeywords = L"T D I R O L F P A Esc";
constexpr const wchar_t* kThroughFirst = L"\n%s［２点モード］１点目を指定 (確定(Enter)/キャンセル(ESC))：";
constexpr const wchar_t* kThroughSecond = L"\n%s［２点モード］２点目を指定 (確定(Enter)/キャンセル(ESC))：";
constexpr const wchar_t* kBisectorFirst = L"\n%s［２点中線モード］１点目を指定 (確定(Enter)/キャンセル(ESC))：";
constexpr const wchar_t* kBisectorSecond = L"\n%s［２点中線モード］２点目を指定 (確定(Enter)/キャンセル(ESC))：";
constexpr const wchar_t* kNotLineOrArc = L"線分又は円弧を選択して下さい";
constexpr const wchar_t* kNoDirection = L"同じ点が２度指定されたため、線の向きが決まりません";
constexpr const wchar_t* kLoopFull = L"これ以上の線は追加できません";

using StepResult = CcmdCom::StepResult;

// The format has to contain exactly one %s, which takes the prefix; the prompts passed in all do.
CString withPrefix(const wchar_t* format, const CString& prefix)
{
    CString prompt;
    prompt.Format(format, prefix.GetString());
    return prompt;
}

// The two points of a mode that takes them, each prompt a format for the prefix.
LoopInput getModePoints(const CString& prefix, const wchar_t* firstFormat, const wchar_t* secondFormat,
                        PlanePoint& first, PlanePoint& second)
{
    return getTwoPoints(withPrefix(firstFormat, prefix), withPrefix(secondFormat, prefix), first, second);
}

// ESC ends the whole loop; Enter and typed text finish it.
StepResult stepOf(LoopInput input)
{
    // Received is the one answer that lets a mode carry on. An error ends the loop just as ESC
    // does, because takeStep treats both alike.
    switch (input) {
    case LoopInput::Received:
        return StepResult::Made;
    case LoopInput::Cancelled:
        return StepResult::Cancelled;
    case LoopInput::Nothing:
    case LoopInput::Text:
        return StepResult::Finish;
    case LoopInput::Error:
        break;
    }
    return StepResult::Error;
}

StepResult refuse(const wchar_t* message)
{
    acedAlert(message);
    return StepResult::Refused;
}

// A straight segment through two points, as a long line; refused when the points coincide.
StepResult lineThrough(PlanePoint from, PlanePoint to, PlanePoint reference, LoopSegment& segment)
{
    segment = LoopSegment::line(from, to, reference);
    return segment.extend() ? StepResult::Made : refuse(kNoDirection);
}

// The element that a pick stands for, with the pick as its reference point.
bool pickedElement(AcDbObjectId id, PlanePoint pickPoint, LoopSegment& element)
{
    std::vector<LoopSegment> found;
    if (!segmentsFromEntity(id, ElementVariant::Pick, pickPoint, found))
        return false;
    // front() needs a non-empty vector, so a true result from segmentsFromEntity has to mean at
    // least one element.
    element = found.front();
    element.reference = pickPoint;
    return true;
}

} // namespace

CcmdCom::Outcome CcmdCom::makeLoop()
{
    CString message;
    if ((m_definition.categoryFlag || m_definition.symbolFlag || m_definition.areaFlag) &&
        !checkDefinitionSettings(message)) {
        AfxMessageBox(message, MB_OK);
        return Outcome::Failed;
    }
    // A failure inside the loop is folded into Cancelled here; Failed is kept for settings that do
    // not pass the check.
    return buildLoop(kPrefix) == Outcome::Done ? Outcome::Done : Outcome::Cancelled;
}

// Asks for a mode, runs it and hands the result to takeStep, until one of them yields an outcome.
// Keys that need no such result go back to the prompt with continue; they skip the update of
// lastLineInputMode after the switch, so a branch that wants to be remembered has to set it
// itself.
CcmdCom::Outcome CcmdCom::buildLoop(const CString& prefix)
{
    LoopRun run;
    for (;;) {
        CString prompt;
        prompt.Format(L"%s <%s>", kModePrompt, lastLineInputMode.GetString());
        CString answer;
        if (getKeyword(prompt, kModeKeywords, answer) == VykUiResult::Cancelled)
            return cancelLoop(run);
        // Just the first letter counts, in either case. Enter gives an empty answer and repeats
        // the remembered mode, and the keyword Esc arrives as E.
        const wchar_t key = static_cast<wchar_t>(std::towupper(answer.IsEmpty() ? lastLineInputMode[0] : answer[0]));

        StepResult result = StepResult::Refused;
        LoopSegment segment;
        switch (key) {
        case L'P':
            // An empty optional means that the user declined, so the prompt comes back with the
            // segments as they were.
            if (const std::optional<Outcome> done = switchToVertices(prefix, run))
                return *done;
            continue;
        case L'A':
            // Area information can be added only while no segment is pending. Unlike finishLoop,
            // this passes a null id, as there is no new outline. Done returns to the prompt with A
            // as the default, so Enter repeats it.
            if (!run.segments.empty()) {
                acutPrintf(L"このコマンドはポリライン作成途中に実行できません");
                continue;
            }
            switch (attachAreaInfo({})) {
            case Outcome::Done:
                lastLineInputMode = L"A";
                continue;
            case Outcome::Failed:
                return Outcome::Failed;
            case Outcome::Cancelled:
                break;
            }
            result = StepResult::Cancelled;
            break;
        case L'F':
            result = StepResult::Finish;
            break;
        case L'E':
            return cancelLoop(run);
        case L'T':
        case L'D':
        case L'I':
        case L'R':
        case L'O':
        case L'L':
            // At 512 segments the line modes stop before asking for any input. F and P are handled
            // above and still work, so a full run can be closed or replaced by corners.
            if (run.segments.size() >= kMaxSegments) {
                lastLineInputMode = CString(key);
                acedAlert(kLoopFull);
                continue;
            }
            result = inputStep(key, prefix, run, segment);
            break;
        default:
            acutPrintf(L"\nそのようなオプション キーワードはありません。");
            continue;
        }

        // After F the default goes back to T. If it stayed F and closing was refused, a plain
        // Enter at the next prompt would only try to close again.
        lastLineInputMode = key == L'F' ? CString(L"T") : CString(key);
        if (const std::optional<Outcome> done = takeStep(run, result, segment))
            return *done;
    }
}

// The segments made so far give way to corners, after the user has agreed. Nothing when the user declines.
std::optional<CcmdCom::Outcome> CcmdCom::switchToVertices(const CString& prefix, LoopRun& run)
{
    if (!run.segments.empty()) {
        if (AfxMessageBox(L"このコマンドを実行すると他の入力モードで作成した線分は無効となります。処理を続けますか？",
                          MB_OKCANCEL) != IDOK)
            return std::nullopt;
        eraseSegmentEntities(run.segments);
    }
    // The earlier segments have been erased by now and there is nothing to go back to, so any
    // result but Made ends the loop.
    if (inputVertices(prefix, run.segments) != StepResult::Made)
        return Outcome::Cancelled;
    lastLineInputMode = L"P";
    // Corners go straight to the join, without the trimming of first against last that closeLoop
    // does for the other modes.
    return finishLoop(run);
}

// What a step came to; nothing while the loop goes on.
std::optional<CcmdCom::Outcome> CcmdCom::takeStep(LoopRun& run, StepResult result, const LoopSegment& segment)
{
    switch (result) {
    case StepResult::Error:
    case StepResult::Cancelled:
        return cancelLoop(run);
    case StepResult::Finish:
        // With fewer than three segments there is nothing to close: finishing then erases what was
        // drawn and counts as a cancel.
        if (run.segments.size() < 3)
            return cancelLoop(run);
        // A refused closing falls out of the switch and the loop goes on with the segments still
        // in the run, so the user can add one that meets the first.
        if (closeLoop(run) == StepResult::Made)
            return finishLoop(run);
        break;
    case StepResult::Made:
        // The result is not needed: a refusal has already been shown to the user, and the segment
        // was simply not added.
        addSegment(run, segment);
        break;
    case StepResult::Refused:
        break;
    }
    return std::nullopt;
}

// Only the offset mode gets the run, because it reads and updates the distance that the run
// remembers. The others just fill in the segment.
CcmdCom::StepResult CcmdCom::inputStep(wchar_t key, const CString& prefix, LoopRun& run, LoopSegment& segment)
{
    switch (key) {
    case L'T':
        return inputThroughPoints(prefix, segment);
    case L'L':
        return inputPointBisector(prefix, segment);
    case L'D':
        return inputDirect(prefix, segment);
    case L'I':
        return inputCentreLineOfPair(prefix, segment);
    case L'R':
        return inputCentreLineOfRange(segment);
    case L'O':
        return inputOffset(prefix, run, segment);
    }
    return StepResult::Refused;
}

// The new segment and the one before are cut at their meeting point; one that meets nothing is dropped.
CcmdCom::StepResult CcmdCom::addSegment(LoopRun& run, LoopSegment segment)
{
    // The first segment has nothing to be cut against and is stored as it comes. Each later one is
    // cut together with its predecessor, so with three in the run a fourth changes the third and
    // leaves the first two alone. The far end of the newest stays uncut until the next segment or
    // closeLoop.
    if (!run.segments.empty()) {
        LoopSegment& previous = run.segments.back();
        if (!LoopSegment::trimWith(previous, segment))
            return refuse(L"１つ前の線と交点がありません");
        // The drawn entity still has the old length, so it is erased and shown again. This comes
        // after the trim, so a refusal leaves the drawing untouched.
        eraseSegmentEntity(previous);
        showSegment(previous, m_definition.lineLayer);
    }
    showSegment(segment, m_definition.lineLayer);
    // push_back may move the vector's storage, so the reference to the previous segment must not
    // be used after this.
    run.segments.push_back(segment);
    return StepResult::Made;
}

CcmdCom::StepResult CcmdCom::closeLoop(LoopRun& run)
{
    // Needs at least two segments: on an empty run front() is undefined, and with one, first and
    // last would be the same object. takeStep ensures three.
    LoopSegment& first = run.segments.front();
    LoopSegment& last = run.segments.back();
    if (!LoopSegment::trimWith(first, last))
        return refuse(L"最初の線と交点がありません");
    // Closing cuts both ends of the run, so both entities have to be replaced by their shortened
    // versions.
    eraseSegmentEntity(last);
    eraseSegmentEntity(first);
    showSegment(last, m_definition.lineLayer);
    showSegment(first, m_definition.lineLayer);
    return StepResult::Made;
}

CcmdCom::Outcome CcmdCom::finishLoop(LoopRun& run)
{
    // Takes segments that already meet end to end, from closeLoop or from the corner input. A null
    // id means that no polyline came of it, and the run is then cleared away like a cancelled one.
    const AcDbObjectId polyline = joinLoopSegments(run.segments);
    if (polyline.isNull())
        return cancelLoop(run);
    switch (attachAreaInfo(polyline)) {
    case Outcome::Cancelled:
        // Cancelling the area information takes the new outline back as well. After Failed it is
        // not erased here.
        CVykEntity(polyline).erase();
        return Outcome::Cancelled;
    case Outcome::Failed:
        return Outcome::Failed;
    case Outcome::Done:
        break;
    }
    setDrawOrderTop(polyline);
    return Outcome::Done;
}

CcmdCom::Outcome CcmdCom::cancelLoop(LoopRun& run)
{
    eraseSegmentEntities(run.segments);
    return Outcome::Cancelled;
}

CcmdCom::StepResult CcmdCom::inputThroughPoints(const CString& prefix, LoopSegment& segment) const
{
    PlanePoint first, second;
    if (const LoopInput input = getModePoints(prefix, kThroughFirst, kThroughSecond, first, second);
        input != LoopInput::Received)
        return stepOf(input);
    return lineThrough(first, second, middle(first, second), segment);
}

CcmdCom::StepResult CcmdCom::inputPointBisector(const CString& prefix, LoopSegment& segment) const
{
    PlanePoint first, second;
    if (const LoopInput input = getModePoints(prefix, kBisectorFirst, kBisectorSecond, first, second);
        input != LoopInput::Received)
        return stepOf(input);
    // Turning the direction (dx, dy) by 90° gives (-dy, dx), so the line crosses the midpoint at
    // right angles. For (0, 0) and (4, 2) the midpoint is (2, 1) and the second point (0, 5). If
    // both picks coincide, the two points are the same as well and lineThrough refuses them.
    const PlanePoint m = middle(first, second);
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    return lineThrough(m, {m.x - dy, m.y + dx}, m, segment);
}

CcmdCom::StepResult CcmdCom::inputDirect(const CString& prefix, LoopSegment& segment) const
{
    AcDbObjectId id;
    PlanePoint pickPoint;
    const LoopInput input = pickLineOrArc(
        withPrefix(L"\n%s［直接モード］図形を選択 (確定(Enter)/キャンセル(ESC))：", prefix), id, pickPoint);
    if (input != LoopInput::Received)
        return stepOf(input);
    return pickedElement(id, pickPoint, segment) ? StepResult::Made : refuse(kNotLineOrArc);
}

CcmdCom::StepResult CcmdCom::inputCentreLineOfPair(const CString& prefix, LoopSegment& segment) const
{
    AcDbObjectId firstId, secondId;
    PlanePoint firstPick, secondPick;
    LoopSegment first, second;
    LoopInput input =
        pickLineOrArc(withPrefix(L"\n%s［中線（個別）モード］図形１を選択 (確定(Enter)/キャンセル(ESC))：", prefix),
                      firstId, firstPick);
    if (input != LoopInput::Received)
        return stepOf(input);
    if (!pickedElement(firstId, firstPick, first))
        return StepResult::Refused;

    CVykEntity highlighted(firstId);
    highlighted.highlight(true);
    input = pickLineOrArc(withPrefix(L"\n%s［中線（個別）モード］図形２を選択 (確定(Enter)/キャンセル(ESC))：", prefix),
                          secondId, secondPick);
    // Switched off before the answer is looked at, so that none of the returns below leaves the
    // first object highlighted.
    highlighted.highlight(false);
    if (input != LoopInput::Received)
        return stepOf(input);
    if (!pickedElement(secondId, secondPick, second))
        return StepResult::Refused;

    // Set before the call, so that centreLineOf already finds the reference point in the segment.
    segment.reference = firstPick;
    return centreLineOf(first, second, segment) == VykUiResult::Normal ? StepResult::Made : StepResult::Refused;
}

CcmdCom::StepResult CcmdCom::inputCentreLineOfRange(LoopSegment& segment) const
{
    AcDbObjectIdArray ids;
    switch (CVykUI::selectWithPrompt(L"\n［中線（範囲）モード］図形を選択 (確定(Enter)/キャンセル(ESC))：", ids)) {
    case VykUiResult::Normal:
        break;
    case VykUiResult::Cancelled:
        return StepResult::Cancelled;
    default:
        // Whatever is neither a selection nor a cancel counts as Enter does in the other modes and
        // finishes the loop.
        return StepResult::Finish;
    }

    std::vector<LoopSegment> lines, arcs;
    for (const AcDbObjectId id : ids) {
        std::vector<LoopSegment> found;
        // The result is not checked: an object that gives no elements adds nothing and is passed
        // over without a message.
        segmentsFromEntity(id, ElementVariant::Range, {}, found);
        for (const LoopSegment& element : found)
            (element.isLine() ? lines : arcs).push_back(element);
        // Stops once either kind reaches 511. The test comes after a whole object, so the last one
        // may carry the count past that.
        if (lines.size() >= kMaxSegments - 1 || arcs.size() >= kMaxSegments - 1)
            break;
    }
    if (lines.empty() && arcs.empty())
        return refuse(kNotLineOrArc);
    if (!lines.empty() && !arcs.empty())
        return refuse(L"範囲中に線分と円弧が混在しています");

    // Exactly one of the two lists has elements by now, as both the empty and the mixed case have
    // returned.
    const std::vector<LoopSegment>& elements = lines.empty() ? arcs : lines;
    // A single element has no partner to lie midway to, so it becomes the segment itself. No point
    // was picked on it, and its midpoint serves as the reference.
    if (elements.size() == 1) {
        segment = elements.front();
        segment.reference = segmentMidPoint(segment);
        return StepResult::Made;
    }
    LoopSegment first, second;
    // A centre line is made from two elements only, so a larger range is first reduced to one
    // pair. That works for parallel lines or for arcs around one centre; other ranges are refused.
    if (!lines.empty() && !pickFarthestLines(lines, first, second))
        return refuse(L"範囲中に平行で無い線分が含まれています");
    if (!arcs.empty() && !pickFarthestArcs(arcs, first, second))
        return refuse(L"範囲中に中心点が同一で無い円弧が含まれています");
    segment.reference = middle(segmentMidPoint(first), segmentMidPoint(second));
    return centreLineOf(first, second, segment) == VykUiResult::Normal ? StepResult::Made : StepResult::Refused;
}

CcmdCom::StepResult CcmdCom::inputOffset(const CString& prefix, LoopRun& run, LoopSegment& segment) const
{
    AcDbObjectId id;
    PlanePoint pickPoint, through;
    LoopInput input = pickLineOrArc(
        withPrefix(L"\n%s［オフセットモード］図形を選択 (確定(Enter)/キャンセル(ESC))：", prefix), id, pickPoint);
    // The point is asked for only after an object was picked. The test below then covers both
    // prompts.
    if (input == LoopInput::Received)
        input = getLoopPoint(
            withPrefix(L"\n%s［オフセットモード］通過点を指定 (確定(Enter)/キャンセル(ESC))：", prefix), through);
    if (input != LoopInput::Received)
        return stepOf(input);
    LoopSegment element;
    if (!pickedElement(id, pickPoint, element))
        return refuse(kNotLineOrArc);

    // The distance from the point to the element: to the foot of the perpendicular for a line, to
    // the curve along the radius for an arc. With radius 500, points 350 and 650 from the centre
    // both measure 150; the side is worked out again further down.
    double measured = 0;
    if (element.isLine()) {
        PlanePoint foot;
        projectPointOnLine(through, element.start, element.end, foot);
        measured = distanceBetween(through, foot);
    } else {
        measured = std::abs(element.radius - distanceBetween(through, element.centre));
    }
    double distance = 0;
    // Offers the distance remembered from an earlier offset of this run, or else the measured one.
    input = getOffsetDistance(
        withPrefix(L"\n%s［オフセットモード］オフセット値を指定 (確定(Enter)/キャンセル(ESC))：", prefix),
        run.manualOffset ? run.offset : measured, distance);
    if (input != LoopInput::Received)
        return stepOf(input);

    if (element.isLine()) {
        PlanePoint start, end;
        // The point gives only the side and distance the amount, so with a typed value the line
        // need not pass through it. A point on the line gives no side.
        if (!offsetLineTowards(element.start, element.end, through, distance, start, end))
            return refuse(L"通過点が図形の上にあるため、オフセットする側が決まりません");
        segment = LoopSegment::line(start, end, pickPoint);
    } else {
        // A point nearer to the centre than the arc shrinks it, any other enlarges it. With radius
        // 500 and distance 150 the result is 350 or 650. Shrinking by 500 or more would leave no
        // radius, which the next test refuses.
        const bool inwards = element.radius > distanceBetween(through, element.centre);
        const double radius = inwards ? element.radius - distance : element.radius + distance;
        if (radius <= g_dTolerance)
            return refuse(L"オフセット値が円弧の半径以上のため、円弧を作成できません");
        segment = LoopSegment::arc(element.centre, radius, element.startAngle, element.endAngle, pickPoint);
    }
    // A value other than the measured one counts as typed and is offered for the later offsets of
    // the run: 200 entered against a measured 150 makes 200 the next default. Once one is
    // remembered, any value but 0 replaces it. This stands last, so a refused step does not change
    // the default.
    if ((!run.manualOffset && distance != measured) || (run.manualOffset && distance != 0)) {
        run.manualOffset = true;
        run.offset = distance;
    }
    return StepResult::Made;
}
