#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Button;
class Label;
class TextView;
} // namespace platform

// The user's bets of the round on the number last picked on the lottery grid,
// with a button to bet on it again. It keeps the picked number and the bets of
// the round for the lottery screen and its bet popup.
class MyHistoryLottoView : public CustomUIActionSheetViewController {
public:
    MyHistoryLottoView() : CustomUIActionSheetViewController("MyHistoryLottoView") {}

    const std::map<std::string, std::string>& boughtHistory() const { return m_boughtHistory; }
    void setBoughtHistory(std::map<std::string, std::string> history) { m_boughtHistory = std::move(history); }
    int32_t selectedNumber() const { return m_selectedNumber; }
    void setSelectedNumber(int32_t number) { m_selectedNumber = number; }
    // The lottery screen's showMenuCuoc, which doBuy opens.
    void setShowMenuCuoc(std::function<void()> show) { m_showMenuCuoc = std::move(show); }
    const std::shared_ptr<platform::TextView>& txvHistory() const { return m_txvHistory; }

    // Adds one line for a bet accepted on `number`.
    void addBet(int32_t number, int32_t money);

    void viewWillAppear(bool animated) override;
    void showHistory();
    void doBuy();
    void close() { slideOut(); }

    static const platform::InterfaceTable& myHistoryLottoInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return myHistoryLottoInterfaceTable(); }

private:
    std::map<std::string, std::string> m_boughtHistory;
    int32_t m_selectedNumber = 0;
    std::function<void()> m_showMenuCuoc;
    std::shared_ptr<platform::TextView> m_txvHistory;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::Button> m_btnOK;
};
