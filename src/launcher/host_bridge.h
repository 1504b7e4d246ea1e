#pragma once

#include <optional>
#include <string>

namespace OrvinSDK {

/// The app that started the module, and to which the module returns.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// The launch configuration as the host gave it, if it gave one. Throws if the host cannot be asked.
    virtual std::optional<std::string> launchText() = 0;
    /// Hands the result to the host, which then closes the module.
    virtual void finish(const std::string& resultText) = 0;
};

}  // namespace OrvinSDK
