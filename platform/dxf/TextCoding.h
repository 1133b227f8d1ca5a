// How the texts of a DXF file are spelt: its code page, and the escapes \U+XXXX, \M+NXXXX and ^X.
#pragma once

#include "dxf/Dxf.h"

#include <string>
#include <string_view>

namespace host::dxf {

class TextDecoder {
public:
    /// Finds the encoding of a whole file: UTF-8 from R2007 on or after a byte-order mark, else the code page that the
    /// header declares, else UTF-8 if the file is valid as that, else CP932 or the Western code page, as its texts
    /// read. Throws Fault for a damaged header.
    explicit TextDecoder(const Input& file);

    /// Replaces `text`, reusing its storage.
    void decode(std::string_view bytes, std::wstring& text) const;

private:
    bool prefersUtf8_ = false;
    int codePage_ = 0;
};

/// Appends the text as one line of UTF-8, without the line's end.
void appendEncoded(std::string& bytes, std::wstring_view text);

} // namespace host::dxf
