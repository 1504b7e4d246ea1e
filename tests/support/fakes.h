/*
 * Replaces the device, stored settings, audio, HTTP client and host application with objects held
 * in memory, so that the module runs without a phone or a network. Tests feed it through public
 * members and read back counters, strings and lists of what it did. Nothing moves by itself: the
 * clock stands until somebody changes it, and an HTTP answer is handed over inside a poll.
 * `FakeServices` ties the services together for the module, while the host and the log capture are
 * created beside it.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "launcher/host_bridge.h"
#include "platform/log.h"
#include "platform/services.h"
#include "support/fake_sockets.h"
#include "support/temp_folder.h"

/// Stand-ins for the world outside the module. A test sets and reads their public members.
namespace support {

class FakeDevice : public platform::Device {
public:
    std::string name() const override { return deviceName; }
    std::string uniqueIdentifier() const override { return identifier; }
    bool isReachable() const override { return reachable; }
    double monotonicTime() const override { return now; }
    std::filesystem::path dataPath() const override { return folder.path / "app"; }
    std::filesystem::path persistentDataPath() const override { return folder.path; }
    void vibrate() override { ++vibrations; }
    void turnToLandscape() override { landscape = true; }
    void configureScreen(const platform::ScreenSettings& settings) override { screen = settings; }

    std::string deviceName = "Test phone";
    std::string identifier = "0123456789abcdef0123456789abcdef";
    bool reachable = true;
    // In seconds. `ModuleDriver::frame` advances it before the module runs, so code within a frame
    // reads that frame's time.
    double now = 0;
    TempFolder folder;
    int vibrations = 0;
    bool landscape = false;
    platform::ScreenSettings screen;
};

class MemorySettings : public platform::SettingsStore {
public:
    // An absent key gives no value, which differs from a key that was stored with an empty text.
    std::optional<std::string> get(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void set(const std::string& key, const std::string& value) override { values[key] = value; }

    std::map<std::string, std::string> values;
};

class RecordingAudio : public platform::Audio {
public:
    // Starting the same clip again leaves `music` unchanged but still raises `musicStarts`, which
    // is how a test notices a needless restart.
    void playMusic(const platform::ClipRef& clip) override {
        music = clip->name;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void playOneShot(const platform::ClipRef& clip) override { oneShots.push_back(clip->name); }
    void setPaused(bool value) override { paused = value; }

    /// The name of the music that is playing, or empty.
    std::string music;
    int musicStarts = 0;
    std::vector<std::string> oneShots;
    bool paused = false;
};

/// A request waits until `responses` holds an answer for its address, and gets it at the next poll.
class FakeHttp : public platform::HttpClient {
public:
    struct Request {
        std::string url;
        platform::HttpLimits limits;
        /// Empty once the request is answered or abandoned.
        Callback done;
    };

    // The handle keeps a reference to its entry in `requests`. A deque leaves such references
    // valid when it grows at the end, where a vector could move its elements. This object must
    // outlive the handles, because their destructor writes to the entry.
    std::unique_ptr<platform::HttpRequest> get(const std::string& url, platform::HttpLimits limits,
                                               Callback done) override {
        return std::make_unique<Handle>(requests.emplace_back(Request{url, limits, std::move(done)}));
    }

    void poll() override {
        // The count is taken before the loop, so a request that a callback makes waits for the
        // next poll even if its answer is ready. Access is by index because growth at the end
        // invalidates a deque's iterators.
        for (std::size_t index = 0, count = requests.size(); index < count; ++index) {
            Request& request = requests[index];
            const auto response = responses.find(request.url);
            // `done` is emptied before the call. The callback may therefore destroy its own handle
            // without destroying the function that is running, and it cannot be answered twice.
            if (request.done && response != responses.end())
                std::exchange(request.done, {})(response->second);
        }
    }

    // The answer stays in the map, so later requests for the address get it too, until another
    // `serve` or `fail` replaces it.
    void serve(const std::string& url, const std::string& body) {
        responses[url] = {.result = platform::HttpResponse::Result::Success, .body = body};
    }

    void fail(const std::string& url,
              platform::HttpResponse::Result result = platform::HttpResponse::Result::ConnectionError) {
        responses[url] = {.result = result, .error = "failed"};
    }

    int pendingCount() const {
        return std::ranges::count_if(requests, [](const Request& request) { return bool(request.done); });
    }

    /// Every request ever made, oldest first.
    std::deque<Request> requests;
    std::map<std::string, platform::HttpResponse> responses;

private:
    struct Handle : platform::HttpRequest {
        explicit Handle(Request& request) : request(request) {}
        // Dropping the handle abandons the request: the next poll finds no callback and passes
        // over it. After an answer this changes nothing.
        ~Handle() override { request.done = {}; }

        Request& request;
    };
};

/// One of each, and the `Services` that refers to them.
struct FakeServices {
    /// The network's share of a frame.
    void poll() {
        // Sockets go first, so an HTTP request made while they are polled can be answered in the
        // same frame.
        sockets.poll();
        http.poll();
    }

    FakeDevice device;
    MemorySettings settings;
    RecordingAudio audio;
    FakeSockets sockets;
    FakeHttp http;
    platform::Services services{device, settings, audio, sockets, http};
};

class FakeHost : public OrvinSDK::HostBridge {
public:
    std::optional<std::string> launchText() override { return configuration; }
    void finish(const std::string& resultText) override {
        // With `refusals` at 2, two calls throw and store nothing, and the third is recorded.
        if (refusals > 0) {
            --refusals;
            throw std::runtime_error("the activity is gone");
        }
        results.push_back(resultText);
    }

    std::optional<std::string> configuration;
    std::vector<std::string> results;
    /// How many results to refuse before one is taken.
    int refusals = 0;
};

/// Keeps what is logged while it lives.
class LogCapture {
public:
    /// How many messages hold `part`.
    int count(std::string_view part) const {
        return std::ranges::count_if(lines, [part](auto& line) { return line.find(part) != line.npos; });
    }
    bool contains(std::string_view part) const { return count(part) > 0; }

    /// Every message, errors included.
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    // Declared after both lists, so it is built last and destroyed first, and the lists exist
    // whenever the lambda runs. The lambda holds `this`, so the object has to stay where it was
    // built.
    platform::log::Hook hook{[this](platform::log::Level level, std::string_view message) {
        lines.emplace_back(message);
        if (level == platform::log::Level::Error) errors.emplace_back(message);
    }};
};

}  // namespace support
