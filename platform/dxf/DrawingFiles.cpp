#include "database/DrawingFiles.h"

#include "database/DatabaseParts.h"
#include "dxf/Dxf.h"
#include "system/Encoding.h"
#include "system/FileIo.h"
#include "system/HugePages.h"
#include "system/Paths.h"
#include "system/Text.h"

#include <host/Format.h>

#include <filesystem>
#include <new>

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMemoryPerFileByte = 2;
/// The shortest records, lines without colour or linetype, take about this much of a file.
constexpr std::uint64_t kFileBytesPerObject = 160;

FileResult failure(const std::string& file, const dxf::Fault& fault)
{
    const std::wstring place = fault.line == 0 ? fromUtf8(file) : format(L"%s:%d", fromUtf8(file), fault.line);
    return {Acad::eInvalidDrawing, place + L": " + fault.reason};
}

// The system's words for the failures that a user meets, else its own.
std::wstring reasonOf(std::error_code error)
{
    constexpr std::pair<std::errc, const wchar_t*> kReasons[] = {
        {std::errc::no_such_file_or_directory, L"ファイルまたはフォルダーがありません"},
        {std::errc::permission_denied, L"アクセス権がありません"},
        {std::errc::read_only_file_system, L"読み取り専用のファイルシステムです"},
        {std::errc::is_a_directory, L"フォルダーです"},
        {std::errc::not_a_directory, L"途中がフォルダーではありません"},
        {std::errc::no_space_on_device, L"ディスクに空きがありません"},
        {std::errc::file_too_large, L"ファイルが大きすぎます"},
        {std::errc::filename_too_long, L"名前が長すぎます"},
        {std::errc::invalid_argument, L"通常のファイルではありません"},
        {std::errc::io_error, L"入出力エラーです"},
    };
    for (const auto& [code, reason] : kReasons) {
        if (error == code)
            return reason;
    }
    return fromUtf8(error.message());
}

enum class Action { Read, Write };

const wchar_t* failedWord(Action action)
{
    return action == Action::Read ? L"読み込めません" : L"書き込めません";
}

FileResult failure(const std::string& file, Action action, std::error_code error)
{
    Acad::ErrorStatus status = Acad::eFileAccessErr;
    if (error == std::errc::no_such_file_or_directory)
        status = Acad::eFileNotFound;
    else if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        status = Acad::eOutOfDisk;
    return {status, format(L"%s: %s: %s", fromUtf8(file), failedWord(action), reasonOf(error))};
}

/// A drawing too large for the memory that is left is refused like any other that cannot be read or written: what
/// was read is dropped by the caller, and a file being written is left as it was.
template <class Work>
FileResult unlessMemoryRunsOut(const std::string& file, Action action, Work work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return {Acad::eOutOfMemory, format(L"%s: %s: %s", fromUtf8(file), failedWord(action), kOutOfMemory)};
    }
}

// A pipe can be read only once, from its start to its end, so it is held whole.
FileResult readPipe(const std::string& file, AcDbDatabase& database)
{
    std::string bytes;
    if (const std::error_code error = readFile(file, bytes))
        return failure(file, Action::Read, error);
    const std::optional<dxf::Fault> fault = dxf::read(bytes, database);
    return fault ? failure(file, *fault) : FileResult();
}

} // namespace

FileResult readDrawingFile(const std::wstring& path, AcDbDatabase& database)
{
    const std::string file = nativePath(path);
    return unlessMemoryRunsOut(file, Action::Read, [&] {
        std::error_code ignored;
        if (fs::status(file, ignored).type() == fs::file_type::fifo)
            return readPipe(file, database);
        FileReader reader(file);
        expectHeapGrowth(kMemoryPerFileByte * reader.size());
        database.parts().objects.expectHandles(reader.size() / kFileBytesPerObject);
        const std::optional<dxf::Fault> fault =
            dxf::read([&](std::uint64_t offset, std::span<char> room) { return reader.read(offset, room); }, database);
        if (reader.error())
            return failure(file, Action::Read, reader.error());
        return fault ? failure(file, *fault) : FileResult();
    });
}

FileResult writeDrawingFile(const std::wstring& path, AcDbDatabase& database)
{
    const std::string file = nativePath(path);
    return unlessMemoryRunsOut(file, Action::Write, [&] {
        FileReplacement replacement(file);
        if (const auto fault = dxf::write(database, [&](std::string_view bytes) { replacement.write(bytes); }))
            return failure(file, *fault);
        const std::error_code error = replacement.commit();
        return error ? failure(file, Action::Write, error) : FileResult();
    });
}

} // namespace host
