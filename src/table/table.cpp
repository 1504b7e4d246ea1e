/*
 * Wires the parts of one table to a shared scene and game state, then fits the canvas to the
 * screen. The seats get a callback that captures this table; it closes both input gates and hides
 * the discard and finish buttons, so a running turn ring can end input without knowing those
 * parts.
 */
#include "table/table.h"

#include "table/canvas_setting.h"

namespace rummy {

Table::Table(platform::Scene& scene, const platform::Services& services, const TableRules& rules)
    : header(scene),
      confirmations(scene),
      gates(scene, state),
      actionBar(scene, state, rules.deck),
      cards(scene),
      view(scene, cards, rules.deck),
      seats(scene, state, rules.seat, services.http, [this] { lockLastSecond(); }),
      audio(scene, services, rules.dealSoundRestarts) {
    CanvasSetting::SetMatchRatio(scene, rules.fitsWidthBelow);
    if (rules.logsScreenShape) CanvasSetting::logScreenShape(scene);
    state.cardScale = CanvasSetting::TableCardSize(scene);
}

void Table::lockLastSecond() {
    gates.closeTable();
    gates.closeHand();
    actionBar.descardButton->hide();
    actionBar.finishButton->hide();
}

}  // namespace rummy
