/*
 * Runs the built programs as separate processes and checks their exit status, their output and the
 * files they write. Each test works in its own temporary folder, where `run` leaves the streams as
 * files for the test to read. A second `run` overwrites them, so they must be read before it.
 */
#include <cstdlib>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/scene/picture.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

class ProgramsTest : public testing::Test {
protected:
    /// Runs a program of the build, with no display, to its end. Gives its exit status.
    int run(const std::string& commandLine, const std::string& input = "") {
        // The redirections apply after the `cd`, so the files land in the folder. `commandLine` is
        // unquoted so that the shell splits it into program and arguments; the quoted paths must
        // not contain an apostrophe.
        folder.write("input", input);
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}'/{} --data-dir data "
            "<input >output 2>errors",
            folder.path.string(), BINARY_DIR, commandLine);
        const int status = std::system(command.c_str());
        // A process that did not exit normally gives -1, which also fails a check for a status
        // above 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Expects one JSON value per line; any other line makes `parse` throw and fails the test.
    std::vector<json> answers() const {
        std::istringstream output(folder.read("output"));
        std::vector<json> lines;
        for (std::string line; std::getline(output, line);) lines.push_back(json::parse(line));
        return lines;
    }

    // The slash makes the whole last part of the path match, so "MyCards" does not find
    // "OtherMyCards". Without a match the result is a JSON null.
    static json nodeIn(const json& dump, const std::string& name) {
        for (const json& node : dump.at("nodes")) {
            if (node.at("path").get<std::string>().ends_with('/' + name)) return node;
        }
        return nullptr;
    }

    support::TempFolder folder;
};

TEST_F(ProgramsTest, TheDriveOpensTheConfiguredSceneAfterItsSplashAndAnswersEveryCommand) {
    const json configuration{
        {"data", {{"gameData", {{"assetsPath", BINARY_DIR "/games.bundle"}, {"game", "PoolRummy"}}}}}};
    // `dump()` without an indent writes one line, so the configuration is the first line of input
    // and the six commands follow. Six answers are due, and the two refused commands at the end
    // still leave the exit status at 0.
    ASSERT_EQ(run("rummy-drive --config - --size 640x360",
                  configuration.dump() + "\ndump\nwait 3\ndump\nshot table.png\ndown 5\nfly"),
              0)
        << folder.read("errors");

    const std::vector<json> lines = answers();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0]["nodes"][0], json::parse(R"({"path": "Launcher", "rect": [0, 0, 640, 360]})"));
    EXPECT_EQ(lines[1], json::parse(R"({"ok": true})"));
    EXPECT_NE(nodeIn(lines[2], "MyCards"), nullptr);
    EXPECT_EQ(nodeIn(lines[2], "leaveGamePopUp"), nullptr);
    EXPECT_EQ(lines[4]["ok"], false);
    EXPECT_THAT(lines[5]["error"].get<std::string>(), HasSubstr("fly"));
    const auto shot = platform::Picture::inspect(folder.read("table.png"));
    EXPECT_TRUE(shot && shot->size() == (platform::Vec2{640, 360}));
}

TEST_F(ProgramsTest, ABadConfigurationIsOneLineOnTheScreenAndOnStandardErrorAndAFailure) {
    // The JSON lacks its closing braces, and the token in it must not show up in the message.
    folder.write("launch.json", R"({"data": {"accessToken": "secret-token")");
    EXPECT_EQ(run("rummy-drive --config launch.json", "dump\n"), 1);
    const std::string line = nodeIn(answers().at(0), "problemText").at("text");
    EXPECT_THAT(line, HasSubstr("configuration"));
    EXPECT_THAT(line, Not(HasSubstr("secret-token")));
    // Comparing the whole stream proves that nothing but this one line was written.
    EXPECT_EQ(folder.read("errors"), line + '\n');
}

TEST_F(ProgramsTest, RummySaysWhyItCannotStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"rummy --standalone pool --server http://127.0.0.1:1", "There is no display"},
        {"rummy --standalone pool", "--server"},
        {"rummy --standalone bridge --server http://127.0.0.1:1", "bridge"},
        {"rummy --size 1280", "--size"},
    };
    for (const auto& [commandLine, reason] : cases) {
        EXPECT_GT(run(commandLine), 0) << commandLine;
        EXPECT_THAT(folder.read("errors"), HasSubstr(reason));
        EXPECT_EQ(folder.read("output"), "");
    }
}

}  // namespace
