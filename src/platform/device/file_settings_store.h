#pragma once

#include <filesystem>
#include <map>

#include "platform/device/settings_store.h"

namespace platform {

/// Settings as a JSON object in "settings.json", replaced whole at every change. A file that cannot be read
/// or written is logged as an error, and the settings then last for this run.
class FileSettingsStore : public SettingsStore {
public:
    explicit FileSettingsStore(const std::filesystem::path& folder);

    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;

private:
    std::filesystem::path file;
    std::map<std::string, std::string> values;
};

}  // namespace platform
