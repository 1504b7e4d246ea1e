/*
 * Shows the tutorial's hints, typed one character at a time. The constructor settles text and pace
 * for each step, and SetText then plays one of them. A timed routine writes an ever longer
 * beginning of the text, and each beginning is checked again for the markers.
 */
#include "tutorial/hint_popup.h"

#include <utf8.h>

#include "platform/log.h"
#include "table/texts.h"

namespace rummy {
namespace {

namespace tween = platform::tween;
using platform::Wait;

constexpr double kFirstCharacterDelay = 0.5;
constexpr char kHeartMarker = 'X';
constexpr char kLineBreakMarker = '8';

}  // namespace

HintPopup::HintPopup(const platform::Scene& scene, const HintRules& rules)
    : rules(rules),
      fTUEPopup(scene.node("fTUEPopup")),
      fTUEPopupText(fTUEPopup->find("fTUEPopupText")),
      heart(fTUEPopup->find("heart")),
      oLdPos(scene.values("tutorial").point("oLdPos")),
      movePos(scene.values("tutorial").point("movePos")),
      moveDuration(scene.values("tutorial").number("moveDuration")),
      timers(scene.scheduler()) {
    const auto values = scene.values("tutorial");
    // The scene's own values win over the rules. For step 3 the keys are STAPE3MSG and
    // STAPE3MSGduration, and the variant's usual pace applies only where the scene has no
    // duration. SetText throws for a step that the rules do not list.
    for (const auto& [step, text] : rules.texts) {
        const auto textKey = fmt::format("STAPE{}MSG", step);
        const auto timeKey = textKey + "duration";
        const bool keepsUsualPace = rules.secondsPerCharacter && !values.has(timeKey);
        hints[step] = {values.has(textKey) ? values.text(textKey) : std::string(text),
                       keepsUsualPace ? *rules.secondsPerCharacter : values.number(timeKey)};
    }
}

void HintPopup::fTUEPopupMove(const std::function<void()>& arrived) {
    fTUEPopup->parent()->show();
    fTUEPopup->position = oLdPos;
    // Without a slide the callback runs at once, inside this call, and the popup itself stays as
    // it was until SetText shows it.
    if (!rules.slidesIn) return arrived();

    fTUEPopup->show();
    tween::move(*fTUEPopup, movePos, moveDuration, {.done = arrived});
}

void HintPopup::SetText(int step, std::function<void()> typed) {
    const Hint& hint = hints.at(step);
    platform::log::info(" textToWrite.Length || {}", utf8::distance(hint.text.begin(), hint.text.end()));
    fTUEPopup->show();
    timers.start("TextAnimetion", TextAnimetion(hint, std::move(typed)));
}

void HintPopup::close() {
    stopTyping();
    // Stopped before the position is reset, or a slide in progress would carry the popup away
    // again.
    tween::stop(*fTUEPopup);
    fTUEPopup->position = oLdPos;
    fTUEPopup->parent()->hide();
}

platform::Routine HintPopup::TextAnimetion(Hint hint, std::function<void()> typed) {
    co_await Wait{kFirstCharacterDelay};
    for (auto end = hint.text.begin(); end != hint.text.end();) {
        if (end != hint.text.begin()) co_await Wait{hint.secondsPerCharacter};
        // Advances by a whole code point, so no half character is ever shown.
        utf8::next(end, hint.text.end());
        show({hint.text.begin(), end});
    }
    typed();
}

void HintPopup::show(const std::string& text) {
    heart->active = text.find(kHeartMarker) != std::string::npos;
    // With a heart in the text an '8' stays a digit; without one it breaks the line. Only the
    // first two pieces are joined, so a hint can use its marker once.
    const auto pieces = split(text, heart->active ? kHeartMarker : kLineBreakMarker);
    const auto joint = heart->active ? std::string(rules.heartGap, ' ') : std::string("\n");
    fTUEPopupText->setText(pieces.size() > 1 ? pieces[0] + joint + pieces[1] : text);
}

}  // namespace rummy
