// What the fuzzers share: a way to report a broken promise, and a file of their own to work in.
#pragma once

#include "system/Encoding.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

/// Stops the run, so that the fuzzer keeps the input.
[[noreturn]] inline void fail(const char* promise, const std::wstring& detail = {})
{
    std::fprintf(stderr, "%s: %s\n", promise, host::toUtf8(detail).c_str());
    std::abort();
}

/// A wide path in a fresh folder of the temporary one, made at the first call.
inline std::wstring scratchFile(const std::string& name)
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvin-fuzz-XXXXXX").native();
        if (!mkdtemp(pattern.data()))
            fail("no temporary folder");
        return std::filesystem::path(pattern);
    }();
    return host::fromUtf8((folder / name).native());
}

} // namespace fuzzing
