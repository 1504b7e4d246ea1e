#pragma once

#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/device/settings_store.h"
#include "platform/net/http_client.h"
#include "platform/net/socket_client.h"

namespace platform {

/// The world outside the module. A program supplies real backends and a test its own; either owns them,
/// and keeps them for as long as the module lives.
struct Services {
    Device& device;
    SettingsStore& settings;
    Audio& audio;
    SocketFactory& sockets;
    HttpClient& http;
};

}  // namespace platform
