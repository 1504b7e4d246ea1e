/*
 * Builds one label per group from a prefab, with its text, a valid or invalid look and a place
 * under the shared holder. The verdict combines the group's own points and type with a fact about
 * the whole hand, which the caller works out once and passes in. The caller clears the old labels
 * before adding new ones.
 */
#include "hand/group_labels.h"

#include <fmt/core.h>

namespace rummy {
namespace {

constexpr float kLabelHeight = 50;
/// The icon's place beside a text of the usual width, and the width from which it gives way.
constexpr float kIconX = 100;
constexpr float kUsualTextWidth = 77;
constexpr float kWideText = 76;

}  // namespace

GroupLabels::GroupLabels(const platform::Scene& scene, const LayoutRules& rules)
    : groupTypeGamobjectHolder(scene.node("groupTypeGamobjectHolder")),
      rules(rules),
      groupTypePreFab(scene.prefab("groupTypePreFab")),
      valid(scene.values("hand").sprite("valid")),
      inValid(scene.values("hand").sprite("inValid")),
      bgValid(scene.values("hand").sprite("bgValid")),
      bgInValid(scene.values("hand").sprite("bgInValid")) {}

platform::NodeRef GroupLabels::add(const Card& group, bool handHasPureSequence, float x, float width) {
    auto label = groupTypeGamobjectHolder->instantiate(groupTypePreFab);
    label->size = {width, kLabelHeight};
    label->position = {x, 0};

    const auto text = label->find("groupType");
    // A group of type "Set" with 25 points reads "Set (25)", and with 0 points just "Set".
    text->setText(group.cardPoints == 0 ? group.groupType
                                        : fmt::format("{} ({})", group.groupType, group.cardPoints));

    const bool isValid = group.cardPoints == 0 && group.groupType != rules.invalidWord && handHasPureSequence;
    const auto icon = label->find("groupTypeSprite");
    icon->setSprite(isValid ? valid : inValid);
    label->find("groupTypeBackground")->setSprite(isValid ? bgValid : bgInValid);

    // Measured only now, because the width depends on the text set above.
    const float textWidth = text->preferredWidth();
    if (rules.movesLabelIcon && textWidth > kWideText) {
        // The icon shifts by half the extra width: a text 97 wide puts it at 100 + (77 - 97) / 2 =
        // 90.
        icon->position = {kIconX + (kUsualTextWidth - textWidth) / 2, 0};
    }
    return label;
}

void GroupLabels::dim() {
    // Reaches only labels that exist now, so layOutGroups dims again after adding new ones.
    for (const auto& label : groupTypeGamobjectHolder->children()) label->find("blurImageGroupType")->show();
}

}  // namespace rummy
