/*
 * Declares the receipts table together with the ProfileReceiptsPanel calls through which a resent
 * receipt's reply is handled. The list shown is a snapshot of the store, taken at load and again
 * after an acceptance, so changes made elsewhere in between do not appear.
 */
#pragma once

#include "app/ProfileReceiptsPanel.h"
#include "app/model/TransactionMoneyInfo.h"
#include "app/ui/VuroViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ProgressHud;
class TableView;
} // namespace platform

// The signed-in user's pending purchase receipts, in the profile; a tap sends
// that receipt to the server again.
class TransactionView : public VuroViewController,
                        public ProfileReceiptsPanel,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate {
public:
    TransactionView() : VuroViewController("TransactionView") {}


    const std::vector<TransactionMoneyInfo>& transactionList() const { return m_transactionList; }
    // Empty until the first valid tap. It is not cleared once the receipt has been accepted.
    const std::optional<TransactionMoneyInfo>& selectedTransactionMoneyInfo() const override
    {
        return m_selectedTransactionMoneyInfo;
    }
    const std::string& receiptStringFromServer() const override { return m_receiptStringFromServer; }
    // To be called before completeRechargeWithApp, which removes the receipt matching this string.
    void setReceiptStringFromServer(std::string receipt) override { m_receiptStringFromServer = std::move(receipt); }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }
    const std::shared_ptr<platform::ProgressHud>& hud() const { return m_hud; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Hides the overlay of a resent receipt once its reply has come.
    void hideProgress() override;
    // Uses the loading screen, not the overlay a tap puts up: completeRechargeWithApp hides this
    // one, hideProgress the other.
    void showReceiptProgress() override { showLoadingScreen(); }
    // OK on the acceptance of a resent receipt: it leaves the pending receipts.
    void completeRechargeWithApp() override;
    void buyButtonTapped() {}

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView&, int) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    // In points, the same on phone and tablet.
    static constexpr double kRowHeight = 40;
    static constexpr double kHeaderHeight = 30;

    static const platform::InterfaceTable& transactionInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return transactionInterfaceTable(); }

private:
    // Loads the user's entries from the store and redraws the table. Whatever changes the store
    // from here should call it afterwards.
    void readList();

    // The table's row numbers index this vector directly, so it must not change without a reload.
    std::vector<TransactionMoneyInfo> m_transactionList;
    std::optional<TransactionMoneyInfo> m_selectedTransactionMoneyInfo;
    std::string m_receiptStringFromServer;
    std::shared_ptr<platform::TableView> m_myTableView;
    // The overlay of the latest tap; the pointer stays set after the overlay is hidden.
    std::shared_ptr<platform::ProgressHud> m_hud;
};
