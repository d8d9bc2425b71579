/*
 * Holds the data behind the room table and the calls through which a new list is delivered. The
 * list comes in three parts: all rooms, the rooms grouped by level, and the order of the levels;
 * the table is built from the last two. The setters redraw nothing, so reloadRoomTable() has to
 * follow them.
 */
#pragma once

#include "app/model/RoomInfo.h"
#include "lobby/IRoomListScreen.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "screens/lobby/LobbyListScreen.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class TableView;
} // namespace platform

// The rooms of the current game, one section per level with a fill meter on
// each row. Choosing a room opens its board grid.
class RoomView : public LobbyListScreen,
                 public IRoomListScreen,
                 public platform::TableViewDataSource,
                 public platform::TableViewDelegate {
public:
    RoomView();
    ~RoomView() override;

    const std::vector<RoomInfo>& roomList() const { return m_roomList; }
    // Rows are not drawn from this list, so changing it alone alters nothing in the table.
    void setRoomList(std::vector<RoomInfo> rooms) override { m_roomList = std::move(rooms); }
    void setNames(std::map<int, std::vector<RoomInfo>> groups) override { m_names = std::move(groups); }
    const std::vector<int>& keys() const { return m_keys; }
    // Each entry makes one section, in this order; a level listed twice would show its rooms
    // twice.
    void setKeys(std::vector<int> levels) override { m_keys = std::move(levels); }
    const std::shared_ptr<platform::TableView>& tableView() const { return m_tableView; }
    // The room of a row; none outside the lists.
    std::optional<RoomInfo> roomAt(int section, int row) const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void reloadRoomTable() override;
    // The class name in front is needed: without it the function would call itself without end.
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    bool reloading() const override { return isReloading(); }
    void dataSourceDidFinishLoadingNewData() override { finishRefresh(); }

    int numberOfSectionsInTableView(platform::TableView&) override;
    int tableViewNumberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    // The phone's 40-point rows and 20-point headings, in proportion on the tablet.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView&, int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    static const platform::InterfaceTable& roomInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return roomInterfaceTable(); }

protected:
    platform::ScrollView* listScrollView() const override;
    void requestList() override;

private:
    // Null for a section outside the keys or a level without a group. The pointer leads into
    // m_names and must not be kept past the next setNames().
    const std::vector<RoomInfo>* roomsOfSection(int section) const;

    std::vector<RoomInfo> m_roomList;
    // Keyed by level. The map's own sorting does not decide the order on screen; m_keys does.
    std::map<int, std::vector<RoomInfo>> m_names;
    std::vector<int> m_keys;
    // Filled through the outlet; the code checks it for null before use.
    std::shared_ptr<platform::TableView> m_tableView;
};
