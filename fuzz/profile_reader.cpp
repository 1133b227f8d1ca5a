// Any bytes, read as a profile file in whichever encoding they seem to have: a value, a section and its keys, each into
// buffers of every size, and a value written and read back. Never a crash, an overrun, a hang or a leak.
#include "Fuzzing.h"
#include "system/Encoding.h"
#include "system/Text.h"

#include <host/Profile.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr DWORD kLargeBuffer = 1 << 16;
constexpr wchar_t kNone[] = L"\x1none";

const std::wstring& profilePath()
{
    static const std::wstring path = fuzzing::scratchFile("a.ini");
    return path;
}

void writeProfile(const std::string& bytes)
{
    std::ofstream(host::toUtf8(profilePath()), std::ios::binary | std::ios::trunc) << bytes;
}

/// A buffer of exactly `size` characters, so that a write beyond it is caught.
struct Buffer {
    explicit Buffer(DWORD size) : size(size), text(new wchar_t[size]) {}
    DWORD size;
    std::unique_ptr<wchar_t[]> text;
};

std::wstring value(const std::wstring& section, const std::wstring& key, DWORD size)
{
    Buffer buffer(size);
    const DWORD length =
        GetPrivateProfileStringW(section.c_str(), key.c_str(), kNone, buffer.text.get(), size, profilePath().c_str());
    if (size > 0 && (length >= size || buffer.text[length] != L'\0'))
        fuzzing::fail("a value that does not fit its buffer", key);
    return size > 0 ? std::wstring(buffer.text.get(), length) : std::wstring();
}

/// A list of texts that `read` puts into a buffer of `size`, each ended by a null character and one more after the
/// last.
template <class Read>
std::vector<std::wstring> listOf(DWORD size, const std::wstring& what, Read read)
{
    Buffer buffer(size);
    const DWORD length = read(buffer.text.get(), size);
    const auto ends = [&](DWORD at) { return at < size && buffer.text[at] == L'\0'; };
    if (size >= 2 && !(ends(length) && (ends(length + 1) || (length > 0 && ends(length - 1)))))
        fuzzing::fail("a list that does not fit its buffer or lacks its two last nulls", what);
    std::vector<std::wstring> list;
    for (DWORD start = 0; size >= 2 && start < length;) {
        const std::wstring entry(buffer.text.get() + start);
        list.push_back(entry);
        start += static_cast<DWORD>(entry.size()) + 1;
    }
    return list;
}

std::vector<std::wstring> entries(const std::wstring& section, DWORD size)
{
    return listOf(size, section, [&](LPWSTR buffer, DWORD room) {
        return GetPrivateProfileSectionW(section.c_str(), buffer, room, profilePath().c_str());
    });
}

std::vector<std::wstring> sectionNames(DWORD size)
{
    return listOf(size, L"section names", [&](LPWSTR buffer, DWORD room) {
        return GetPrivateProfileSectionNamesW(buffer, room, profilePath().c_str());
    });
}

