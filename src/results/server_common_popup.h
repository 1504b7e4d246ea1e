#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "protocol/records/pool_result_records.h"

namespace rummy::PoolRummy {

/// The popup whose title, message and buttons the server chooses.
class ServerCommonPopup {
public:
    /// What a button can do, by the name that the server calls it.
    using Actions = std::map<std::string, std::function<void()>>;

    ServerCommonPopup(const platform::Scene& scene, Actions actions);

    void OpenServer_CommanPopup(const ServerPopupDataResponseData& popupData);
    void HideServer_CommonPopup();

private:
    bool canBeFilled(const ServerPopupDataResponseData& popupData) const;
    void fillButton(std::size_t index, const ServerPopupDataResponseData& popupData);
    void SetButtonSprite(platform::Node& button, const std::string& buttonSpriteColor) const;
    void PopupButtonClick(const std::string& method);

    Actions actions;
    platform::Values look;
    platform::NodeRef serverCommonPopup;
    platform::NodeRef serverCommonPopupContent;
    platform::NodeRef commanPopUpTitleText;
    platform::NodeRef commanPopUpMsgText;
    std::vector<platform::NodeRef> serverCommonPopupButtons;
    platform::Timers timers;
};

}  // namespace rummy::PoolRummy
