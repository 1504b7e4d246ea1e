#pragma once

#include <random>

#include "games/lockstep.h"
#include "support/module_driver.h"

namespace games {

struct Variant {
    const char* name;
    const char* scene;
    /// A Points game is a single round, with no score card and no split.
    bool hasRounds;
};

inline constexpr Variant kDeals{"Deals", "DealRummy", true};
inline constexpr Variant kPool{"Pool", "PoolRummy", true};
inline constexpr Variant kPoints{"Points", "PointRummy", false};

inline constexpr const char* kResultText = "{'data':'game End.', 'score':'0','isLowInternet':False}";

inline void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

/// RUMMY_SEED if that is set, so that the same tests can play other games.
unsigned seed();

/// The real module on the real network, at a table of its own stand-in server. Whatever does not come about
/// in time is thrown, with the end of the log. When it ends, no log may hold the token.
class Sitting : public support::ModuleDriver {
public:
    using Condition = std::function<bool()>;

    /// Everything is ready for `open`.
    Sitting(const Variant& variant, int seats, const std::string& serverOptions = "");
    ~Sitting();

    void open() { launch(variant.scene); }
    const Truth& truth() const { return server.truth(); }
    nlohmann::json order(const std::string& command, nlohmann::json members = nlohmann::json::object()) {
        return sockets.order(command, std::move(members));
    }

    /// All times are seconds of the virtual clock.
    double now() const { return fakes.device.now; }
    void wait(double seconds);
    void await(const std::string& what, const Condition& condition, double limit = kPrompt);
    void awaitShown(const std::string& path, double limit = kPrompt);
    void awaitPhase(const std::string& phase);
    /// Waits until the screen shows the table as the server has it.
    void awaitTable();
    /// Waits until the module has signed up once more than `signUpsBefore` and the loader has gone.
    void awaitNewLink(int signUpsBefore);

    /// A pixel of the node, as soon as the pointer can reach it there.
    Vec2 reach(const std::string& path);
    void tapSoon(const std::string& path) { tapAt(reach(path)); }
    bool shows(const std::string& path);
    /// Every text on show in or below the node.
    std::vector<std::string> textsIn(const std::string& path);

    [[noreturn]] void fail(const std::string& problem) const;

    /// A number from `least` up to `most`, by the seed.
    double chance(double least, double most) { return std::uniform_real_distribution(least, most)(random); }

    const Variant variant;

private:
    /// Longer than any animation or input lock.
    static constexpr double kPrompt = 2;

    std::mt19937 random{seed()};
    StandIn server;
    Lockstep sockets{server, fakes.device.now};
    std::unique_ptr<platform::HttpClient> http;
    platform::Services realServices{fakes.device, fakes.settings, fakes.audio, sockets, *http};
};

}  // namespace games
