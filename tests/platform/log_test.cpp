/*
 * Checks what reaches the log's listeners: registered secrets are removed from a message first,
 * and hooks and secrets take effect only during their own lifetime. LogCapture collects the
 * delivered lines, with errors also kept apart.
 */
#include "platform/log.h"

#include <optional>

#include <gmock/gmock.h>

#include "support/fakes.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Log, ASecretIsCutOutInEveryForm) {
    const log::Secret secret("a/\"b\\é😀z");
    const log::Secret empty("");
    const std::pair<std::string, std::string> cases[] = {
        {"x a/\"b\\é😀z y a/\"b\\é😀z", "x  y "},
        {R"({"t":"a/\"b\\é😀z","k":"\n"})", R"({"t":"","k":"\n"})"},
        {R"({"t":"a\/\u0022b\\\u00E9\ud83d\ude00z"})", R"({"t":""})"},
        {R"("{\"t\":\"a\\\/\\\"b\\\\\\u00e9😀z\"}")", R"("{\"t\":\"\"}")"},
        {R"(\\\"a/\\\\\\\"b\\\\\\\\é😀z\\\")", R"(\\\"\\\")"},
        {R"(a/"b \ud83d \ude00 \u12 \)", R"(a/"b \ud83d \ude00 \u12 \)"},
    };
    for (const auto& [message, expected] : cases) {
        support::LogCapture capture;
        log::info("{}", message);
        EXPECT_THAT(capture.lines, ElementsAre(expected));
    }
}

TEST(Log, HooksAndSecretsLastAsLongAsTheyLive) {
    std::optional<log::Hook> ended;
    // The first message makes this hook remove the other one while delivery is under way, and the
    // removed hook must not be called after that.
    const log::Hook ender([&](log::Level, std::string_view) { ended.reset(); });
    ended.emplace([](log::Level, std::string_view) { FAIL() << "An ended hook was told"; });
    support::LogCapture capture;

    {
        const log::Secret secret("two");
        log::info("one two");
    }
    log::error("two {}", log::flag(true));

    EXPECT_THAT(capture.lines, ElementsAre("one ", "two True"));
    EXPECT_THAT(capture.errors, ElementsAre("two True"));
}

}  // namespace
}  // namespace platform
