/*
 * Turns a stage into the flat list of pictures and texts that one frame shows. Each shown node
 * gives a base item with its transform, rectangle, clip and tint, and the helpers copy that base
 * and add a picture or sparks to it. Sparks are worked out anew from the scheduler's time on each
 * call.
 */
#include "platform/render/draw_list.h"

#include <cmath>
#include <random>

#include "platform/scene/color.h"
#include "platform/scene/view.h"

namespace platform {
namespace {

/// A spark's whole flight follows from its number, so nothing is kept from frame to frame.
DrawItem spark(DrawItem item, const Particles& effect, long number, float age) {
    // The draws below must keep their order, or every spark would change its path and size.
    std::minstd_rand random(std::uint32_t(number) * 2654435761U);
    std::uniform_real_distribution<float> share;
    const float angle = share(random) * kFullTurn;
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    const Vec2 birthplace = item.rect.centre() + outward * item.rect.size() * 0.5F;
    const Vec2 place = birthplace + outward * (effect.speed * age * (0.5F + share(random)));

    const float spent = age / effect.life;
    const float size = effect.size * (0.6F + 0.6F * share(random)) * std::min(1.F, spent * 6);
    item.rect = Rect::around(place, {size, size});
    item.sprite = effect.sprite;
    item.color = item.color * effect.color;
    // Fades slowly at first: half-way through its life a spark keeps 1 - 0.25 = 0.75 of its alpha.
    item.color.a *= 1 - spent * spent;
    return item;
}

void addSparks(std::vector<DrawItem>& items, const DrawItem& base, const Particles& effect, double now) {
    if (!effect.sprite || effect.rate <= 0 || effect.life <= 0) return;
    const double oldest = std::max(effect.from, now - effect.life);
    const double newest = std::min(effect.until, now);
    // Spark n is born at n / rate. With rate 10, life 2 and now 5, inside the effect's span,
    // numbers 30 to 49 are shown.
    for (long number = std::lround(std::ceil(oldest * effect.rate)); number < newest * effect.rate;
         ++number) {
        items.push_back(spark(base, effect, number, float(now - double(number) / effect.rate)));
    }
}

void addImage(std::vector<DrawItem>& items, DrawItem item, const Image& image) {
    // Written as a negation, the test on `fill` also turns away NaN.
    if (!image.sprite || image.color.a <= 0 || !(image.fill > 0) || item.rect.isEmpty()) return;
    item.color = item.color * image.color;
    item.sprite = image.sprite;
    item.fill = std::min(image.fill, 1.F);
    item.round = image.round;
    items.push_back(std::move(item));
}

}  // namespace

DrawList buildDrawList(const Stage& stage) {
    Node& root = *stage.scene().root();
    DrawList list{root.extent()};
    for (const ShownNode& shown : nodesOnShow(root, stage.pointer.pressedButton())) {
        const Node& node = *shown.node;
        const DrawItem base{shown.transform, node.rect(), shown.clip, shown.tint};
        // This order puts sparks over text, and text over the picture.
        if (node.image) addImage(list.items, base, *node.image);
        if (node.label && !node.label->text.empty()) list.items.emplace_back(base).text = node.textLayout();
        if (node.particles) addSparks(list.items, base, *node.particles, stage.scheduler.now());
    }
    return list;
}

}  // namespace platform
