// A version resource is a tree of blocks, each with a key, a value and child blocks.
#include <host/Modules.h>

#include "system/ByteReader.h"
#include "system/Resources.h"
#include "system/Text.h"
#include "system/WindowsCalls.h"

namespace {

using host::ByteReader;

constexpr UINT kVersionResourceId = 1;
constexpr DWORD kFixedInfoSignature = 0xFEEF04BD;

// The key is a copy, but the value and the children are views into the resource's bytes, so a
// block is valid only as long as those bytes are.
struct Block {
    std::wstring key;
    std::string_view value;
    std::string_view children;
};

// Reads sibling blocks one after another. Each holds its length, value length and value type as
// words, then the key, the value and the child blocks, with alignment before the value and before
// the children.
std::vector<Block> blocksIn(std::string_view bytes)
{
    constexpr WORD kTextValue = 1;
    std::vector<Block> blocks;
    for (ByteReader list(bytes); !list.atEnd(); list.align()) {
        // Read through a copy of the reader, because the length counts from the block's own start
        // and the block is cut out from there. A zero length would not move the list forward, so
        // it ends the list.
        const WORD length = ByteReader(list).word();
        if (length == 0)
            break;
        ByteReader block(list.bytes(length));
        block.word();
        const WORD valueLength = block.word();
        // The length of a text value counts two-byte characters and that of any other value counts
        // bytes: 5 means 10 bytes for text.
        const std::size_t unitSize = block.word() == kTextValue ? sizeof(char16_t) : 1;
        std::wstring key = block.terminatedText();
        block.align();
        const std::string_view value = block.bytes(valueLength * unitSize);
        block.align();
        blocks.push_back({std::move(key), value, block.rest()});
    }
    return blocks;
}

/// An empty block when there is none.
Block findBlock(std::string_view bytes, std::wstring_view key)
{
    for (Block& block : blocksIn(bytes)) {
        // The first match wins. It may outlive the vector it is moved from, since its views point
        // into `bytes`.
        if (host::equalsNoCase(block.key, key))
            return std::move(block);
    }
    return {};
}

CMapStringToString stringsOfFirstTranslation(const Block& root)
{
    ByteReader translation(findBlock(findBlock(root.children, L"VarFileInfo").children, L"Translation").value);
    const WORD language = translation.word();
    const WORD codePage = translation.word();
    // The two words of the translation name the string table: language 0x0411 with code page 1200,
    // which is 0x04b0, gives the key "041104b0".
    const Block table =
        findBlock(findBlock(root.children, L"StringFileInfo").children, host::format(L"%04x%04x", language, codePage));

    CMapStringToString strings;
    for (const Block& entry : blocksIn(table.children))
        strings.SetAt(entry.key, ByteReader(entry.value).terminatedText());
    return strings;
}

} // namespace

BOOL GetFileVersionInfoW(LPCWSTR modulePath, FileVersionInfo& info)
{
    // Must stay alive until the strings are copied into `info`, because `root` only points into
    // it.
    const host::Resources resources = host::Resources::ofFile(host::nativePathOf(modulePath));
    const Block root = findBlock(resources.find(host::ResourceType::Version, kVersionResourceId), L"VS_VERSION_INFO");
    ByteReader fixed(root.value);
    if (fixed.doubleWord() != kFixedInfoSignature)
        return FALSE;
    fixed.doubleWord(); // the version of the structure itself
    info.dwFileVersionMS = fixed.doubleWord();
    info.dwFileVersionLS = fixed.doubleWord();
    info.strings = stringsOfFirstTranslation(root);
    return TRUE;
}
