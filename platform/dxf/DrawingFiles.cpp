#include "database/DrawingFiles.h"

#include "database/DatabaseParts.h"
#include "dxf/Dxf.h"
#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/HugePages.h"
#include "system/Paths.h"

#include <host/Format.h>

namespace host {
namespace {

constexpr std::uint64_t kMemoryPerFileByte = 2;
/// The shortest records, lines without colour or linetype, take about this much of a file.
constexpr std::uint64_t kFileBytesPerObject = 160;

FileResult failure(const std::string& file, const dxf::Fault& fault)
{
    const std::wstring place = fault.line == 0 ? fromUtf8(file) : format(L"%s:%d", fromUtf8(file), fault.line);
    return {Acad::eInvalidDrawing, place + L": " + fault.reason};
}

FileResult failure(const std::string& file, const wchar_t* action, std::error_code error)
{
    Acad::ErrorStatus status = Acad::eFileAccessErr;
    if (error == std::errc::no_such_file_or_directory)
        status = Acad::eFileNotFound;
    else if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        status = Acad::eOutOfDisk;
    return {status, format(L"%s: cannot be %s: %s", fromUtf8(file), action, fromUtf8(error.message()))};
}

} // namespace

FileResult readDrawingFile(const std::wstring& path, AcDbDatabase& database)
{
    const std::string file = nativePath(path);
    FileReader reader(file);
    expectHeapGrowth(kMemoryPerFileByte * reader.size());
    database.parts().objects.expectHandles(reader.size() / kFileBytesPerObject);
    const std::optional<dxf::Fault> fault =
        dxf::read([&](std::uint64_t offset, std::span<char> room) { return reader.read(offset, room); }, database);
    if (reader.error())
        return failure(file, L"read", reader.error());
    return fault ? failure(file, *fault) : FileResult();
}

FileResult writeDrawingFile(const std::wstring& path, AcDbDatabase& database)
{
    const std::string file = nativePath(path);
    FileReplacement replacement(file);
    if (const auto fault = dxf::write(database, [&](std::string_view bytes) { replacement.write(bytes); }))
        return failure(file, *fault);
    const std::error_code error = replacement.commit();
    return error ? failure(file, L"written", error) : FileResult();
}

} // namespace host
