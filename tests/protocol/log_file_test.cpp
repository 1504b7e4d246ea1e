/*
 * Checks that the log in the device's folder holds the socket traffic without the sign-up token,
 * and that a saver's file starts afresh, keeps one line per message and ends with the saver. The
 * first test drives a whole link in each variant, while the others build a saver alone on a fake
 * device.
 */
#include "protocol/link_rig.h"

namespace rummy {
namespace {

using testing::HasSubstr;
using testing::Not;

using LogFile = EveryVariant;
INSTANTIATE_TEST_SUITE_P(, LogFile, kVariants, testing::PrintToStringParamName());

TEST_P(LogFile, HoldsTheTrafficButNeverTheToken) {
    signUpAnswer = message(signUpEvent(), R"({"echo":"\u00733cret\"to\/ken"})");
    sitDown();
    link->requests.rejoinOrNewGame(true);
    receive("REJOIN_POPUP", lastSent());

    const std::string file = device.folder.read("game.text");
    EXPECT_THAT(file, HasSubstr("REJOIN_OR_NEW_GAME"));
    EXPECT_THAT(file, HasSubstr("<b>REJOIN_POPUP</b></color><color=blue> || On Response : </color> {"));
    EXPECT_THAT(file, Not(HasSubstr("3cret")));
}

TEST(CustomLogSaver, BeginsANewFileWithOneLineForEachMessage) {
    const support::FakeDevice device;
    device.folder.write("game.text", "from the last run\n");
    {
        const CustomLogSaver saver(device, {.logFileName = "game"});
        // The line break must come out as visible \r\n, or "[forged]" would begin a line that
        // looks like an entry of its own.
        platform::log::info("one\r\n[forged]");
        platform::log::error("two");
    }
    platform::log::info("too late");
    EXPECT_THAT(device.folder.read("game.text"), testing::MatchesRegex(R"(\[[-0-9: ]+]one\\r\\n\[forged])"
                                                                       "\n"
                                                                       R"(\[[-0-9: ]+]two)"
                                                                       "\n"));
}

TEST(CustomLogSaver, WritesNothingOnTheDevelopmentDeviceOrWhereItCannot) {
    const support::FakeDevice device;
    // The name or the identifier alone is enough to turn the log off, and a folder that does not
    // exist must not be created.
    for (const LinkSettings& settings :
         {LinkSettings{.logFileName = "game", .developmentDeviceName = device.name()},
          LinkSettings{.logFileName = "game", .developmentDeviceId = device.identifier},
          LinkSettings{.logFileName = "missing/game"}}) {
        const CustomLogSaver saver(device, settings);
        platform::log::info("message");
        EXPECT_TRUE(std::filesystem::is_empty(device.folder.path));
    }
}

}  // namespace
}  // namespace rummy
