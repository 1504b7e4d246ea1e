/*
 * Feeds presses, moves and releases to a small stage and compares the events and button actions
 * that result. The recorder sits on the card while its child, the face, is what gets hit, so
 * events have to travel up to the nearest handler. Other tests skip the gestures and ask directly
 * which node lies at a place, to check layers, gates and margins.
 */
#include "platform/scene/view.h"
#include "platform/stage_fixture.h"
#include "support/fakes.h"

namespace platform {
namespace {

struct Recorder : PointerHandler {
    // Writes the node under the pointer, not the one that was pressed, so a drag from the card
    // over the pile reads "drag:pile". A dash means there is none.
    void note(const std::string& what, const PointerEvent& event) {
        trace += what + ':' + (event.under ? event.under->name : "-") + ' ';
    }
    void OnPointerDown(const PointerEvent& event) override { note("down", event); }
    void OnBeginDrag(const PointerEvent& event) override { note("begin", event); }
    void OnDrag(const PointerEvent& event) override { note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { note("end", event); }
    void OnPointerClick(const PointerEvent& event) override { note("click", event); }

    std::string trace;
};

class PointerTest : public StageTest {
protected:
    PointerTest() {
        load(R"({"name": "pile", "position": [400, 0], "size": [120, 175], "target": true},
                {"name": "hand", "children": [{"name": "card", "children": [
                    {"name": "face", "size": [120, 175], "target": true}]}]},
                {"name": "small", "position": [-400, 0], "size": [40, 40], "button": {"action": "Small"}},
                {"name": "next", "position": [-350, 0], "size": [40, 40], "button": {}},
                {"name": "dimmer", "active": false, "anchor": [0, 0, 1, 1], "target": true,
                 "layer": {"order": 10, "takesInput": true}})");
        node("card")->pointerHandler = recorder;
        scene().bind("Small", [this] { recorder->trace += "bound "; });
    }

    // Empties the trace as it returns it, so each check sees only what happened since the last
    // one. Called for its effect alone, it discards the earlier events.
    std::string heard() { return std::exchange(recorder->trace, {}); }
    std::string hit(Vec2 place) {
        const NodeRef target = targetAt(nodesOnShow(*scene().root()), place);
        return target ? target->name : "-";
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(PointerTest, ASlipIsStillATapAndADragIsNoLongerOne) {
    press({0, 0});
    // About 11 units from the press still counts as a tap.
    release({8, 8});
    EXPECT_EQ(heard(), "down:face click:face ");
    press({0, 0});
    move({400, 0});
    release({400, 0});
    EXPECT_EQ(heard(), "down:face begin:pile drag:pile end:pile ");
    press({0, 0});
    move({40, 0});
    // Releasing at a new place first reports a drag to it, hence the second "drag:face". Coming
    // back to the start does not turn the drag into a click.
    release({0, 0});
    EXPECT_EQ(heard(), "down:face begin:face drag:face drag:face end:face ");
}

TEST_F(PointerTest, HidingOrDestroyingThePressedNodeEndsTheGesture) {
    press({0, 0});
    move({400, 0});
    heard();
    node("hand")->hide();
    // The gesture ends in this frame while the card is hidden. Showing the card again does not
    // revive it, so the release adds nothing.
    run(0.01);
    node("hand")->show();
    release({400, 0});
    EXPECT_EQ(heard(), "end:- ");

    press({0, 0});
    move({400, 0});
    heard();
    // Unlike a hidden node, a destroyed one hears no closing event.
    node("card").destroy();
    release({410, 0});
    EXPECT_EQ(heard(), "");
}

TEST_F(PointerTest, ALayerWithATakerLiftsANodeAboveADimmerAndAClosedGate) {
    node("hand")->gateOpen = false;
    EXPECT_EQ(hit({0, 0}), "-");
    node("dimmer")->show();
    node("card")->layer = Layer{.order = 11};
    EXPECT_EQ(hit({0, 0}), "dimmer");
    // Order 11 beats the dimmer's 10 only once the layer takes input. It also frees the card from
    // the closed gate of its parent, though not from its own gate or from a disabled layer above
    // it.
    node("card")->layer = Layer{.order = 11, .takesInput = true};
    EXPECT_EQ(hit({0, 0}), "face");
    node("card")->gateOpen = false;
    EXPECT_EQ(hit({0, 0}), "dimmer");
    node("card")->gateOpen = true;
    node("hand")->layer = Layer{.enabled = false};
    EXPECT_EQ(hit({0, 0}), "dimmer");
}

TEST_F(PointerTest, ASmallButtonHasAMarginThatGivesWayToItsNeighbour) {
    // The button ends at -420 and 20, so this point is 20 units outside on both axes and still
    // hits; the next one, 30 units out, does not.
    EXPECT_EQ(hit({-440, 40}), "small");
    EXPECT_EQ(hit({-450, 0}), "-");
    // This is inside "small", whose right edge is at -380, but also within 20 units of "next",
    // which starts at -370. A button's own area wins over a neighbour's margin.
    EXPECT_EQ(hit({-385, 0}), "small");
}

TEST_F(PointerTest, AButtonRunsItsActionsOnlyWhileUsableAndMayRemoveItself) {
    const NodeRef small = node("small");
    press({-400, 0});
    small->setInteractable(false);
    release({-400, 0});
    EXPECT_EQ(heard(), "");

    small->setInteractable(true);
    small->button->addedAction = [&] { recorder->trace += "added "; };
    tap({-400, 0});
    EXPECT_EQ(heard(), "bound added ");

    small->button->boundActionOn = false;
    // The action destroys the button that holds it and then reads its own capture, so the callable
    // must outlive the button while it runs. A word of 100 characters makes a freed capture more
    // likely to show.
    small->button->addedAction = [&, word = std::string(100, 'x')] {
        small->button.reset();
        recorder->trace += word;
    };
    tap({-400, 0});
    EXPECT_EQ(heard(), std::string(100, 'x'));
}

TEST_F(PointerTest, AButtonOnACardTakesTheTapAndItsFailureIsOnlyLogged) {
    const support::LogCapture log;
    // The button takes the click from the card's handler, which still hears the press. The
    // exception must not escape from the tap.
    node("card")->button = Button{.addedAction = [] { throw std::runtime_error("no such card"); }};
    tap({0, 0});
    EXPECT_EQ(heard(), "down:face ");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no such card")));
}

}  // namespace
}  // namespace platform
