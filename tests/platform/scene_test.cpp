/*
 * Loads small scenes from JSON and checks what they become: errors that name their place,
 * bindings, anchors, reparenting, lifetime, row and grid layout, and scrolling. The fixture's load
 * takes the nodes, then optional templates, then optional values. Changes to text or children are
 * laid out by the next frame, so those tests run a short one before they measure.
 */
#include "platform/scene/text_layout.h"
#include "platform/stage_fixture.h"

namespace platform {
namespace {

using SceneTest = StageTest;

TEST_F(SceneTest, AMalformedSceneSaysWhatIsWrongAndWhere) {
    // Each scene is paired with a part of the message it must fail with. The first shows that a
    // nested node is named by its whole path from the root.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a", "children": [{"name": "b", "colour": 1}]})",
         R"(root/a/b: the key "colour" is unknown)"},
        {R"({"label": {"txt": ""}})", R"(label: the key "txt" is unknown)"},
        {R"({"image": {"sprite": "unicorn"}})", R"(no picture "unicorn")"},
        {R"({"image": {"color": "#12345"}})", "is not a colour"},
        {R"({"label": {"align": "top"}})", R"("top" is not one of the choices)"},
        {R"({"anchor": [1]})", "anchor"},
        {R"({"size": "big"})", "size"},
        {R"({"scroll": {"content": "list"}})", R"(no node "list")"},
        {"7", "an object is expected"},
        {"{", "malformed"},
    };
    for (const auto& one : cases) EXPECT_THAT([&] { load(one.first); }, ThrowsSaying(one.second));
}

TEST_F(SceneTest, WhatIsAskedForByNameIsThereOrIsNamed) {
    load(R"({"name": "twin"}, {"name": "twin"})", "",
         R"("hand": {"lift": 25, "ease": "OutQuint", "tint": "#ff000080"})");
    const Values hand = scene().values("hand");
    EXPECT_EQ(hand.integer("lift"), 25);
    EXPECT_EQ(hand.ease("ease"), tween::Ease::OutQuint);
    // The last two digits are the opacity: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(hand.color("tint"), (Color{1, 0, 0, 128 / 255.F}));
    EXPECT_THAT([&] { hand.text("lift"); }, ThrowsSaying("hand.lift"));
    EXPECT_THAT([&] { hand.number("drop"); }, ThrowsSaying("hand.drop"));
    EXPECT_THAT([&] { scene().values("seat"); }, ThrowsSaying("seat"));
    EXPECT_THAT([&] { scene().prefab("card"); }, ThrowsSaying("card"));
    // Two nodes may share a name, since loading succeeded. Only asking for one by that name is an
    // error.
    EXPECT_THAT([&] { node("twin"); }, ThrowsSaying("several"));
    EXPECT_THAT([&] { node("root")->setText("x"); }, ThrowsSaying(R"("root" has no label)"));
}

TEST_F(SceneTest, BindingReachesTemplatesAndNoButtonIsLeftUnbound) {
    load("", R"("row": {"size": [100, 100], "button": {"action": "Pick", "argument": 4}})");
    // No row exists in the scene yet, so the unbound action can be found only by looking into the
    // templates.
    EXPECT_THAT([&] { scene().checkBindings(); }, ThrowsSaying("Pick"));
    // A name that no button uses is refused as well, which catches a misspelt binding.
    EXPECT_THAT([&] { scene().bind("Drop", [] {}); }, ThrowsSaying("Drop"));
    int picked = 0;
    scene().bindWithArgument("Pick", [&](int argument) { picked = argument; });
    scene().checkBindings();
    // The copy is made after the binding and still receives the action with its argument.
    scene().root()->instantiate(scene().prefab("row"));
    tap({0, 0});
    EXPECT_EQ(picked, 4);
}

struct NarrowScreenTest : StageTest {
    NarrowScreenTest() : StageTest({1024, 768}) {}
};

TEST_F(NarrowScreenTest, AnchorsFollowTheSurfaceAsTheMatchChanges) {
    load(R"({"name": "bar", "anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [-20, 100], "children": [
                {"name": "corner", "anchor": [1, 0], "position": [-5, 5]}]})");
    // Matching the width makes the surface 1920 by 1440. The bar spans it less 20, so its right
    // edge is at 950 and, hanging from the top at 720, its bottom is at 620. The corner lies 5
    // units in from both.
    EXPECT_THAT(node("bar")->extent(), IsAt(1900, 100));
    EXPECT_THAT(node("corner")->worldPosition(), IsAt(945, 625));
    // Matching the height gives a surface of 1440 by 1080. The bar now ends at 710 and 440, which
    // puts the corner at 705 and 445.
    scene().setMatchWidthOrHeight(1);
    EXPECT_THAT(node("corner")->worldPosition(), IsAt(705, 445));
    EXPECT_THAT(scene().toSurface({1024, 0}), IsAt(720, 540));
}

TEST_F(SceneTest, ANodeMovedUnderAnotherKeepsItsPlaceAndSizeEvenPastAZeroScale) {
    load(R"({"name": "deck", "position": [100, 50], "scale": 2, "rotation": 90, "children": [
                {"name": "card", "position": [10, 0], "size": [120, 175]}]},
            {"name": "hand", "anchor": [0.5, 0], "size": [500, 200], "scale": 0.5},
            {"name": "collapsed", "scale": 0})");
    const NodeRef card = node("card");
    card->moveUnder(*node("hand"));
    // The deck doubles the card's offset of 10 and turns it by 90 degrees, so it points up: 50
    // plus 20 is 70. The size of 120 by 175 doubles too, and the turn swaps its sides.
    EXPECT_THAT(card->worldPosition(), IsAt(100, 70));
    EXPECT_THAT(card->worldTransform().bounds(card->rect()).size(), IsAt(350, 240));

    // Keeping the size means dividing by the parent's scale: 2 / 0.5 gives 4 under the hand. A
    // parent at zero offers nothing to divide by, so the card keeps its 4 and must return from
    // there unharmed.
    for (const char* parent : {"collapsed", "hand"}) {
        card->moveUnder(*node(parent));
        // Adding both vectors before testing the length catches an infinite or undefined number in
        // either of them.
        EXPECT_TRUE(std::isfinite(length(card->position + card->positionAt({5, 5}))));
        EXPECT_THAT(card->scale, IsAt(4, 4));
    }
    // The card is a child of the hand by now, so this move would close a loop.
    EXPECT_THAT([&] { node("hand")->moveUnder(*card); }, ThrowsSaying("cannot hold itself"));
}

