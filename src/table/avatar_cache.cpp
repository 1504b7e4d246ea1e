/*
 * Downloads players' pictures and keeps them by address. find answers at once from memory, with
 * null for an address that has no picture yet. GetTexture goes to the network each time, so asking
 * find first saves a repeat.
 */
#include "table/avatar_cache.h"

#include "platform/scene/scene.h"
#include "protocol/log_line.h"

namespace rummy {
namespace {

/// Another player chooses the address, so what comes back may be anything.
constexpr platform::HttpLimits kAvatarLimits{.maxBytes = 2 << 20};

}  // namespace

platform::SpriteRef AvatarCache::find(const std::string& url) const {
    const auto found = userProfilePicList.find(url);
    return found == userProfilePicList.end() ? nullptr : found->second;
}

std::unique_ptr<platform::HttpRequest> AvatarCache::GetTexture(
    const std::string& url, std::function<void(platform::SpriteRef)> show) {
    // The callback captures this, so the cache must outlive the request that is returned.
    return http.get(url, kAvatarLimits, [this, url, show = std::move(show)](const auto& response) {
        if (response.result != platform::HttpResponse::Result::Success) {
            logLine(log.avatarFailed, response.error);
        } else if (const auto picture = platform::decodePicture(url, response.body)) {
            logLine(log.avatarMade, response.body.size(), url);
            // Only a decoded picture is stored, so after a failure the address can be tried again.
            userProfilePicList.emplace(url, picture);
            show(picture);
        } else {
            logLine(log.avatarFailed, "The download is no picture that can be shown");
        }
    });
}

}  // namespace rummy
