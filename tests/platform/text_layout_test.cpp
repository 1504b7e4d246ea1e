/*
 * Checks how a label's text becomes coloured runs, lines and a size that fit a box, using a font
 * from the real bundle. Where the glyphs' widths matter, a test first measures a text without a
 * box and derives the box from that. A box side of zero sets no limit.
 */
#include "platform/scene/text_layout.h"

#include <utf8.h>

#include "platform/stage_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;

class TextLayoutTest : public StageTest {
protected:
    TextLayout layOut(const Label& label, Vec2 box = {}) {
        return layOutText(label, box, bundle->font(false));
    }

    static auto isRun(const std::string& text, Color color = {}) {
        return testing::AllOf(Field(&TextLayout::Run::text, text), Field(&TextLayout::Run::color, color));
    }
};

TEST_F(TextLayoutTest, ColourTagsAreObeyedOnlyInARichLabel) {
    const std::string text = "a<color=Yellow>₹5<color=#ff0000>!</color></color></color> <color=";
    // The third closing tag has nothing left to close and vanishes, while the unfinished tag at
    // the end stays as text.
    EXPECT_THAT(layOut({.text = text, .rich = true}).runs,
                ElementsAre(isRun("a"), isRun("₹5", {1, 1, 0}), isRun("!", {1, 0, 0}), isRun(" <color=")));
    EXPECT_THAT(layOut({.text = text}).runs, ElementsAre(isRun(text)));
}

TEST_F(TextLayoutTest, TextThatIsTooWideShrinksAndIsThenCutBetweenCharacters) {
    const Label label{.text = "₹₹₹₹₹₹₹₹₹₹", .size = 40, .minSize = 20};
    const float width = layOut(label).size.x;

    const TextLayout shrunk = layOut(label, {width * 0.75F, 50});
    EXPECT_EQ(shrunk.shown, label.text);
    // Three quarters of the width asks for about 40 * 0.75 = 30.
    EXPECT_NEAR(shrunk.fontSize, 29, 1);

    // This width would need size 12, below the minimum of 20, so the size stops at 20 and
    // characters are dropped.
    const TextLayout cut = layOut(label, {width * 0.3F, 50});
    EXPECT_EQ(cut.fontSize, 20);
    // The sign takes several bytes; the parentheses repeat it as a whole, so half a sign before
    // the ellipsis would not match.
    EXPECT_THAT(cut.shown, testing::MatchesRegex("(₹)+…"));
    EXPECT_LE(cut.size.x, width * 0.3F + 1);
}

TEST_F(TextLayoutTest, LinesBreakAtBlanksAndNewlinesAndTheLastThatFitsShowsTheCut) {
    const Label label{.text = "pick a card\nnow", .size = 24, .wrap = true};
    // Too narrow for "card" behind "pick a", so the whole word moves to the next line.
    const float width = layOut({.text = "pick a ca", .size = 24}).size.x;
    EXPECT_THAT(layOut(label, {width, 0}).runs, ElementsAre(isRun("pick a"), isRun("card"), isRun("now")));
    EXPECT_EQ(layOut(label, {width, 60}).shown, "pick a card…");
}

TEST_F(TextLayoutTest, AnyBytesGiveValidTextInsideTheBox) {
    // Bytes that UTF-8 never uses, a sequence cut short, an encoded surrogate, an embedded zero,
    // and two texts far larger than the box.
    const std::string texts[] = {"\xff\xfe",
                                 "cut \xe2\x82",
                                 "\xed\xa0\x80",
                                 std::string("a\0b", 3),
                                 std::string(100000, 'W'),
                                 std::string(5000, '\n')};
    for (const std::string& text : texts) {
        for (const bool wrap : {false, true}) {
            const TextLayout layout = layOut({.text = text, .wrap = wrap, .rich = true}, {300, 100});
            EXPECT_TRUE(utf8::is_valid(layout.shown));
            EXPECT_FALSE(layout.shown.empty());
            EXPECT_LE(layout.size.x, 301);
            // 5000 newlines must not become 5000 runs: lines beyond the box are dropped.
            EXPECT_LE(layout.runs.size(), 3);
        }
    }
}

}  // namespace
}  // namespace platform
