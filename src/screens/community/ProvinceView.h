#pragma once

#include "app/model/Province.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Label;
class TableView;
} // namespace platform

// The province picker of the profile: one row per province; choosing one hands
// it to the profile's fields panel and slides the picker out.
class ProvinceView : public CustomUIActionSheetViewController,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate {
public:
    ProvinceView() : CustomUIActionSheetViewController("ProvinceView") {}

    const std::vector<Province>& listProvinces() const { return m_listProvinces; }
    void setListProvinces(std::vector<Province> provinces) { m_listProvinces = std::move(provinces); }
    const std::shared_ptr<platform::TableView>& tableView() const { return m_tableView; }
    // Who takes the chosen province (the fields panel shown at the time).
    void setOnChoose(std::function<void(const Province&)> chosen) { m_onChoose = std::move(chosen); }

    void viewDidLoad() override;

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& provinceViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return provinceViewInterfaceTable(); }

    static constexpr double kRowHeight = 25;

private:
    std::shared_ptr<platform::TableView> m_tableView;
    std::vector<Province> m_listProvinces;
    std::function<void(const Province&)> m_onChoose;
};
