#include "platform/device/desktop_device.h"

#include <array>
#include <chrono>
#include <climits>
#include <random>

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "platform/device/files.h"

namespace platform {
namespace {

/// Seconds for which the state of the network interfaces is remembered.
constexpr double kNetworkCheckInterval = 0.5;
constexpr std::size_t kIdentifierLength = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";

/// Takes over a folder name from SDL, which ends it with a slash.
std::filesystem::path adoptFolder(char* name) {
    if (name == nullptr) return ".";
    const std::filesystem::path folder(name);
    SDL_free(name);
    return folder.parent_path();
}

std::string lastingIdentifier(const std::filesystem::path& file) {
    std::string identifier = readFile(file).value_or("");
    if (identifier.size() == kIdentifierLength &&
        identifier.find_first_not_of(kHexDigits) == std::string::npos) {
        return identifier;
    }
    std::random_device random;
    identifier.resize(kIdentifierLength);
    for (char& digit : identifier) digit = kHexDigits[random() % kHexDigits.size()];
    writeFileAtomically(file, identifier);
    return identifier;
}

bool leadsOutside(const ifaddrs& interface) {
    const int family = interface.ifa_addr != nullptr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) != 0 &&
           (interface.ifa_flags & IFF_LOOPBACK) == 0;
}

bool hasNetwork() {
    ifaddrs* interfaces = nullptr;
    // Where we may not look, an attempt to connect will tell.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* one = interfaces; one != nullptr && !found; one = one->ifa_next)
        found = leadsOutside(*one);
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool isLoopbackAddress(std::string_view address) {
    constexpr std::string_view kAfterScheme = "://";
    if (const auto at = address.find(kAfterScheme); at != std::string_view::npos) {
        address.remove_prefix(at + kAfterScheme.size());
    }
    if (address.starts_with("[::1]")) return true;

    const std::string host(address.substr(0, address.find_first_of(":/?#")));
    in_addr number{};
    return host == "localhost" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &number) == 1);
}

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder)
    : folder(dataFolder.empty() ? adoptFolder(SDL_GetPrefPath("", "rummy")) : dataFolder),
      identifier(lastingIdentifier(folder / "device-id")) {}

std::string DesktopDevice::name() const {
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

bool DesktopDevice::isReachable() const {
    if (forcedReachable) return *forcedReachable;
    if (serverIsLocal) return true;
    if (const double now = monotonicTime(); now >= nextNetworkCheck) {
        hadNetwork = hasNetwork();
        nextNetworkCheck = now + kNetworkCheckInterval;
    }
    return hadNetwork;
}

double DesktopDevice::monotonicTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::filesystem::path DesktopDevice::dataPath() const {
    return adoptFolder(SDL_GetBasePath());
}

void DesktopDevice::configureScreen(const ScreenSettings& settings) {
    screen = settings;
    if (settings.neverSleeps) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace platform
