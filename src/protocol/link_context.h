#pragma once

#include <functional>

#include "launcher/sdk_configuration.h"
#include "platform/services.h"
#include "platform/time/scheduler.h"
#include "protocol/link_display.h"
#include "protocol/link_rules.h"
#include "protocol/link_settings.h"
#include "protocol/log_line.h"

namespace rummy {

/// The link's calls upward. All of them must be set.
struct LinkCallbacks {
    /// Clears the table for a new connection. It may start that connection; if it does not, the link does.
    std::function<void()> resetGame;
    std::function<void()> startTutorial;
    /// The app is going to the background.
    std::function<void()> paused;
    /// Hands back to the host. False if the host did not take the result.
    std::function<bool(bool isLowInternet)> OnClickQuite;
};

/// What the parts of the link share. Whatever it refers to outlives the link.
struct LinkContext {
    platform::Services services;
    platform::Scheduler& scheduler;
    OrvinSDK::SDKConfigData& config;
    const LinkRules& rules;
    LinkSettings settings;
    LinkDisplay& display;
    LinkCallbacks callbacks;
};

}  // namespace rummy
