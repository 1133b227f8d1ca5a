// Any bytes, opened as a drawing. They are refused with a fault that names a line of the file, or they are a drawing
// that can be drawn, saved and read back. Never a crash, a hang, a leak or half a drawing.
#include "Fuzzing.h"
#include "database/Access.h"
#include "database/Primitives.h"
#include "dxf/Dxf.h"
#include "system/Encoding.h"

#include <host/Blocks.h>
#include <host/Database.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<AcDbObjectId> entitiesOf(const AcDbDatabase& drawing)
{
    return host::peek<AcDbBlockTableRecord>(drawing.modelSpaceId())->entityIds();
}

/// As the window shows it, blocks and all.
void draw(const AcDbDatabase& drawing)
{
    for (const AcDbObjectId id : entitiesOf(drawing)) {
        if (const AcDbEntity* entity = host::peek<AcDbEntity>(id))
            host::primitivesOf(*entity);
    }
}

/// The reader takes a file in stretches of 64 KiB, which short inputs never cross. In front of one of odd size, a
/// comment moves the end of the first stretch to the input's middle.
std::string fileOf(std::string_view input)
{
    constexpr std::size_t kStretch = 64 * 1024;
    constexpr std::size_t kCommentFrame = 5; // "999\n", and the comment's own line end
    const std::size_t middle = input.size() / 2;
    if (input.size() % 2 == 0 || middle + kCommentFrame > kStretch)
        return std::string(input);
    return "999\n" + std::string(kStretch - kCommentFrame - middle, 'x') + "\n" + std::string(input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fileOf({reinterpret_cast<const char*>(data), size});
    AcDbDatabase drawing(false);
    if (const auto fault = host::dxf::read(bytes, drawing)) {
        const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        if (fault->reason.empty() || fault->line > lines + 1)
            fuzzing::fail("a fault without a reason or a line of the file", fault->reason);
        return 0;
    }
    draw(drawing);
    static const std::wstring file = fuzzing::scratchFile("saved.dxf");
    if (drawing.saveAs(file.c_str()) != Acad::eOk)
        fuzzing::fail("a drawing that was read cannot be saved", drawing.fileError());
    AcDbDatabase again(false);
    if (again.readDwgFile(file.c_str()) != Acad::eOk)
        fuzzing::fail("a saved drawing cannot be read again", again.fileError());
    if (entitiesOf(again).size() != entitiesOf(drawing).size())
        fuzzing::fail("a saved drawing lost entities");
    return 0;
}