std::string profileBytes()
{
    std::ifstream file(host::toUtf8(profilePath()), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The file's text, in whichever encoding it has.
std::wstring profileText()
{
    return host::decodeText(profileBytes()).text;
}

/// Every key that the section lists can be read, and a section with entries is among the names. A null character in
/// the file would split an entry of the list.
void checkKeysOf(const std::wstring& section)
{
    if (profileText().find(L'\0') != std::wstring::npos)
        return;
    const std::vector<std::wstring> listed = entries(section, kLargeBuffer);
    for (const std::wstring& entry : listed) {
        const std::size_t equals = entry.find(L'=');
        if (equals != entry.npos && value(section, entry.substr(0, equals), kLargeBuffer) == kNone)
            fuzzing::fail("a listed key that cannot be read", entry);
    }
    const std::vector<std::wstring> names = sectionNames(kLargeBuffer);
    const bool named = std::any_of(names.begin(), names.end(), [&](const std::wstring& name) {
        return host::equalsNoCase(name, host::trimmed(section, L" \t\r\v\f"));
    });
    if (!listed.empty() && !named)
        fuzzing::fail("a section with entries that is not among the names", section);
}

struct ChangedLines {
    std::size_t before = 0;
    std::size_t after = 0;
};

/// The lines of a text. Carriage returns at their ends are line breaks, or blanks that no value keeps.
std::vector<std::wstring_view> linesOf(const std::wstring& text)
{
    std::vector<std::wstring_view> lines = host::splitLines(text);
    for (std::wstring_view& line : lines) {
        while (line.ends_with(L'\r'))
            line.remove_suffix(1);
    }
    return lines;
}

/// The lines of a file's bytes as they are, line ends aside as above.
std::vector<std::string_view> linesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        while (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

/// How many lines differ between the two, once the lines that they start and end with alike are set aside.
template <class Text>
ChangedLines changedLines(const Text& before, const Text& after)
{
    const auto old = linesOf(before);
    const auto now = linesOf(after);
    std::size_t start = 0;
    while (start < old.size() && start < now.size() && old[start] == now[start])
        ++start;
    std::size_t end = 0;
    while (end < old.size() - start && end < now.size() - start &&
           old[old.size() - 1 - end] == now[now.size() - 1 - end])
        ++end;
    return {old.size() - start - end, now.size() - start - end};
}

enum class Change { Set, RemoveKey, RemoveSection };

/// A change touches the lines of its key or section only, and a plain value, once written, reads back as it is. In the
/// same encoding every other line keeps its bytes.
void checkWriting(Change change, const std::wstring& section, const std::wstring& key, const std::wstring& written)
{
    const std::string before = profileBytes();
    const LPCWSTR changedKey = change == Change::RemoveSection ? nullptr : key.c_str();
    const LPCWSTR newValue = change == Change::Set ? written.c_str() : nullptr;
    if (!WritePrivateProfileStringW(section.c_str(), changedKey, newValue, profilePath().c_str()))
        return;
    const std::string after = profileBytes();
    const auto touchesItsOwnLines = [&](ChangedLines changed) {
        return change == Change::Set         ? changed.before <= 1 && changed.after <= 2
               : change == Change::RemoveKey ? changed.before <= 1 && changed.after == 0
                                             : changed.after == 0;
    };
    if (!touchesItsOwnLines(changedLines(host::decodeText(before).text, host::decodeText(after).text)))
        fuzzing::fail("a change that touches other lines", key);
    // A mark that both share belongs to no line: the first line's bytes start after it.
    const host::TextEncoding encoding = host::encodingOf(before);
    const std::size_t mark = host::byteOrderMarkOf(encoding).size();
    if (encoding == host::encodingOf(after) && encoding != host::TextEncoding::Utf16WithMark &&
        !touchesItsOwnLines(changedLines(std::string_view(before).substr(mark), std::string_view(after).substr(mark))))
        fuzzing::fail("a change that touches the bytes of other lines", key);
    checkKeysOf(section);
    const bool plain = written.find_first_of(L" \t\v\f\"'") == written.npos;
    if (change == Change::Set && plain && value(section, key, kLargeBuffer) != written)
        fuzzing::fail("a written value that reads back otherwise", written);
}

/// As a caller can pass it: up to the first null character.
std::wstring argumentFrom(FuzzedDataProvider& input)
{
    return host::fromUtf8(input.ConsumeRandomLengthString(24)).c_str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const DWORD bufferSize = input.ConsumeIntegralInRange<DWORD>(0, 40);
    const auto change = static_cast<Change>(input.ConsumeIntegralInRange(0, 2));
    const std::wstring section = argumentFrom(input);
    const std::wstring key = argumentFrom(input);
    const std::wstring written = argumentFrom(input);
    writeProfile(input.ConsumeRemainingBytesAsString());

    value(section, key, bufferSize);
    entries(section, bufferSize);
    checkKeysOf(section);
    checkWriting(change, section, key, written);
    return 0;
}
