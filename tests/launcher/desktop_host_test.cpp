/*
 * Checks where DesktopHost takes its launch text from (a file, the input stream or nowhere) and
 * how it writes a result, with string streams in place of the console.
 */
#include "launcher/desktop_host.h"

#include <sstream>

#include <gtest/gtest.h>

#include "launcher/sdk_configuration.h"
#include "support/temp_folder.h"

namespace OrvinSDK {
namespace {

TEST(DesktopHost, TheConfigurationComesFromAFileOrFromInput) {
    const support::TempFolder folder;
    std::istringstream input("{\n}\n");
    std::ostringstream output;
    const auto textFrom = [&](const std::string& file) {
        return DesktopHost(file, input, output).launchText();
    };

    EXPECT_EQ(textFrom(folder.write("launch.json", "from a file")), "from a file");
    EXPECT_EQ(textFrom(""), std::nullopt);
    EXPECT_THROW(textFrom(folder.path / "missing.json"), ConfigurationError);
    EXPECT_THROW(textFrom(folder.path), ConfigurationError);

    DesktopHost piped("-", input, output);
    EXPECT_EQ(piped.launchText(), "{\n}\n");
    // The first call has drained the stream, so the same answer here means that the host kept the
    // text.
    EXPECT_EQ(piped.launchText(), "{\n}\n");
}

TEST(DesktopHost, TheFirstResultIsItsOneLineOfOutput) {
    std::istringstream input;
    std::ostringstream output;
    DesktopHost host("", input, output);
    EXPECT_FALSE(host.isFinished());

    host.finish("first");
    // A second result changes nothing: the output stays at one line.
    host.finish("second");

    EXPECT_TRUE(host.isFinished());
    EXPECT_EQ(output.str(), "first\n");
}

}  // namespace
}  // namespace OrvinSDK
