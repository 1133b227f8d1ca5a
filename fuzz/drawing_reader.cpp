// Any bytes, opened as a drawing. They are refused with a fault that names a line of the file, or they are a drawing
// that saves and reads back. Never a crash, a hang, a leak or half a drawing.
#include "dxf/Dxf.h"
#include "system/Encoding.h"

#include <host/Database.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::wstring& reason)
{
    std::fprintf(stderr, "%s: %s\n", what, host::toUtf8(reason).c_str());
    std::abort();
}

std::string saved(const AcDbDatabase& drawing)
{
    std::string bytes;
    if (const auto fault = host::dxf::write(drawing, [&](std::string_view more) { bytes += more; }))
        fail("a drawing that was read cannot be saved", fault->reason);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AcDbDatabase drawing(false);
    if (const auto fault = host::dxf::read(bytes, drawing)) {
        const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        if (fault->reason.empty() || fault->line > lines + 1)
            fail("a fault without a reason or a line of the file", fault->reason);
        return 0;
    }
    AcDbDatabase again(false);
    if (const auto fault = host::dxf::read(saved(drawing), again))
        fail("a saved drawing cannot be read again", fault->reason);
    return 0;
}