struct Witness : Behaviour {
    // Keeps a reference to the trace and writes to it even in the destructor, so the string must
    // outlive the node's release and not merely its destruction.
    Witness(NodeRef node, std::string& trace) : Behaviour(std::move(node)), trace(trace) {}
    ~Witness() override { trace += "freed"; }
    void onDestroyed() override { trace += "destroyed "; }

    std::string& trace;
};

TEST_F(SceneTest, ADestroyedNodeLeavesAtOnceAndIsFreedWithTheFrame) {
    load(R"({"name": "a", "children": [{"name": "inner"}]}, {"name": "b"}, {"name": "c"})");
    std::string trace;
    const Ref<Witness> witness = node("inner")->attach<Witness>(trace);
    // The order becomes c, a, b. Once a is destroyed, b moves up to 1 without waiting for a frame.
    node("c")->setSiblingIndex(0);
    EXPECT_EQ(node("b")->siblingIndex(), 2);
    node("a").destroy();
    // The witness went with its node's parent already, so destroying it again must not notify it
    // twice.
    witness.destroy();
    EXPECT_EQ(node("b")->siblingIndex(), 1);
    EXPECT_FALSE(witness);
    EXPECT_THAT([&] { witness->onDestroyed(); }, ThrowsSaying("destroyed node"));
    EXPECT_EQ(trace, "destroyed ");
    run(0.01);
    EXPECT_EQ(trace, "destroyed freed");
}

