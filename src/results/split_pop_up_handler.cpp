/*
 * Shows the offer to split the pot and the answers to it in two popups that share one canvas and
 * one countdown. Each opening method closes the other popup, lets open show its own and hand back
 * the rows in use, fills these from the shares and then starts the countdown. The closing has to
 * come first, because close switches off the shared canvas and open switches it on again.
 */
#include "results/split_pop_up_handler.h"

#include <algorithm>

#include <fmt/core.h>

#include "table/texts.h"

namespace rummy::PoolRummy {
namespace {

constexpr float kGrowSeconds = 0.3F;

}  // namespace

SplitPopUpHandler::SplitPopUpHandler(platform::Scene& scene, const GameState& state, ScoreBoard& board,
                                     Requests& requests, const SplitRules& rules)
    : state(state),
      board(board),
      rules(rules),
      look(scene.values("split")),
      splitPopUpCanvas(scene.node("splitPopUpCanvas")),
      splitResultPopUpMessageHeaderText(scene.node("splitResultPopUpMessageHeaderText")),
      offer{scene.node("splitPopupObject"), scene.node("splitPopupMessageText"),
            scene.node("splitPopUpTimerText"), scene.node("splitPopupScrollContent")},
      result{scene.node("splitResultPopupObject"), scene.node("splitResultPopupMessageText"),
             scene.node("splitResultPopUpTimerText"), scene.node("splitResultPopupScrollContent")},
      countdown(scene.scheduler()) {
    // Both handlers hold the requests object by reference, so it must live for as long as the
    // scene can call them.
    scene.bind("SendSplitPopUpRequest", [&requests] { requests.SendSplitPopUpRequest(); });
    // Zero is sent as false, any other argument as true.
    scene.bindWithArgument("SplitButtonClick",
                           [&requests](int accept) { requests.SendSplitButtonClickRequest(accept != 0); });
}

void SplitPopUpHandler::OpenSplitButtonOnScoreBoard(const ScoreBoardSplitTimerData& response) {
    board.showFooter(response.timer, response.message, response.isLeaveBtn);
    const auto isMe = [this](const SplitUserData& user) { return state.isMe(user.userId); };
    // The button shows only if the response allows a split and names the local player among its
    // users.
    if (response.isSplit && std::ranges::any_of(response.splitUsers, isMe)) SplitbuttonActivate();
}

void SplitPopUpHandler::OpenAndSetSplitPopupData(const std::string& message, int timer,
                                                 const Shares& details) {
    CloseSplitResultPopup();
    const auto rows = open(offer, message, details.size());
    // The rows never outnumber the shares, so the index is valid for both lists.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& share = details[index];
        rows[index]->find("playerNameText")->setText(shorten(share.userName, rules.offerNameLength));
        rows[index]->find("playerPrizeText")->setText(formatAmount(share.amount));
        rows[index]->find("statusText")->setText(share.splitStatus);
    }
    StartSplitPopupTimer(timer);
}

void SplitPopUpHandler::OpenSplitResultPopup(const std::string& message, int timer, const Shares& details,
                                             const std::string& title) {
    CloseSplitPopup();
    splitResultPopUpMessageHeaderText->setText(title);
    const auto rows = open(result, message, details.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& share = details[index];
        rows[index]->find("playerNameText")->setText(share.userName);
        // In this popup playerPrizeText holds the game score and statusText the amount; the answer
        // shows as an icon.
        rows[index]->find("playerPrizeText")->setText(std::to_string(share.gameScore));
        rows[index]->find("dropCountText")->setText(std::to_string(share.remainDrops));
        rows[index]->find("statusText")->setText(formatAmount(share.amount));
        showAnswer(*rows[index]->find("playerStatusImage"), share.splitStatus);
    }
    StartSplitPopupTimer(timer);
}

void SplitPopUpHandler::ResetAllGame() {
    StopSplitPopupTimer();
    CloseSplitPopup();
    CloseSplitResultPopup();
}

void SplitPopUpHandler::close(const Popup& popup) {
    popup.object->hide();
    splitPopUpCanvas->layer.value().enabled = false;
}

void SplitPopUpHandler::StartSplitPopupTimer(int seconds) {
    countdown.start(seconds, rules.countsDownTo, [this](int waitTime) { SplitTimer(waitTime); });
}

// Writes to both popups, as the one countdown does not know which is open. At 0 the labels still
// show 0; from -1 down they go blank.
void SplitPopUpHandler::SplitTimer(int waitTime) {
    const bool counts = waitTime >= 0;
    offer.timerText->setText(
        counts ? fmt::format(" Time Remaining : <color=yellow>{} seconds </color>", waitTime) : "");
    result.timerText->setText(counts ? std::to_string(waitTime) : "");
}

std::vector<platform::NodeRef> SplitPopUpHandler::open(const Popup& popup, const std::string& message,
                                                       std::size_t shares) {
    splitPopUpCanvas->layer.value().enabled = true;
    // A growth still running would go on changing the scale that is set below.
    platform::tween::stop(*popup.object);
    // A popup that is already up takes its new content at full size instead of growing again.
    if (popup.object->active) {
        popup.object->setScale(1);
    } else {
        popup.object->show();
        popup.object->setScale(0);
        platform::tween::scale(*popup.object, 1, kGrowSeconds);
    }
    popup.messageText->setText(message);

    auto rows = popup.rowArea->children();
    // With 6 rows and 4 shares, the first four rows show and are returned. With 4 rows and 6
    // shares, all four are returned and the last two shares get no row.
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index]->active = index < shares;
    rows.resize(std::min(rows.size(), shares));
    return rows;
}

// A status other than these three leaves the icon's sprite unchanged.
void SplitPopUpHandler::showAnswer(platform::Node& icon, const std::string& splitStatus) const {
    if (splitStatus == "Waiting") icon.setSprite(look.sprite("waiting"));
    if (splitStatus == "Yes") icon.setSprite(look.sprite("yes"));
    if (splitStatus == "No") icon.setSprite(look.sprite("no"));
}

}  // namespace rummy::PoolRummy
