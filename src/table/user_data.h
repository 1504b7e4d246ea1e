#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/scene.h"
#include "table/avatar_cache.h"
#include "table/game_state.h"
#include "table/table_rules.h"
#include "table/turn_ring.h"

namespace rummy {

/// Who sits in a seat, in any variant.
struct SeatEntry {
    std::string userId;
    std::string profilePicture;
    /// Empty for an empty seat.
    std::string username;
    int seatIndex = 0;
    int gameScore = 0;
    std::string userStatus;
};

/// What all the seat views of a table share. The seat layout owns it.
struct SeatContext {
    const platform::Scene& scene;
    const GameState& state;
    const SeatRules& rules;
    AvatarCache avatars;
    /// Locks the table when the own turn is about to run out.
    std::function<void()> lockLastSecond;
};

/// One seat on the screen: avatar, name, score, dealer mark, turn ring, status word and boot chips.
class UserData : public platform::Behaviour {
public:
    UserData(const platform::NodeRef& seat, SeatContext& context);

    void SetUserInformation(const SeatEntry& player);
    void SetPlayerResultScore(int gameScore);
    /// Gives the seat the look of the player's own.
    void HideMyPlayerUserName();
    void SetTossCardPosition(int slot);
    const std::string& shownName() const { return playerUserName->label.value().text; }

    void setPLayerTurn(const TurnTime& time);
    void SetPlayerTurnStop();
    void SetDeclairingMode(int time);
    void hideRing() { ring.hide(); }

    /// Shows the word for one of the server's statuses.
    void SetDeclairMassage(const std::string& status);
    /// Shows a word as it is.
    void SetDropView(const std::string& word);
    void SetUserView();

    void SetPlayerDealer() { dealer->show(); }
    void DealerOFF() { dealer->hide(); }
    /// The dimmer over the avatar.
    void ProfileHideON() { blurImage->show(); }
    void ProfileHideOFF() { blurImage->hide(); }
    /// Takes away what a game has left on the seat, but for its status word.
    void MyProfileReset();

    void CollectBootValueFromUSer();
    void ChipsGamObjectInActive();

    /// The server's seat index, once a player or an empty seat is shown here.
    std::optional<int> playerSeatIndex;
    const platform::NodeRef winnerAnimation;
    const platform::NodeRef dealer;

private:
    void onDestroyed() override;
    void showName(const std::string& name);
    void showAvatar(const std::string& url);
    void showScore(std::string_view caption, int score);
    platform::Routine flyChips();

    SeatContext& context;
    platform::SpriteRef defaultSprite;
    platform::NodeRef namePlate;
    platform::NodeRef userNameObject;
    platform::NodeRef userNameDefaultObject;
    platform::NodeRef playerUserName;
    platform::NodeRef userScore;
    platform::NodeRef playerProfilePic;
    platform::NodeRef blurImage;
    platform::NodeRef userDropView;
    platform::NodeRef userDropViewText;
    platform::NodeRef chipsToCut;
    platform::NodeRef tossCard;
    /// The pot, or the whole scene for chips that fly to its middle.
    platform::NodeRef chipsCollect;

    TurnRing ring;
    std::unique_ptr<platform::HttpRequest> avatarDownload;
    platform::Timers timers;
};

using SeatRef = platform::Ref<UserData>;

}  // namespace rummy
