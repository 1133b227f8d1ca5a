// The P mode of VORNMAKELOOP: the outline entered corner by corner, shown as an open polyline while it grows.
#include "areas/poly/CcmdCom.h"

#include "areas/poly/loop/LoopEntities.h"
#include "areas/poly/loop/LoopInput.h"
#include "base/Tolerance.h"
#include "wrap/curves/CVykPolyline.h"

#include <host/AdsPoints.h>
#include <host/Input.h>

#include <cmath>

namespace {

// An outline of n segments has n + 1 points, and the repeated first point of a closed one counts
// among them.
constexpr std::size_t kMaxPoints = CcmdCom::kMaxSegments + 1;

enum class Answer { Point, Close, Undo, Finish, Cancel, Other };

Answer askNextPoint(const CString& prompt, PlanePoint last, PlanePoint& point)
{
    const ads_point base = {last.x, last.y, 0};
    ads_point picked = {0, 0, 0};
    // The setting holds for the next input call only, so it is made again for each point.
    // RSG_OTHER lets free text through as a keyword, which is why unknown answers have to be
    // sorted out below.
    acedInitGet(RSG_OTHER, L"C U");
    const int status = acedGetPoint(base, prompt, picked);
    acutPrintf(L"\n");
    switch (status) {
    case RTNORM:
        point = {picked[0], picked[1]};
        return Answer::Point;
    case RTNONE:
        return Answer::Finish;
    case RTCAN:
        return Answer::Cancel;
    case RTKWORD: {
        ACHAR keyword[512] = {};
        acedGetInput(keyword);
        const CString answer = CString(keyword).MakeUpper();
        if (answer == L"C")
            return Answer::Close;
        if (answer == L"U")
            return Answer::Undo;
        if (answer.IsEmpty())
            return Answer::Finish;
        break;
    }
    }
    // Unknown text and any other status end here, and the caller simply asks again.
    return Answer::Other;
}

// The open polyline that shows the corners so far; it replaces the one before.
class Preview {
public:
    explicit Preview(const CString& layer) : m_layer(layer) {}
    // Clears the preview on every way out of inputVertices, the cancelled ones included.
    ~Preview() { erase(); }

    void show(const std::vector<PlanePoint>& points)
    {
        // Comes before the size check, so that undoing back to one corner also takes the last line
        // off the screen.
        erase();
        if (points.size() < 2)
            return;
        AcGePoint3dArray vertices;
        for (const PlanePoint& point : points)
            vertices.append({point.x, point.y, 0});
        m_polyline.setVertices(vertices);
        if (succeeded(m_polyline.createPolyline(/*open=*/true)))
            m_polyline.setLayer(m_layer);
    }

    void erase()
    {
        if (!m_polyline.id().isNull())
            m_polyline.erase();
        m_polyline = {};
    }

private:
    CString m_layer;
    CVykPolyline m_polyline;
};

} // namespace

CcmdCom::StepResult CcmdCom::inputVertices(const CString& prefix, std::vector<LoopSegment>& segments) const
{
    CString firstPrompt, nextPrompt;
    firstPrompt.Format(L"\n%s［頂点モード］始点を指定：", prefix.GetString());
    nextPrompt.Format(L"\n%s［頂点モード］(確定(Enter)/キャンセル(ESC)/閉じる(C)/元に戻す(U))：", prefix.GetString());

    std::vector<PlanePoint> points;
    Preview preview(m_definition.lineLayer);
    for (bool done = false; !done;) {
        // Undo can remove the first corner too; the input then begins again with the prompt for
        // the start.
        if (points.empty()) {
            PlanePoint first;
            switch (getLoopPoint(firstPrompt, first)) {
            case LoopInput::Received:
                points.push_back(first);
                break;
            case LoopInput::Cancelled:
                return StepResult::Cancelled;
            case LoopInput::Nothing:
                // Enter at the first prompt leaves no points, and the result is Made with an empty
                // list of segments.
                done = true;
                break;
            case LoopInput::Error:
            case LoopInput::Text:
                break;
            }
            continue;
        }
        PlanePoint point;
        switch (const Answer answer = askNextPoint(nextPrompt, points.back(), point)) {
        case Answer::Close:
            // Closing adds the first corner as a new point and so passes the same checks: with one
            // corner it coincides with the last and is refused, and the input goes on.
            point = points.front();
            [[fallthrough]];
        case Answer::Point:
            if (points.size() >= kMaxPoints) {
                acedAlert(L"これ以上の頂点は追加できません");
                break;
            }
            if (coincide(point, points.back())) {
                acedAlert(L"直前の頂点と同じ点は指定できません");
                break;
            }
            points.push_back(point);
            preview.show(points);
            done = answer == Answer::Close;
            break;
        case Answer::Undo:
            points.pop_back();
            preview.show(points);
            break;
        case Answer::Finish:
            done = true;
            break;
        case Answer::Cancel:
            // The caller's segments are still untouched here, since they are cleared only after
            // the loop.
            return StepResult::Cancelled;
        case Answer::Other:
            break;
        }
    }
    preview.erase();

    segments.clear();
    // Written as i + 1 < size, because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The reference point is the middle of the edge: corners (0, 0) and (10, 4) give (5, 2).
        LoopSegment segment = LoopSegment::line(
            points[i], points[i + 1], {(points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2});
        // Drawn before it is extended, so that the line on the screen ends at the corners. The
        // copy stored below carries the entity's id, by which the line can be erased later.
        showSegment(segment, m_definition.lineLayer);
        segment.extend();
        segments.push_back(segment);
    }
    return StepResult::Made;
}