TEST_F(SceneTest, ARowFitsItsActiveChildrenAndTheirText) {
    load(R"({"name": "row", "size": [100, 50],
             "arrange": {"direction": "row", "spacing": 10, "padding": [5, 0], "fit": true}, "children": [
                {"name": "back", "floating": true, "anchor": [0, 0, 1, 1]},
                {"name": "icon", "size": [40, 40], "pivot": [0, 0], "scale": 0.5},
                {"active": false, "size": [500, 40]},
                {"name": "text", "size": [0, 40], "label": {"text": "A fairly long caption"}}]})");
    const float text = node("text")->preferredWidth();
    // The row needs 5 + 20 + 10 + 5 units besides the text. The icon counts at its scaled width of
    // 20, and neither the floating nor the inactive child takes any room.
    EXPECT_THAT(node("back")->extent(), IsAt(text + 40, 50));
    EXPECT_THAT(node("icon")->worldPosition(), IsAt(-text / 2 - 15, -10));
    EXPECT_THAT(node("text")->worldPosition(), IsAt(15, 0));
    node("text")->setText("");
    run(0.01);
    // Without text the content needs at most 40 units, and the row then keeps the 100 from its own
    // size as a minimum.
    EXPECT_THAT(node("row")->extent(), IsAt(100, 50));
}

TEST_F(SceneTest, ALabelInARowGrowsNoWiderThanItsLimitAndWrapsThere) {
    load(R"({"name": "row", "size": [0, 120], "arrange": {"direction": "row", "fit": true}, "children": [
                {"name": "text", "size": [0, 120],
                 "label": {"text": "Short", "size": 30, "wrap": true, "maxWidth": 200}}]})");
    const float shortText = node("text")->preferredWidth();
    ASSERT_LT(shortText, 200);
    EXPECT_THAT(node("row")->extent(), IsAt(shortText, 120));

    node("text")->setText("A message from the server that is far too long for one line");
    run(0.01);
    EXPECT_THAT(node("row")->extent(), IsAt(200, 120));
    const auto& layout = *node("text")->textLayout();
    // The text must be wrapped into several runs, not shortened to fit the limit.
    EXPECT_EQ(layout.shown, "A message from the server that is far too long for one line");
    EXPECT_GT(layout.runs.size(), 1U);
    EXPECT_LE(layout.size.x, 200);
}

TEST_F(SceneTest, AGridScrollsWithinItsViewAndIsNotHitOutsideIt) {
    load(R"({"size": [220, 150], "scroll": {"content": "grid"}, "children": [
                {"name": "grid", "size": [220, 0], "arrange": {"direction": "grid", "spacing": 10, "fit": true}}]})",
         R"("cell": {"size": [100, 100], "button": {}})");
    int tapped = -1;
    for (int index = 0; index < 5; ++index) {
        node("grid")->instantiate(scene().prefab("cell"))->button->addedAction = [&, index] {
            tapped = index;
        };
    }
    run(0.01);
    // Two cells of 100 and a gap of 10 fill the width, so index 3 is on the right of the second
    // row. Its centre is 160 units below the view's top edge at 75.
    EXPECT_THAT(node("grid")->childAt(3).worldPosition(), IsAt(55, -85));
    // The cell reaches down to -135, but the view ends at -75, so a tap at this point must miss
    // it.
    tap({55, -100});
    EXPECT_EQ(tapped, -1);

    press({-55, 0});
    release({-55, 500});
    EXPECT_EQ(tapped, -1);
    // Three rows make 320 units, of which the view shows 150. The drag of 500 is therefore held at
    // 170, which brings the last row into view for the next tap.
    EXPECT_FLOAT_EQ(node("grid")->position.y, 320 - 150);
    tap({-55, -50});
    EXPECT_EQ(tapped, 4);
}

}  // namespace
}  // namespace platform
