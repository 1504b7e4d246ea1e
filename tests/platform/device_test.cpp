/*
 * Checks the device identifier, loopback detection and the settings file, each in a temporary
 * folder of its own. What lasts between runs is tested by building a second object on the same
 * folder, which can know only what the first one left on disk.
 */
#include <gmock/gmock.h>

#include "platform/device/desktop_device.h"
#include "platform/device/file_settings_store.h"
#include "support/fakes.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DesktopDevice, TheIdentifierLastsWithItsFolderAndIsReplacedWhenCorrupt) {
    const support::TempFolder folder;
    const std::string identifier = DesktopDevice(folder.path / "new/data").uniqueIdentifier();

    EXPECT_EQ(DesktopDevice(folder.path / "new/data").uniqueIdentifier(), identifier);
    EXPECT_NE(DesktopDevice(folder.path / "other").uniqueIdentifier(), identifier);

    // Three characters cannot pass for an identifier of 32 hexadecimal digits, so a new one has to
    // take their place.
    folder.write("new/data/device-id", "abc");
    EXPECT_THAT(DesktopDevice(folder.path / "new/data").uniqueIdentifier(),
                testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(DesktopDevice, ALoopbackServerIsReachableUnlessForcedOtherwise) {
    for (const char* local :
         {"http://localhost", "ws://127.0.0.1:3000", "https://127.9.9.9/a", "http://[::1]:1"}) {
        EXPECT_TRUE(isLoopbackAddress(local)) << local;
    }
    // These resemble local addresses without being so: two merely begin with a local host name,
    // and the last has 127 at the wrong end. Matching a prefix or searching the text would accept
    // them.
    for (const char* remote :
         {"", "http://localhost.example", "http://127.0.0.1.example", "http://10.0.0.127"}) {
        EXPECT_FALSE(isLoopbackAddress(remote)) << remote;
    }

    const support::TempFolder folder;
    DesktopDevice device(folder.path);
    device.setServerAddress("http://127.0.0.1");
    EXPECT_TRUE(device.isReachable());
    device.forceReachable(false);
    EXPECT_FALSE(device.isReachable());
}

TEST(FileSettingsStore, SettingsLastAndTheFileIsReplacedRatherThanRewritten) {
    const support::TempFolder folder;
    support::LogCapture capture;
    FileSettingsStore store(folder.path);
    EXPECT_EQ(store.get("Sound"), std::nullopt);
    store.set("Sound", "OFF");
    // The link keeps the first version of the file reachable. Writing in place would change it
    // under both names, while putting a new file under the old name leaves the link with the old
    // content.
    std::filesystem::create_hard_link(folder.path / "settings.json", folder.path / "before");
    store.set("Vaibrate", "ON");

    const FileSettingsStore nextRun(folder.path);
    EXPECT_EQ(nextRun.get("Sound"), "OFF");
    EXPECT_EQ(nextRun.get("Vaibrate"), "ON");
    EXPECT_THAT(folder.read("before"), testing::Not(HasSubstr("Vaibrate")));
    EXPECT_THAT(capture.errors, ElementsAre());
}

TEST(FileSettingsStore, ACorruptFileIsReportedAndThenReplaced) {
    // In turn: nothing at all, a file cut off in the middle, an array instead of an object, a
    // value that is not a string, and nesting deep enough to exhaust the stack of a recursive
    // parser.
    for (const std::string& content : {std::string(), std::string(R"({"Sound":"OF)"), std::string("[1]"),
                                       std::string(R"({"Sound":"OFF","x":1})"), std::string(100'000, '[')}) {
        const support::TempFolder folder;
        support::LogCapture capture;
        folder.write("settings.json", content);

        FileSettingsStore store(folder.path);
        // One bad value spoils the whole file: the fourth content has a valid "Sound", and even
        // that is not used.
        EXPECT_EQ(store.get("Sound"), std::nullopt);
        store.set("Sound", "ON");

        EXPECT_EQ(FileSettingsStore(folder.path).get("Sound"), "ON");
        EXPECT_THAT(capture.errors, ElementsAre(HasSubstr("settings.json is corrupt")));
    }
}

TEST(FileSettingsStore, ASettingThatCannotBeWrittenLastsForTheRun) {
    const support::TempFolder folder;
    support::LogCapture capture;
    // A plain file stands where the folder should be, so nothing can be created beneath it.
    FileSettingsStore store(folder.write("not-a-folder", ""));

    store.set("Sound", "OFF");

    EXPECT_EQ(store.get("Sound"), "OFF");
    EXPECT_THAT(capture.errors, ElementsAre(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace platform
