/*
 * Answers the shared table's questions about sorting, type, legality and automatic selection with
 * the northern rules in CardMBUtils. The table view keeps control of the play.
 */
#include "games/tienlenMB/ui/TienLenMBView.h"

#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlenMB/rules/CardMBUtils.h"

TienLenMBView::TienLenMBView() : TienLenView("TienLenView") { }

void TienLenMBView::sortIds(std::span<uint8_t> ids) const { games::CardMBUtils::sort(ids); }

int8_t TienLenMBView::typeOf(std::span<const uint8_t> sortedIds) const
{
    // The ids must already be ascending; getType does not sort them, whereas available sorts its
    // own copies.
    return games::CardMBUtils::getType(sortedIds);
}

bool TienLenMBView::mayPlay(std::span<const uint8_t> selection, int8_t selectionType, std::span<const uint8_t> table,
    int8_t tableType) const
{
    return games::CardMBUtils::available(selection, selectionType, table, tableType);
}

void TienLenMBView::autoSelect(std::span<const uint8_t> table, TienLenPlayer& player) const
{
    games::CardMBUtils::autoSelect(table, player);
}
