#include <fmt/core.h>
#include <gmock/gmock.h>

#include "games/sitting.h"

namespace games {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr std::chrono::seconds kPatience{120};

/// The real program on the real clock. A busy machine may cost it its link at any moment, so each step is
/// repeated until it has had its effect.
class Drive : public testing::Test {
protected:
    // The launcher is needed only for the configuration line that it prints. The token is kept so
    // that the test can search the logs for it at the end.
    Drive() {
        support::ChildProcess host({"node", SOURCE_DIR "/tools/table-server/launch.js", "points", "2",
                                    "false", std::to_string(server.port()), BINARY_DIR "/games.bundle"});
        const std::string configuration = host.readLine();
        token = json::parse(configuration).at("data").at("accessToken");
        program.writeLine(configuration);
    }

    /// The answer, or nothing once the result line has come.
    json command(const std::string& line) {
        // Once the result is in, commands do nothing and return null, so a step that was halfway
        // through its taps can finish.
        if (!result.empty()) return {};
        program.writeLine(line);
        const std::string answer = program.readLine(kPatience);
        // The result line opens with a single quote after the brace, which sets it apart from the
        // JSON answers.
        if (answer.starts_with("{'")) {
            result = answer;
            return {};
        }
        EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true)")) << line;
        return json::parse(answer);
    }

    json shown(const std::string& name) {
        // A null dump, as after the result, has no nodes to loop over and leads to a null return.
        json dump = command("dump");
        for (const json& node : dump["nodes"]) {
            if (node.at("path").get<std::string>().ends_with('/' + name)) return node;
        }
        return {};
    }

    void tapIfShown(const std::string& name) {
        const json node = shown(name);
        if (node.is_null()) return;
        const std::vector<int> rect = node.at("rect");
        for (const char* action : {"down", "move", "up"}) {
            // Aims at the centre: a rect of 100, 40, 60, 20 gives 130, 50.
            command(fmt::format("{} {} {}", action, rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
        }
    }

    bool repeatUntil(const std::function<bool()>& step) { return support::waitUntil(step, kPatience); }
    Truth truth() { return server.askTruth(); }

    // Order matters here: the folder and the server exist before the program starts, and are
    // destroyed after it.
    support::TempFolder folder;
    StandIn server{"--speed 5 --toss human --turn-timer 5000"};
    // exec replaces the shell, so wait() reports the program's own exit code. Its error output
    // goes to a file in the folder.
    support::ChildProcess program{{"sh", "-c",
                                   R"(exec "$0" --config - --size 640x360 --data-dir "$1" 2>"$1/errors")",
                                   BINARY_DIR "/rummy-drive", folder.path}};
    std::string token;
    std::string result;
};

TEST_F(Drive, PicksACardComesBackFromAPauseAndAnOutageAndEndsInTheResultLine) {
    ASSERT_TRUE(repeatUntil([&] {
        tapIfShown("ClosedCard");
        return truth().hand().size() == 14;
    }));
    const Truth before = truth();

    command("pause");
    command("resume");
    // The loader may not have appeared yet, so its absence proves little. The rise in sign-ups
    // shows that the program really came back.
    ASSERT_TRUE(repeatUntil([&] { return shown("loader").is_null() && truth().signUps > before.signUps; }));
    command("offline");
    ASSERT_TRUE(repeatUntil([&] { return !shown("internetGonePanal").is_null(); }));
    command("online");
    ASSERT_TRUE(repeatUntil([&] {
        return shown("internetGonePanal").is_null() && !shown("MyCards/" + before.hand().back()).is_null();
    }));
    command("shot " + (folder.path / "table.png").string());
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_THAT(folder.read("table.png").substr(0, 4), HasSubstr("PNG"));

    ASSERT_TRUE(repeatUntil([&] {
        tapIfShown("leaveTableButton");
        tapIfShown("leaveYesButton");
        return !result.empty();
    }));
    EXPECT_EQ(result, kResultText);
    EXPECT_EQ(program.wait(), 0) << folder.read("errors");
    EXPECT_THAT(folder.read("PointRummyLog.text"), HasSubstr("SIGNUP"));
    EXPECT_EQ((folder.read("PointRummyLog.text") + folder.read("errors")).find(token), std::string::npos);
}

}  // namespace
}  // namespace games
