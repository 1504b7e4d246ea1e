/*
 * Plays clips through the real SDL backend and judges them by the raw bytes that land in a
 * temporary file. The environment must name the driver and the output file before makeSdlAudio
 * runs, so SetUp does it and each test creates its audio object afterwards. Output arrives while a
 * test runs, so the checks poll the growing file.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/audio/sdl_audio.h"
#include "support/child_process.h"
#include "support/fakes.h"

namespace platform {
namespace {

/// SDL's "disk" driver writes what would be heard into a file.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path / "heard.raw").c_str(), 1);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    ClipRef beep(const std::string& file) {
        EXPECT_EQ(support::ChildProcess({"sox", "-n", "-r", "44100", folder.path / file, "synth", "0.1",
                                         "square", "440", "vol", "0.5"})
                      .wait(),
                  0);
        return std::make_shared<Clip>(Clip{file, folder.read(file)});
    }

    /// Waits until a stretch of new output is all sound or all silence. The stretch is longer than a beep.
    bool settlesOn(bool sound) {
        // Output from before the call must not count, so a full 44100 bytes have to follow this
        // size before the tail is judged.
        const std::size_t from = folder.read("heard.raw").size();
        return support::waitUntil([&] {
            const std::string heard = folder.read("heard.raw");
            if (heard.size() < from + kStretchBytes) return false;
            const std::size_t zeros = std::count(heard.end() - kStretchBytes, heard.end(), '\0');
            // Sound tolerates some zero bytes, fewer than 4410 of 44100, while silence tolerates
            // no other byte.
            return sound ? zeros < kStretchBytes / 10 : zeros == kStretchBytes;
        });
    }

    static constexpr std::size_t kStretchBytes = 44100;
    support::TempFolder folder;
    support::LogCapture capture;
};

TEST_F(AudioTest, MusicLoopsUntilPausedOrStopped) {
    const auto audio = makeSdlAudio();
    audio->playMusic(beep("music.ogg"));
    EXPECT_TRUE(settlesOn(true));
    audio->setPaused(true);
    EXPECT_TRUE(settlesOn(false));
    audio->setPaused(false);
    EXPECT_TRUE(settlesOn(true));
    audio->stopMusic();
    EXPECT_TRUE(settlesOn(false));
}

TEST_F(AudioTest, AnEffectPlaysOnceAndABrokenOneIsReportedOnce) {
    const auto audio = makeSdlAudio();
    const auto broken = std::make_shared<Clip>(Clip{"broken", "RIFF but no more"});
    audio->playOneShot(broken);
    audio->playOneShot(broken);
    audio->playOneShot(beep("effect.wav"));

    // The effect has to be heard first, or the silence before it starts would satisfy the next
    // check.
    EXPECT_TRUE(support::waitUntil(
        [&] { return folder.read("heard.raw").find_first_not_of('\0') != std::string::npos; }));
    EXPECT_TRUE(settlesOn(false));
    EXPECT_THAT(capture.errors, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(AudioTest, WithNoDeviceItStaysSilent) {
    // Replaces the driver chosen in SetUp, so it has to come before makeSdlAudio.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto audio = makeSdlAudio();
    audio->playMusic(beep("music.ogg"));
    audio->playOneShot(beep("effect.wav"));

    EXPECT_TRUE(capture.contains("No audio device"));
    EXPECT_THAT(capture.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
