/*
 * Gives a test its own per-user folder by pointing an environment variable at a new temporary
 * folder, then restores the variable and deletes the folder.
 */
#include "support/UserFolder.h"

#include "system/FileIo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVariable = "XDG_CONFIG_HOME";

} // namespace

UserFolder::UserFolder() : m_path(fs::temp_directory_path() / "quorvin-test-XXXXXX")
{
    // mkdtemp replaces the X's inside m_path itself, so the real name exists only after this call.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(host::lastSystemError(), m_path);
    // Copied before setenv, which may invalidate the pointer; nullopt keeps "unset" apart from
    // "set but empty".
    if (const char* previous = std::getenv(kVariable))
        m_previous = previous;
    setenv(kVariable, m_path.c_str(), true);
}

UserFolder::~UserFolder()
{
    if (m_previous)
        setenv(kVariable, m_previous->c_str(), true);
    else
        unsetenv(kVariable);
    std::error_code ignored;
    // With an error code, a failed deletion does not throw out of the destructor.
    fs::remove_all(m_path, ignored);
}

std::string UserFolder::path(const std::string& relative) const
{
    return relative.empty() ? m_path : m_path + "/" + relative;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    // The flush brings write errors out before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> readFile(const std::string& path)
{
    std::string bytes;
    if (host::readFile(path, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace support
