// What the module's jigs share. A jig only proposes: it is started once, read, and creates nothing in the drawing.
#pragma once

#include <host/Jig.h>
#include <host/Strings.h>

#include <optional>

class CclsJig : public AcEdJig {
public:
    // Runs the drag. Anything but kNormal means that there is no result.
    DragStatus start();
    DragStatus getStatus() const { return m_status; }

protected:
    explicit CclsJig(CString prompt) : m_prompt(std::move(prompt)) {}

    // The cursor's point, with a rubber band from the base; kNoChange when it is where `point` already is.
    DragStatus samplePoint(std::optional<AcGePoint3d>& point, const AcGePoint3d& base);

private:
    CString m_prompt;
    DragStatus m_status = kCancel;
};
