// Input during which something follows the cursor.
#pragma once

#include <host/Geometry.h>
#include <host/ResultBuffer.h>
#include <host/Status.h>

#include <optional>
#include <string>

class AcDbEntity;

namespace host {
struct Question;
struct Reply;
} // namespace host

/// A drag that shapes one entity. The host calls sampler() for each position of the cursor and for the answer that ends
/// the drag, and update() after each sample that is kNormal. Only the answer's sample can end the drag.
class AcEdJig {
public:
    enum DragStatus : int {
        kNoChange = -6,
        kCancel = -4,
        kNull = -1, ///< Enter
        kNormal = 0,
        kKW1 = 1, ///< the keywords count up from here, in the order of their list
    };

    enum UserInputControls {
        kNullResponseAccepted = 0x2, ///< Enter ends a drag with or without it
        kAccept3dCoordinates = 0x80,
        kAcceptOtherInputString = 0x800, ///< a text that is no point is a sample at the cursor: see acquireString
    };

    AcEdJig() = default;
    AcEdJig(const AcEdJig&) = delete;
    AcEdJig& operator=(const AcEdJig&) = delete;
    virtual ~AcEdJig() = default;

    /// The status of the answer's sample, with kNormal in place of kNoChange.
    DragStatus drag();

    /// Acquires one point or distance. It must be ready to run again, for the cursor, while it waits in that call.
    virtual DragStatus sampler() = 0;
    virtual bool update() = 0;
    /// What is shown; it stays the jig's.
    virtual AcDbEntity* entity() const = 0;

    void setDispPrompt(const ACHAR* prompt);
    void setKeywordList(const ACHAR* keywords);
    /// A sum of UserInputControls.
    void setUserInputControls(int controls);

    DragStatus acquirePoint(AcGePoint3d& point);
    /// With a rubber band from the base.
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& base);
    /// A typed number, which may be negative, or a point's distance from the base. Other text is always refused.
    DragStatus acquireDist(double& distance, const AcGePoint3d& base);
    /// After acquirePoint: the other text of that same sample, empty when it was a point. It asks nothing.
    DragStatus acquireString(ACHAR* text, std::size_t size);

    template <std::size_t Size>
    DragStatus acquireString(ACHAR (&text)[Size])
    {
        return acquireString(text, Size);
    }

private:
    DragStatus acquire(host::Question question, host::Reply& reply);
    DragStatus acquirePointFor(host::Question question, AcGePoint3d& point);
    DragStatus sample();

    std::wstring m_prompt;
    std::wstring m_keywords;
    int m_controls = 0;
    std::optional<AcGePoint3d> m_trackedCursor; ///< set while the sampler runs for the cursor
    std::wstring m_otherText;
};

/// Rows of a transformation: the translation is column 3.
using ads_matrix = double[4][4];

/// Asks for a point while the set is shown through the matrix (at first the identity) that the callback fills for each
/// position of the cursor, the one where it rests at the start included. The entities themselves stay where they are.
/// Armed by acedInitGet, and answers like acedGetPoint, but with RTSTR for other text.
int acedDragGen(const ads_name set, const ACHAR* prompt, int cursorStyle, int (*callback)(ads_point, ads_matrix),
                ads_point point);
