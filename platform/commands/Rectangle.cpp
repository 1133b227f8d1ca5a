/*
 * Asks for two opposite corners and appends the rectangle between them to the current space, with
 * sides parallel to the X and Y axes.
 */
#include "commands/Bodies.h"

#include "database/Access.h"
#include "editor/Drawing.h"

#include <host/Database.h>
#include <host/Polylines.h>

namespace host::commands {

/// A closed polyline that starts at the first corner and has the opposite one as its third vertex.
Task<> rectangle()
{
    const Reply first = co_await Question(PromptKind::Point, L"\n一方のコーナーを指定: ").required();
    const Reply opposite = co_await Question(PromptKind::Point, L"\nもう一方のコーナーを指定: ")
                               .from(first.point, RubberBand::Rectangle)
                               .required();
    const AcGePoint3d& a = first.point;
    const AcGePoint3d& c = opposite.point;
    // Corners on one vertical or horizontal line would enclose no area.
    if (a.x == c.x || a.y == c.y)
        throw CommandFailure(L"長方形の幅も高さも 0 より大きくしてください");

    auto outline = std::make_unique<AcDbPolyline>();
    outline->setDatabaseDefaults(&drawing());
    // Corners (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3); the Z of the picked points is not
    // used.
    for (const AcGePoint2d& corner :
         {AcGePoint2d(a.x, a.y), AcGePoint2d(c.x, a.y), AcGePoint2d(c.x, c.y), AcGePoint2d(a.x, c.y)})
        outline->addVertexAt(outline->numVerts(), corner);
    // Closing adds the fourth side without a fifth vertex.
    outline->setClosed(true);
    if (appendEntity(drawing().currentSpaceId(), std::move(outline)).isNull())
        throw CommandFailure(L"長方形を描けません");
}

} // namespace host::commands
