/*
 * Declares the top-up screen as one object with several faces. The lobby pushes the list, the
 * guide text and the receipt in through IMoneyScreen, the dialogs read the chosen entry and the
 * receipt back through MoneyDialogs, and the table pulls its rows through the data source and
 * delegate. The private members are the state these faces share, so a value set through one is
 * seen through the others.
 */
#pragma once

#include "app/MoneyDialogs.h"
#include "app/model/ChargeMoneyInfo.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IMoneyScreen.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class napGate;
class TopupGuide;
class TransferMoneyView;

namespace platform {
class Label;
struct Notification;
class TableView;
} // namespace platform

// The top-up screen: the top-up methods the server offers (and the store's packs),
// each started by a tap, with the money-transfer and guide popups.
class MoneyView : public VuroViewController,
                  public IMoneyScreen,
                  public MoneyDialogs,
                  public platform::TableViewDataSource,
                  public platform::TableViewDelegate {
public:
    ShellTraits shellTraits() const override { return {.balance = true}; }
    MoneyView();
    ~MoneyView() override;

    const std::vector<ChargeMoneyInfo>& listMoney() const { return m_listMoney; }
    const std::shared_ptr<platform::TableView>& tableView() const { return m_tableView; }
    const std::shared_ptr<napGate>& gateView() const { return m_gateView; }
    const std::shared_ptr<TransferMoneyView>& transferMoney() const { return m_transferMoney; }
    const std::shared_ptr<TopupGuide>& topupGuidel() const { return m_topupGuidel; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // IMoneyScreen
    void showInfoEvent(const std::string& info) override;
    // Replaces the list without touching the table: reloadTableView has to follow before the new
    // rows show.
    void setListMoney(std::vector<ChargeMoneyInfo> list) override { m_listMoney = std::move(list); }
    void reloadTableView() override;
    // Both the base class and IMoneyScreen offer this call. The override joins them, and the
    // qualified name keeps it from calling itself.
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    void setReceiptStringFromServer(std::string receipt) override { m_receiptStringFromServer = std::move(receipt); }

    // MoneyDialogs
    std::optional<ChargeMoneyInfo> selectedMoneyInfo() override { return m_selectedMoneyInfo; }
    std::string receiptStringFromServer() override { return m_receiptStringFromServer; }
    void showLoadingScreen() override { VuroViewController::showLoadingScreen(); }
    void completeRechargeWithApp() override;

    // Actions of the layout file.
    void doExit();
    void doTangZel();
    void doHuongDan();

    int tableViewNumberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& moneyInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return moneyInterfaceTable(); }

private:
    void startTopUp(const ChargeMoneyInfo& entry);
    void productPurchased(const platform::Notification& notification);
    void productPurchaseFailed(const platform::Notification& notification);
    void showPopup(platform::ViewController& popup);

    std::vector<ChargeMoneyInfo> m_listMoney;
    // The entry tapped last. It is not cleared after a purchase, so it holds until the next tap.
    std::optional<ChargeMoneyInfo> m_selectedMoneyInfo;
    // The receipt completeRechargeWithApp removes from the pending ones; empty until
    // setReceiptStringFromServer is called.
    std::string m_receiptStringFromServer;
    // The purchase notifications are observed once for the screen's whole life,
    // so one purchase sends its receipt once however often the screen reappears.
    bool m_observing = false;
    std::shared_ptr<platform::TableView> m_tableView;
    // The popups are made in viewDidLoad and are null before it, so their users test them first.
    std::shared_ptr<napGate> m_gateView;
    std::shared_ptr<TransferMoneyView> m_transferMoney;
    std::shared_ptr<TopupGuide> m_topupGuidel;
    std::shared_ptr<platform::Label> m_lblTangZel, m_lblHuongDan, m_lblDangXuat;
};
