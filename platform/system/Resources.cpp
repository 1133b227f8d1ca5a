#include "system/Resources.h"

#include "system/ByteReader.h"
#include "system/Encoding.h"
#include "system/FileIo.h"

#include <elf.h>

#include <cstring>

namespace host {
namespace {

/// Reads one section of a module file. The file may be large, so only the headers and that section are read.
class ElfFile {
public:
    explicit ElfFile(const std::string& path) : m_file(path) {}

    std::string section(std::string_view name)
    {
        const auto header = structAt<Elf64_Ehdr>(0);
        if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
            return {};
        const auto sectionAt = [&](unsigned index) {
            return structAt<Elf64_Shdr>(header.e_shoff + index * sizeof(Elf64_Shdr));
        };
        const std::string names = contentOf(sectionAt(header.e_shstrndx));
        for (unsigned index = 0; index < header.e_shnum; ++index) {
            const Elf64_Shdr candidate = sectionAt(index);
            if (candidate.sh_name < names.size() && name == &names[candidate.sh_name])
                return contentOf(candidate);
        }
        return {};
    }

private:
    std::string contentOf(const Elf64_Shdr& section) { return bytesAt(section.sh_offset, section.sh_size); }

    std::string bytesAt(std::uint64_t offset, std::uint64_t count)
    {
        if (count > m_file.size())
            return {};
        std::string bytes(count, '\0');
        return m_file.read(offset, bytes) == count ? bytes : std::string();
    }

    /// All zero when the file is too short.
    template <class Struct>
    Struct structAt(std::uint64_t offset)
    {
        Struct value{};
        const std::string bytes = bytesAt(offset, sizeof value);
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    FileReader m_file;
};

/// A type or an id is a marked number, or else a name.
std::optional<WORD> readNumberOrName(ByteReader& header)
{
    constexpr WORD kNumberMark = 0xFFFF;
    if (header.word() == kNumberMark)
        return header.word();
    header.terminatedText();
    return std::nullopt;
}

void appendDoubleWord(std::string& bytes, std::size_t number)
{
    for (std::size_t index = 0; index < sizeof(DWORD); ++index, number >>= 8)
        bytes += static_cast<char>(number);
}

/// The size of what precedes the pixels of a device-independent bitmap: its header, colour masks and palette.
std::size_t bitmapHeadSize(std::string_view bitmap)
{
    constexpr DWORD kPlainHeaderSize = 40;
    constexpr DWORD kWithColourMasks = 3;
    constexpr WORD kDeepestPalette = 8;
    ByteReader header(bitmap);
    const DWORD headerSize = header.doubleWord();
    header.bytes(2 * sizeof(DWORD) + sizeof(WORD)); // width, height, planes
    const WORD depth = header.word();
    const DWORD compression = header.doubleWord();
    header.bytes(3 * sizeof(DWORD)); // image size, resolutions
    std::size_t colours = header.doubleWord();
    if (colours == 0 && depth <= kDeepestPalette)
        colours = std::size_t{1} << depth;
    const std::size_t masks = headerSize == kPlainHeaderSize && compression == kWithColourMasks ? 3 : 0;
    return headerSize + (masks + colours) * sizeof(DWORD);
}

} // namespace

Resources::Resources(std::string_view image)
{
    constexpr DWORD kSizeFields = 2 * sizeof(DWORD);
    ByteReader reader(image);
    while (!reader.atEnd()) {
        const DWORD dataSize = reader.doubleWord();
        const DWORD headerSize = reader.doubleWord();
        ByteReader header(reader.bytes(headerSize - kSizeFields));
        const std::optional<WORD> type = readNumberOrName(header);
        const std::optional<WORD> id = readNumberOrName(header);
        const std::string_view data = reader.bytes(dataSize);
        reader.align();
        if (type && id && !reader.failed())
            m_resources.emplace(std::pair(static_cast<ResourceType>(*type), *id), data);
    }
}

Resources Resources::ofFile(const std::string& nativePath)
{
    return Resources(ElfFile(nativePath).section(".rsrc"));
}

const Resources& Resources::of(HINSTANCE module)
{
    // By file, because a handle may be given to another module after unloading.
    static std::map<std::string, Resources> known;
    const std::string file = moduleFile(module);
    const auto [entry, isNew] = known.try_emplace(file);
    if (isNew)
        entry->second = ofFile(file);
    return entry->second;
}

std::string_view Resources::find(ResourceType type, UINT id) const
{
    const auto found = m_resources.find({type, id});
    return found == m_resources.end() ? std::string_view() : found->second;
}

std::optional<std::wstring> Resources::text(UINT id) const
{
    constexpr UINT kTextsInBlock = 16;
    ByteReader block(find(ResourceType::StringTable, id / kTextsInBlock + 1));
    std::string_view bytes;
    for (UINT index = 0; index <= id % kTextsInBlock; ++index)
        bytes = block.bytes(block.word() * sizeof(char16_t));
    return bytes.empty() ? std::nullopt : std::optional(fromUtf16(bytes));
}

std::string Resources::bitmapFile(UINT id) const
{
    constexpr std::size_t kFileHeaderSize = 14;
    const std::string_view bitmap = find(ResourceType::Bitmap, id);
    if (bitmap.empty())
        return {};
    std::string file = "BM";
    appendDoubleWord(file, kFileHeaderSize + bitmap.size());
    appendDoubleWord(file, 0);
    appendDoubleWord(file, kFileHeaderSize + bitmapHeadSize(bitmap));
    return file.append(bitmap);
}

// An icon file is the group's directory, with each image's offset in place of its id, followed by the images.
std::string Resources::iconFile(UINT id) const
{
    constexpr std::size_t kDescriptionSize = 8;
    constexpr std::size_t kFileEntrySize = kDescriptionSize + 2 * sizeof(DWORD);
    const std::string_view group = find(ResourceType::IconGroup, id);
    ByteReader directory(group);
    directory.doubleWord(); // reserved, kind
    const WORD count = directory.word();

    std::string file(group.substr(0, sizeof(DWORD) + sizeof(WORD)));
    const std::size_t imagesStart = file.size() + count * kFileEntrySize;
    std::string images;
    for (WORD index = 0; index < count; ++index) {
        file += directory.bytes(kDescriptionSize);
        directory.doubleWord(); // size
        const std::string_view image = find(ResourceType::IconImage, directory.word());
        appendDoubleWord(file, image.size());
        appendDoubleWord(file, imagesStart + images.size());
        images += image;
    }
    return directory.failed() ? std::string() : file + images;
}

} // namespace host
