#pragma once

#include "protocol/link_rules.h"
#include "table/lobby_picker.h"

/// What each variant's link and standalone lobby are made with.
namespace rummy {

const LinkRules& linkRules(Dialect dialect);

namespace PoolRummy {

extern const LobbyRules kDealsLobbyRules;
extern const LobbyRules kPoolLobbyRules;

}  // namespace PoolRummy

}  // namespace rummy
