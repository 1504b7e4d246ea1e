#pragma once

#include <string>

#include "protocol/link_context.h"
#include "protocol/records/pool_result_records.h"
#include "protocol/records/table_records.h"

namespace rummy {

// Why a sign-up is being built. Deals and Pool ask for the table that the last server popup named
// (PopupReJoinGame) or for a new one (PopupNewLobbySignup); Points for that of the last rejoin popup
// (Rejoin).
RUMMY_NAMED_ENUM(SignUpReason, Plain, PopupReJoinGame, PopupNewLobbySignup, Rejoin);

/// The table that a standalone run of Points asks for. The lobby picker writes it.
struct TableChoice {
    int maxSeat = 2;
    std::string lobbyId;
    float entryfee = 0;
};

/// Builds the body of a sign-up from the launch configuration. A table that the player goes back to is
/// written into that configuration, so every later sign-up asks for it too.
class SocketEventManager {
public:
    explicit SocketEventManager(const LinkContext& context) : context(context) {}

    /// Builds the body, and keeps it in `signUpJson`.
    const std::string& SendSignUpData(SignUpReason isFrom);

    std::string signUpJson;
    TableChoice tableChoice;
    /// The last tables that SHOW_POP and REJOIN_POPUP offered.
    PoolRummy::SignUpData popupTable;
    RejoinUserData rejoinUserData;

private:
    std::string poolBody(SignUpReason isFrom);
    std::string pointsBody(SignUpReason isFrom);
    std::string hostedPointsBody() const;
    std::string standalonePointsBody() const;
    void adoptPopupTable();
    void PrepareSignUpdata();

    const LinkContext& context;
};

}  // namespace rummy
