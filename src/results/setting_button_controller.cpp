/*
 * Runs the table's slide-in menu and the two panels it leads to, the rules and the table
 * information. The constructor ties the scene's named clicks to the methods, and
 * isclickOnSettingButton alone decides whether the next toggle opens or closes the menu. The help,
 * table information and last deal entries close the menu first. The last two then only send a
 * request, and the information panel shows once GetResponseTableInformation is given the data.
 * Sound and vibration live in the settings store, from which the icons are redrawn.
 */
#include "results/setting_button_controller.h"

#include <fmt/core.h>

#include "table/player_settings.h"
#include "table/texts.h"

namespace rummy {
namespace {

namespace tween = platform::tween;

constexpr float kSlideSeconds = 0.5F;
constexpr int kFullCount = 80;

struct PoolFigures {
    int limit = 0;
    int firstDrop = 0;
    int middleDrop = 0;
};

// A pool type other than 61 or 101 gets the figures of the 201 pool. For 101 the result is a limit
// of 101, a first drop of 20 and a middle drop of 40.
PoolFigures figuresOf(int pooltype) {
    if (pooltype == 61) return {61, 15, 30};
    if (pooltype == 101) return {101, 20, 40};
    return {201, 25, 50};
}

}  // namespace

SettingButtonController::SettingButtonController(platform::Scene& scene, platform::SettingsStore& settings,
                                                 Table& table, Requests& requests, const MenuRules& rules)
    : settings(settings),
      table(table),
      requests(requests),
      rules(rules),
      look(scene.values("menu")),
      settingButtonImg(scene.node("settingButtonImg")),
      settingPanal(scene.node("settingPanal")),
      settingMenuBack(scene.node("settingMenuBack")),
      soundImage(scene.node("soundImage")),
      vibrateImage(scene.node("vibrateImage")),
      lastDealButton(scene.node("lastDealButton")),
      rummyRulesPanal(scene.node("rummyRulesPanal")),
      tableInformationPanal(scene.node("tableInformationPanal")) {
    // A choice that the store does not hold yet starts as on; one made earlier is kept.
    for (const char* key : {kSoundSetting, kVibrationSetting}) {
        if (!settings.get(key)) settings.set(key, kSettingOn);
    }
    // The handlers capture this, so the controller must stay at its address for as long as the
    // scene can call them.
    scene.bind("ClickOnSettingButton", [this] { ClickOnSettingButton(); });
    scene.bind("ClickOnClosedButton", [this] { close(); });
    scene.bind("ClickOnSoundButton", [this] { ClickOnSoundButton(); });
    scene.bind("ClickOnVaibateButton", [this] { ClickOnVaibateButton(); });
    scene.bind("ClickOnHelp", [this] { ClickOnHelp(); });
    scene.bind("ClickOnTableInformation", [this] { ClickOnTableInformation(); });
    scene.bind("ClickOnTableInformationClosedButton", [this] { ClickOnTableInformationClosedButton(); });
    scene.bind("ClickOnLastDeal", [this] { ClickOnLastDeal(); });
}

void SettingButtonController::close() {
    if (!isOpen()) return;
    // The flag turns before the slide starts, so isOpen is false throughout the slide and a second
    // close does nothing.
    isclickOnSettingButton = true;
    // Hiding waits for the end of the slide, or the panel would vanish before it had moved away.
    const auto putAway = [this] {
        settingPanal->hide();
        settingMenuBack->hide();
        settingButtonImg->setSprite(look.sprite("openSettingMenuSprite"));
    };
    tween::move(*settingPanal, look.point("settingOffPos"), kSlideSeconds, {.done = putAway});
}

void SettingButtonController::ClickOnSettingButton() {
    if (isOpen()) {
        close();
    } else {
        open();
    }
}

void SettingButtonController::GetResponseTableInformation(const GetTableInfoRecievedData& information) {
    const auto write = [this](std::string_view label, const std::string& text) {
        tableInformationPanal->find(label)->setText(text);
    };
    const auto& drop = information.drop;
    // A variant that shows the whole id puts # before it; the others show what shortTableId makes
    // of it.
    write("informationTableId",
          rules.showsWholeTableId ? "#" + information.tableId : shortTableId(information.tableId));
    write("gameType", information.gameType);
    write("variant", information.variant);
    write("noOfDeckInGame", std::to_string(information.numberOfDeck));
    write("jokerPerDeck", information.printedJoker);
    write("PrintedValue", std::to_string(information.printedValue));
    write("firstDrop", fmt::format("{}\n{}\n{}", drop.FRIST_DROP, drop.MIDDLE_DROP, drop.LAST_DROP));
    tableInformationPanal->show();
}

void SettingButtonController::ClickOnTableInformationClosedButton() {
    tableInformationPanal->hide();
    rummyRulesPanal->hide();
}

void SettingButtonController::ResetAllGame() {
    close();
    ClickOnTableInformationClosedButton();
}

void SettingButtonController::open() {
    isclickOnSettingButton = false;
    // The icons are set from the store before the panel appears, so it slides in with the current
    // choices.
    showChoices();
    settingButtonImg->setSprite(look.sprite("closedSetingMenuSprite"));
    settingPanal->show();
    settingMenuBack->show();
    tween::move(*settingPanal, look.point("settingOnPos"), kSlideSeconds);
}

void SettingButtonController::ClickOnHelp() {
    close();
    // Written on each opening, as the figures depend on the pool type that the table has at that
    // moment.
    if (rules.quotesPoolFigures) writePoolFigures();
    rummyRulesPanal->show();
}

void SettingButtonController::ClickOnTableInformation() {
    close();
    requests.tableInformation();
}

void SettingButtonController::ClickOnLastDeal() {
    close();
    requests.lastDeal();
}

void SettingButtonController::ClickOnSoundButton() {
    // The store must change first, since the audio reads the setting from there.
    flip(kSoundSetting);
    table.audio.followSoundSetting();
}

void SettingButtonController::ClickOnVaibateButton() {
    flip(kVibrationSetting);
}

void SettingButtonController::flip(const char* key) {
    settings.set(key, isOn(settings, key) ? kSettingOff : kSettingOn);
    showChoices();
}

void SettingButtonController::showChoices() {
    soundImage->setSprite(look.sprite(isOn(settings, kSoundSetting) ? "soundOn" : "soundOff"));
    vibrateImage->setSprite(look.sprite(isOn(settings, kVibrationSetting) ? "vaibrateOn" : "vaibrateOff"));
}

// With pool type 61, the texts give 61 as the limit, 15 and 30 points for the drops and 80 for an
// invalid declaration. The full count is the same for each pool type.
void SettingButtonController::writePoolFigures() {
    const auto write = [this](std::string_view label, const std::string& text) {
        rummyRulesPanal->find(label)->setText(text);
    };
    const auto figures = figuresOf(table.state.pooltype);
    write("eliminated",
          fmt::format("A player is eliminated when his score becomes equal to or greater than {}.",
                      figures.limit));
    write("dropValue",
          fmt::format(
              "Player can drop off from the round if they think they cannot win. If player drop on their "
              "first turn, they lose {}pt. If player drop after their first turn they lose {}pt. If a "
              "player does an invalid declaration he loses {}pt.",
              figures.firstDrop, figures.middleDrop, kFullCount));
    write("firstDropValue", fmt::format("{} Points", figures.firstDrop));
    write("middleDropValue", fmt::format("{} Points", figures.middleDrop));
    write("fullDropValue", fmt::format("{} Points", kFullCount));
}

}  // namespace rummy
