#include "platform/device/file_settings_store.h"

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/log.h"

namespace platform {

FileSettingsStore::FileSettingsStore(const std::filesystem::path& folder) : file(folder / "settings.json") {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        nlohmann::json::parse(readFile(file).value_or("")).get_to(values);
    } catch (const nlohmann::json::exception&) {
        log::error("Settings || {} is corrupt or unreadable, so the defaults apply", file.string());
    }
}

std::optional<std::string> FileSettingsStore::get(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void FileSettingsStore::set(const std::string& key, const std::string& value) {
    if (get(key) == value) return;
    values[key] = value;
    writeFileAtomically(file, nlohmann::json(values).dump(2) + '\n');
}

}  // namespace platform
