#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A zip archive, open for as long as this lives. Whatever cannot be read throws and says why.
class Archive {
public:
    explicit Archive(const std::filesystem::path& file);
    /// The bytes must outlive the archive.
    explicit Archive(std::string_view bytes);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    /// The paths of the files in a folder, sorted.
    std::vector<std::string> list(const std::string& folder) const;
    std::string read(const std::string& path) const;

private:
    std::string mountPoint;
    std::string source;
};

}  // namespace platform
