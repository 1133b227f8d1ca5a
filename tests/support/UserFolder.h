// A fresh, empty per-user folder for one test.
#pragma once

#include <optional>
#include <string>

namespace support {

/// While it lives it is the application-data folder, of this process and of those that it starts.
class UserFolder {
public:
    UserFolder();
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;
    ~UserFolder();

    /// The system's path of something inside it.
    std::string path(const std::string& relative = {}) const;

private:
    std::string m_path;
    std::optional<std::string> m_previous;
};

/// Makes the folders above the file as needed.
void writeFile(const std::string& path, const std::string& bytes);
/// Nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

} // namespace support
