#pragma once

#include "platform/device/settings_store.h"
#include "platform/scene/scene.h"
#include "protocol/records/table_records.h"
#include "protocol/requests.h"
#include "results/result_rules.h"
#include "table/table.h"

namespace rummy {

/// The menu that slides in from the settings button, with the rules and the table information that it leads
/// to. It writes the player's sound and vibration choices to the settings store.
class SettingButtonController {
public:
    SettingButtonController(platform::Scene& scene, platform::SettingsStore& settings, Table& table,
                            Requests& requests, const MenuRules& rules);

    /// False from the moment the menu begins to close.
    bool isOpen() const { return !isclickOnSettingButton; }
    /// Changes nothing on a menu that is closed or closing.
    void close();
    void ClickOnSettingButton();
    void allowLastDeal(bool allowed) { lastDealButton->setInteractable(allowed); }

    void GetResponseTableInformation(const GetTableInfoRecievedData& information);
    /// Hides the table information and the rules.
    void ClickOnTableInformationClosedButton();
    /// Closes the menu and both panels.
    void ResetAllGame();

private:
    void open();
    void ClickOnHelp();
    void ClickOnTableInformation();
    void ClickOnLastDeal();
    void ClickOnSoundButton();
    void ClickOnVaibateButton();
    void flip(const char* key);
    void showChoices();
    void writePoolFigures();

    platform::SettingsStore& settings;
    Table& table;
    Requests& requests;
    const MenuRules& rules;
    platform::Values look;

    /// The next toggle opens the menu.
    bool isclickOnSettingButton = true;
    platform::NodeRef settingButtonImg;
    platform::NodeRef settingPanal;
    platform::NodeRef settingMenuBack;
    platform::NodeRef soundImage;
    platform::NodeRef vibrateImage;
    platform::NodeRef lastDealButton;
    platform::NodeRef rummyRulesPanal;
    platform::NodeRef tableInformationPanal;
};

}  // namespace rummy
