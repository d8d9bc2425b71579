#pragma once

#include "app/ui/CustomUIActionSheetViewController2.h"
#include "app/ui/LottoPanel.h"

// The compact lottery panel that every full screen carries. For now it only
// keeps what the lottery replies bring: its tables come with the lottery work.
class LottoSubView : public CustomUIActionSheetViewController2, public LottoPanel {
public:
    LottoSubView() : CustomUIActionSheetViewController2("LottoSubView") {}

    void reloadDataLottoHistory(std::vector<LottoResult> results) override { m_history = std::move(results); }
    void reloadDataMyHistory(std::vector<MyLotto> tickets) override { m_tickets = std::move(tickets); }
    void showRemainTimer(int32_t seconds) override { m_remainSeconds = seconds; }

    const std::vector<LottoResult>& history() const { return m_history; }
    const std::vector<MyLotto>& tickets() const { return m_tickets; }
    int32_t remainSeconds() const { return m_remainSeconds; }

private:
    std::vector<LottoResult> m_history;
    std::vector<MyLotto> m_tickets;
    int32_t m_remainSeconds = 0;
};
