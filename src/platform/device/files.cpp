#include "platform/device/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "platform/log.h"

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::filesystem::path& file, const char* mode) {
    return {std::fopen(file.c_str(), mode), std::fclose};
}

bool writeToDisk(const std::filesystem::path& file, std::string_view content) {
    const File stream = openFile(file, "wb");
    return stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size() &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    const File stream = openFile(file, "rb");
    if (!stream) return std::nullopt;

    std::string content;
    std::array<char, BUFSIZ> block{};
    while (const auto count = std::fread(block.data(), 1, block.size(), stream.get())) {
        content.append(block.data(), count);
    }
    if (std::ferror(stream.get()) != 0) return std::nullopt;
    return content;
}

void writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // Named after the process, since two runs may share a data folder.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    if (writeToDisk(draft, content) && std::rename(draft.c_str(), file.c_str()) == 0) return;

    const std::string reason = std::strerror(errno);
    log::error("Files || Cannot write {} || {}", file.string(), reason);
    std::filesystem::remove(draft, ignored);
}

}  // namespace platform
