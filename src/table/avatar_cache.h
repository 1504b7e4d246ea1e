#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "table/table_log_lines.h"

namespace rummy {

/// The players' pictures by address, each kept once it has been downloaded.
class AvatarCache {
public:
    AvatarCache(platform::HttpClient& http, const SeatLogLines& log) : http(http), log(log) {}

    /// The picture, if it has been downloaded before.
    platform::SpriteRef find(const std::string& url) const;
    /// Downloads a picture and hands it to `show`, unless that fails or the request is dropped first.
    [[nodiscard]] std::unique_ptr<platform::HttpRequest> GetTexture(
        const std::string& url, std::function<void(platform::SpriteRef)> show);

private:
    platform::HttpClient& http;
    const SeatLogLines& log;
    std::map<std::string, platform::SpriteRef> userProfilePicList;
};

}  // namespace rummy
