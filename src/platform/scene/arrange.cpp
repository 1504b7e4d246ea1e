/*
 * Lays out a tree from the bottom up: the subtrees of the children come first, so that their
 * extents are settled before the parent puts them in a row, a column or a grid. A node that fits
 * its content records the size it wants in `arrange.fitted`, which `Node::extent` then takes into
 * account. Shrinking to the parent's width and limiting the scroll position come last, as they
 * depend on those extents.
 */
#include "platform/scene/arrange.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

using Children = std::vector<Node*>;

// Absolute, so that a child mirrored by a negative scale still takes up room.
Vec2 roomOf(const Node& child) {
    return child.extent() * Vec2{std::abs(child.scale.x), std::abs(child.scale.y)};
}

// Works back from the centre to the pivot. A child 100 wide with its pivot at the left edge and
// scale 1 has its centre 50 to the right, so its position is 50 less than the point's offset from
// the anchor.
void centreAt(Node& child, Vec2 point) {
    child.position = point - child.rect().centre() * child.scale - child.anchorPoint();
}

/// Fits the node to content of this length, and says how far from the node's start the content begins.
float makeRoom(Node& node, Arrange& arrange, float Vec2::*axis, float content) {
    const float padding = arrange.padding.*axis;
    // Set before the extent is read below, which is at least this large in a node that fits.
    if (arrange.fit) arrange.fitted.*axis = content + 2 * padding;
    // With an extent of 300, content of 200 and padding of 10, 80 is spare: centred content begins
    // at 50, and content at the end begins at 90.
    const float spare = node.extent().*axis - content - 2 * padding;
    if (arrange.align == Arrange::Align::Start) return padding;
    return padding + (arrange.align == Arrange::Align::Center ? spare / 2 : spare);
}

void arrangeLine(Node& node, Arrange& arrange, const Children& children) {
    const bool isRow = arrange.direction == Arrange::Direction::Row;
    const auto axis = isRow ? &Vec2::x : &Vec2::y;
    const float spacing = arrange.spacing.*axis;

    // One spacing short, as the loop adds one per child: two children of 50 with spacing 10 make
    // -10 + 60 + 60 = 110.
    float content = children.empty() ? 0 : -spacing;
    for (const Node* child : children) content += roomOf(*child).*axis + spacing;
    float offset = makeRoom(node, arrange, axis, content);

    const Rect rect = node.rect();
    for (Node* child : children) {
        const float room = roomOf(*child).*axis;
        const float middle = offset + room / 2;
        // A row runs right from the left edge. A column runs down from the top, which is `max.y`
        // because y points up.
        centreAt(*child, isRow ? Vec2{rect.min.x + middle, rect.centre().y}
                               : Vec2{rect.centre().x, rect.max.y - middle});
        offset += room + spacing;
    }
}

void arrangeGrid(Node& node, Arrange& arrange, const Children& children) {
    Rect largest;
    for (const Node* child : children) largest = largest.including(roomOf(*child));
    const Vec2 cell = largest.max;
    const Vec2 step = cell + arrange.spacing;

    // The last column needs no spacing after it, so one is added: an extent of 320 with padding
    // and spacing of 10 gives 310, which holds 3 steps of 100.
    const float width = node.extent().x - 2 * arrange.padding.x + arrange.spacing.x;
    const int columns =
        arrange.columns > 0 ? arrange.columns : std::max(1, int(width / std::max(step.x, 1.F)));
    const int count = int(children.size());
    // Rounds up, so 7 children in 3 columns take 3 rows. There is at least one column, so this
    // never divides by zero.
    const int rows = (count + columns - 1) / columns;
    const float offset = makeRoom(node, arrange, &Vec2::y, rows == 0 ? 0 : rows * step.y - arrange.spacing.y);

    const Rect rect = node.rect();
    // The centre of the top left cell. The columns are centred as a block: 3 columns with a step
    // of 100 begin 100 left of the middle.
    const Vec2 first{rect.centre().x - step.x * float(columns - 1) / 2, rect.max.y - offset - cell.y / 2};
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        centreAt(*children[index], first + step * Vec2{float(index % columns), float(-row)});
    }
}

void arrangeChildren(Node& node, Arrange& arrange) {
    Children children;
    for (std::size_t index = 0; index < node.childCount(); ++index) {
        Node& child = node.childAt(index);
        if (child.active && !child.floating) children.push_back(&child);
    }
    // Otherwise a child that stretches with the node would make it grow on every frame.
    arrange.fitted = {};
    (arrange.direction == Arrange::Direction::Grid ? arrangeGrid : arrangeLine)(node, arrange, children);
}

void keepInView(const Node& view, Node& content) {
    // Content 500 tall in a view of 300 can move from 0 to 200. Content that is shorter than the
    // view stays at 0.
    const float travel = std::max(0.F, roomOf(content).y - view.extent().y);
    content.position.y = std::clamp(content.position.y, 0.F, travel);
}

}  // namespace

void arrangeTree(Node& node) {
    if (!node.active) return;
    for (std::size_t index = 0; index < node.childCount(); ++index) arrangeTree(node.childAt(index));
    if (node.arrange) {
        const Vec2 before = node.extent();
        arrangeChildren(node, *node.arrange);
        // Children that stretch with the node have changed with it.
        if (node.extent() != before) {
            for (std::size_t index = 0; index < node.childCount(); ++index) arrangeTree(node.childAt(index));
        }
    }
    // The extent leaves the node's own scale out, so the result does not build up over frames: 400
    // in a parent of 300 gives 0.75. The node must have a parent, since an empty handle throws.
    if (node.shrinksToFit) node.setScale(std::min(1.F, node.parent()->extent().x / node.extent().x));
    if (node.scroll) keepInView(node, *node.find(node.scroll->content));
}

}  // namespace platform
