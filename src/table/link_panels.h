#pragma once

#include <vector>

#include "platform/scene/scene.h"
#include "protocol/link.h"

namespace rummy {

/// The link's settings, from the scene's values.
LinkSettings readLinkSettings(const platform::Scene& scene, bool gameRunOnSDK);

/// Shows the link's state on the scene's loader, panels, popups and network icon.
class LinkPanels final : public LinkDisplay {
public:
    LinkPanels(platform::Scene& scene, const LinkRules& rules);

    /// Gives the panels' buttons to the link, which is made after its display.
    void bindButtons(Link& link);

    void loaderON() override;
    void loaderOFF() override;
    void ConnectingMsg() override;
    void slowIntPopupON() override;

    void socketErrorPupUpOn(std::string_view msg) override;
    void socketErrorPupUpOff() override;
    bool isErrorPopupOpen() const override;

    void internetGonePanalON() override;
    void internetGonePanalOFF() override;
    void NetworkIconeImg(NetworkIcon icon) override;

    void isRejoinPopUpOn() override;
    void isRejoinPopUpOff() override;
    void RejoinButtonActive(bool isTrue) override;

    void dashBordPanalON() override;
    void dashBordPanalOFF() override;
    bool isDashboardShown() const override;

private:
    platform::Routine animateDots();
    void connectingTextOFF();
    void slowIntPopupOFF();

    platform::Scene& scene;
    const LinkRules& rules;
    platform::Timers timers;

    platform::NodeRef loader;
    platform::NodeRef loaderText;
    platform::NodeRef slowIntPopup;
    platform::NodeRef socketErrorPupUp;
    platform::NodeRef socketErrorText;
    platform::NodeRef internetGonePanal;
    platform::NodeRef networkIcone;
    platform::NodeRef isRejoinPopUp;
    platform::NodeRef rejoinButton;
    platform::NodeRef newGameButton;
    platform::NodeRef dashBordPanal;
    platform::NodeRef playNowButton;
    /// In the order of `NetworkIcon`.
    std::vector<platform::SpriteRef> networkSprites;
};

}  // namespace rummy
