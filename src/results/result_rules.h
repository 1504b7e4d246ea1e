#pragma once

#include <cstddef>
#include <string_view>

/// What sets one variant's boards, popups and menu apart from another's.
namespace rummy {

struct MenuRules {
    /// The table information gives the whole table id, not only its end.
    bool showsWholeTableId = false;
    /// The rules panel quotes the figures of the pool being played.
    bool quotesPoolFigures = false;
};

namespace PoolRummy {

struct BoardRules {
    /// How the board signs its log lines.
    std::string_view logName;
    /// Stands between the countdown's first words and its number.
    std::string_view beforeNumber;
    /// Whether the server may offer a leave button on a result. Either way a result with no countdown lets
    /// the player ask to leave, unless the server has offered it.
    bool serverOffersLeave = false;
    bool knowsDraw = false;
    /// A declared hand's total takes the colour of a loss.
    bool declaredIsLoss = false;
};

struct SplitRules {
    std::size_t offerNameLength = 0;
    /// The last number that the popups' countdown shows.
    int countsDownTo = 0;
};

struct ResultRules {
    MenuRules menu;
    BoardRules board;
    SplitRules split;
    bool resetClosesClientToast = false;
};

}  // namespace PoolRummy

}  // namespace rummy
