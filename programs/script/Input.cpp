#include "script/Input.h"

#include "editor/Host.h"
#include "system/Encoding.h"
#include "system/Text.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <new>
#include <vector>

#include <unistd.h>

namespace script {
namespace {

std::wstring decodeLine(std::string_view bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (bytes.ends_with('\r'))
        bytes.remove_suffix(1);
    return host::fromUtf8(bytes);
}

/// A stream keeps the failures of its reading to itself, memory that ran out among them, unless it is asked to pass
/// them on.
void passOnFailures(std::istream& stream)
{
    stream.exceptions(std::ios::badbit);
}

// Input that cannot be read any further has ended.
std::optional<std::wstring> readStandardInput()
{
    std::fflush(stdout); // whoever answers must have seen the question
    std::string bytes;
    passOnFailures(std::cin);
    try {
        if (!std::getline(std::cin, bytes))
            return std::nullopt;
    } catch (const std::ios::failure&) {
        return std::nullopt;
    }
    return decodeLine(bytes);
}

} // namespace

Input fileInput(const std::wstring& path)
{
    std::ifstream file(host::toUtf8(path));
    std::vector<std::wstring> lines;
    passOnFailures(file);
    try {
        for (std::string bytes; std::getline(file, bytes);) {
            if (!host::isValidUtf8(bytes))
                throw host::HostError(path + L":" + std::to_wstring(lines.size() + 1) + L": the script is not UTF-8");
            lines.push_back(decodeLine(bytes));
        }
    } catch (const std::bad_alloc&) {
        throw host::HostError(path + L":" + std::to_wstring(lines.size() + 1) + L": 読み込めません: " +
                              host::kOutOfMemory);
    } catch (const std::ios::failure&) {
        throw host::HostError(path + L": the script cannot be read");
    }
    if (!file.eof())
        throw host::HostError(path + L": the script cannot be read");

    return {path, [lines = std::move(lines), next = std::size_t{0}]() mutable {
                return next < lines.size() ? std::optional(lines[next++]) : std::nullopt;
            }};
}

Input standardInput()
{
    return {L"<stdin>", readStandardInput, isatty(STDIN_FILENO) != 0};
}

} // namespace script
