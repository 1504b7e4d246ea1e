/*
 * Draws one seat of the table and keeps no game rules of its own: what differs between variants
 * comes from the shared context's rules. Player data sets name, score, seat index and avatar, and
 * the turn calls drive the ring together with the dimmer over the avatar. The boot chips fly in a
 * timed routine that ends by putting them away, and that same put-away can cut a flight short. The
 * avatar download, the ring and the chips routine outlive the calls that start them, so newer
 * data, a reset or the seat's destruction has to end them.
 */
#include "table/user_data.h"

#include <array>

#include "platform/guarded.h"
#include "platform/log.h"
#include "protocol/log_line.h"
#include "table/texts.h"

namespace rummy {
namespace {

namespace log = platform::log;
namespace tween = platform::tween;
using platform::Vec2;
using platform::Wait;

constexpr std::size_t kNameLength = 7;
constexpr int kDeclareRingSeconds = 30;
constexpr float kDeclareGrowSeconds = 0.5F;
constexpr float kChipsFlight = 1.5F;
constexpr float kChipsSwell = 0.1F;
constexpr double kChipsRestInPot = 1;
constexpr double kChipsTowardWinner = 0.5;
// The offset of the toss card by slot, where slot 0 is the player's own seat. SetTossCardPosition
// reads it with at(), so a slot outside 0 to 5 throws instead of reading past the end.
constexpr std::array<Vec2, 6> kTossCardSlots{
    {{0, 200}, {44, -175}, {0, -175}, {0, -175}, {0, -175}, {-44, -175}}};

}  // namespace

UserData::UserData(const platform::NodeRef& seat, SeatContext& context)
    : Behaviour(seat),
      winnerAnimation(seat->find("winnerAnimation")),
      dealer(seat->find("dealer")),
      context(context),
      defaultSprite(context.scene.values("seat").sprite("defaultSprite")),
      namePlate(seat->find("namePlate")),
      userNameObject(seat->find("userNameObject")),
      userNameDefaultObject(seat->find("userNameDefaultObject")),
      playerUserName(seat->find("playerUserName")),
      userScore(context.rules.showsScore ? seat->find("userScore") : platform::NodeRef()),
      playerProfilePic(seat->find("playerProfilePic")),
      blurImage(seat->find("blurImage")),
      userDropView(seat->find("userDropView")),
      userDropViewText(seat->find("userDropViewText")),
      chipsToCut(seat->find("chipsToCut")),
      tossCard(seat->find("tossCard")),
      chipsCollect(context.rules.chipsFlyToPot ? context.scene.node("chipsCollectObject")
                                               : context.scene.root()),
      ring(context.scene, *seat,
           [&context] {
               // The ring reports the last second of whichever seat's turn it shows, so the lock
               // needs this check or an opponent's turn would lock the table too.
               if (context.state.isMe(context.state.userTurnId)) context.lockLastSecond();
           }),
      timers(context.scene.scheduler()) {
    showName("");
}

void UserData::SetUserInformation(const SeatEntry& player) {
    log::info(" {} || SetUserInformation || SetUserName And UserProfile", context.rules.log.name);
    // A player who has left or lost keeps the name objects as they are, though the name text,
    // score and avatar below are still filled in.
    if (!isOneOf(player.userStatus, "LEFT", "LOST")) showName(player.username);
    playerUserName->setText(shorten(player.username, kNameLength));
    logLine(context.rules.log.score, player.gameScore);
    showScore("SCORE : ", player.gameScore);
    playerSeatIndex = player.seatIndex;
    // The avatar comes last and under a guard, when name, score and seat index are already in
    // place.
    platform::guardedAs(context.rules.log.fillFailed, [&] { showAvatar(player.profilePicture); });
}

void UserData::SetPlayerResultScore(int gameScore) {
    showScore("SCORE - ", gameScore);
}

void UserData::HideMyPlayerUserName() {
    namePlate->hide();
    chipsToCut->position = {context.rules.ownChipsOffset, 0};
}

void UserData::SetTossCardPosition(int slot) {
    tossCard->position = kTossCardSlots.at(slot);
    if (slot == 0) HideMyPlayerUserName();
}

void UserData::setPLayerTurn(const TurnTime& time) {
    log::info(" {} || setPLayerTurn || User turn Setup{} _isSecondaryTimer{}", context.rules.log.name,
              time.turnTimer, log::flag(time.isSecondaryTimer));
    logLine(context.rules.log.ringTotal, time.totalTurnTime);
    ProfileHideON();
    ring.start(time);
}

void UserData::SetPlayerTurnStop() {
    ProfileHideOFF();
    ring.stop();
}

// Runs the turn ring for the declaring phase, with `time` as the seconds left. With a fixed length
// and a time of 12, the ring starts at 12 of 30 seconds. Both extra-time flags stay false, so the
// ring treats this as a turn that nothing follows.
void UserData::SetDeclairingMode(int time) {
    const auto& rules = context.rules;
    log::info(" {} || SetDeclairingMode || Declaring Mode Set  {}", rules.log.name, time);
    // The seat index is empty until a player is shown here, and an empty one matches no number.
    // The growth lasts until MyProfileReset puts the scale back to 1.
    if (playerSeatIndex == context.state.playerUniqueNo) {
        tween::scale(*node, rules.declaringScale, kDeclareGrowSeconds);
    }
    if (rules.declaringHidesStatus) userDropView->hide();
    setPLayerTurn({rules.declaresOnTurnTime ? context.state.totalUserTurnTime : kDeclareRingSeconds, time});
}

// Turns a server status into the variant's word for it. A status that the rules do not list is
// shown unchanged, and then never empties the seat, even if it reads "LEFT".
void UserData::SetDeclairMassage(const std::string& status) {
    const auto known = context.rules.statusWords.find(status);
    const bool isKnown = known != context.rules.statusWords.end();
    const std::string word(isKnown ? known->second : status);
    logLine(context.rules.log.status, status, word);

    ring.hide();
    if (isKnown && word == "LEFT") {
        playerUserName->setText("");
        // Dropped before the default picture is set, or a download still under way could put the
        // old player's face back on the seat.
        avatarDownload.reset();
        playerProfilePic->setSprite(defaultSprite);
    }
    SetDropView(word);
}

void UserData::SetDropView(const std::string& word) {
    userDropViewText->setText(word);
    // An empty seat has no status, and gets no empty panel.
    userDropView->active = !word.empty();
}

void UserData::SetUserView() {
    logLine(context.rules.log.normalView);
    userDropView->hide();
    winnerAnimation->hide();
    if (context.rules.normalViewClearsDimmer) ProfileHideOFF();
}

void UserData::MyProfileReset() {
    node->setScale(1);
    DealerOFF();
    ProfileHideOFF();
    ChipsGamObjectInActive();
}

void UserData::CollectBootValueFromUSer() {
    log::info(" {} || CollectBootValueFromUSer", context.rules.log.name);
    // The routine runs under the name of the method that ends it, so a new collection first stops
    // a flight still under way and only one routine moves the chips.
    timers.stop("ChipsGamObjectInActive");
    timers.start("ChipsGamObjectInActive", flyChips());
}

void UserData::ChipsGamObjectInActive() {
    // The tweens stop first, or a move in progress would go on shifting the chips after the
    // position is reset.
    tween::stop(*chipsToCut);
    chipsToCut->hide();
    chipsToCut->position = {};
    chipsToCut->setScale(1);
    logLine(context.rules.log.chipsPutAway, node->name, chipsToCut->name, chipsToCut->position.x,
            chipsToCut->position.y);
    // flyChips calls this method as its last act, so the stop may concern the very routine that is
    // running. It therefore comes after all other work.
    timers.stop("ChipsGamObjectInActive");
}

// Ends whatever could still call back into this seat: the chips routine, the ring's ticks and the
// download, whose callback holds `this`.
void UserData::onDestroyed() {
    timers.stopAll();
    ring.abandon();
    avatarDownload.reset();
}

void UserData::showName(const std::string& name) {
    userNameObject->active = !name.empty();
    userNameDefaultObject->active = name.empty() && context.rules.showsNamePlaceholder;
}

void UserData::showAvatar(const std::string& url) {
    // A seat has one download at a time. Dropping the earlier one keeps a slow picture from
    // replacing that of a newer player. While a new one loads, the seat goes on showing the
    // picture it had.
    avatarDownload.reset();
    if (url.empty()) {
        const auto& lines = context.rules.log;
        log::write(lines.noAvatarLevel, fmt::format("{} ||GetTexture||  URL NOT FOUND   ", lines.name));
        playerProfilePic->setSprite(defaultSprite);
    } else if (auto picture = context.avatars.find(url)) {
        playerProfilePic->setSprite(std::move(picture));
    } else {
        avatarDownload = context.avatars.GetTexture(url, [this](platform::SpriteRef downloaded) {
            logLine(context.rules.log.avatarShown);
            playerProfilePic->setSprite(std::move(downloaded));
        });
    }
}

void UserData::showScore(std::string_view caption, int score) {
    // The score node is looked up only in variants that show a score, and is null in the others.
    if (userScore) userScore->setText(fmt::format("<color=#F5D393>{}</color>{}", caption, score));
}

// Chips fly for 1.5 seconds and swell for 0.1. Without a winner they rest for 1 second and are put
// away after 2.6 in all.
platform::Routine UserData::flyChips() {
    if (!context.rules.chipsFlyToPot) chipsToCut->position = {};
    chipsToCut->show();
    tween::move(*chipsToCut, chipsToCut->positionAt(chipsCollect->worldPosition()), kChipsFlight);
    co_await Wait{kChipsFlight};

    tween::scale(*chipsToCut, context.rules.chipsSwell, kChipsSwell);
    co_await Wait{kChipsSwell};

    // Read only now, 1.6 seconds after the start, so a win that comes in during the flight still
    // counts. The copy keeps the move and the wait below in agreement.
    const bool goesToWinner = context.state.win;
    if (goesToWinner) {
        tween::move(*chipsToCut, chipsToCut->positionAt(context.state.winningPlayerPosition), kChipsFlight);
    }
    // The flight to the winner is set for 1.5 seconds but the chips vanish after 0.5, a third of
    // its time, which makes 2.1 seconds in all.
    co_await Wait{goesToWinner ? kChipsTowardWinner : kChipsRestInPot};
    ChipsGamObjectInActive();
}

}  // namespace rummy
