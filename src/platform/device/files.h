#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Whatever happens, the file holds either its old content or all of the new. Makes its folder if need be.
/// A failure is logged as an error.
void writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace platform
