#pragma once

#include "games/tienlen/ui/TienLenView.h"

// The table of northern Tiến lên (game 12): the southern table from the same
// layout, with the northern rules and service, bubbles that cards may cover,
// the first-match flag cleared at the start, the user's own ready flag kept in
// step, and no skip sent when the user's time runs out.
class TienLenMBView : public TienLenView {
public:
    TienLenMBView();

protected:
    void sortIds(std::span<uint8_t> ids) const override;
    int8_t typeOf(std::span<const uint8_t> sortedIds) const override;
    bool mayPlay(std::span<const uint8_t> selection, int8_t selectionType, std::span<const uint8_t> table,
        int8_t tableType) const override;
    void autoSelect(std::span<const uint8_t> table, TienLenPlayer& player) const override;
    bool keepsBubblesOverCards() const override { return false; }
    bool clearsFirstMatchAtStart() const override { return true; }
    bool readyReplySetsMyInfo() const override { return true; }
    bool skipsWhenTimeRunsOut() const override { return false; }
};
