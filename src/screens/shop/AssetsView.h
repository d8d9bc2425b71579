#pragma once

#include "app/model/Asset.h"
#include "app/ui/VuroViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TableView;
}

// The profile's belongings menu: my avatars, my items, my event items. A row
// slides in the profile's list panel and asks the server for that list.
class AssetsView : public VuroViewController, public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    AssetsView() : VuroViewController("AssetsView") {}


    const std::vector<std::string>& myAssets() const { return m_myAssets; }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }

    void viewDidLoad() override;
    // The profile may hand over its assets; the menu lists the three kinds
    // whatever they hold, so the list is only kept.
    void updateViewWithAssets(std::vector<Asset> assets) { m_assets = std::move(assets); }

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& assetsInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return assetsInterfaceTable(); }

    static constexpr double kRowHeight = 50;

private:

    std::vector<std::string> m_myAssets;
    std::vector<Asset> m_assets;
    int32_t m_rowIndex = 0;
    std::shared_ptr<platform::TableView> m_myTableView;
};
