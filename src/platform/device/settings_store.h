#pragma once

#include <optional>
#include <string>

namespace platform {

/// Texts under keys, kept from one run to the next.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
};

}  // namespace platform
