#pragma once

#include "app/model/Board.h"
#include "app/model/RoomInfo.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CustomUIActionSheetViewController;
class PasswordIntoBoard;

namespace platform {
class Button;
class Label;
class RefreshTableHeaderView;
class ScrollView;
} // namespace platform

// The boards of one room as a grid of tiles. A tap on a tile checks the board
// (full, stake above the user's money, locked) and asks to join it; the tap
// counter drops a second tap while a join is under way.
class BoardView : public VuroViewController, public IBoardGridScreen, public platform::ScrollViewDelegate {
public:
    BoardView();
    ~BoardView() override;

    // The board kind of the current game (BoardTiles::kFourSeats ...), set by
    // each game's handler, on the reading thread, when its game becomes current.
    static int32_t type() { return boardKind().load(); }
    static void setType(int32_t kind) { boardKind().store(kind); }
    // Taps pending on the tiles; the money-error reply clears it from the reading thread.
    static int32_t numOfTouchUp() { return touchCount().load(); }
    void setnumOfTouchUp(int count) override { touchCount().store(count); }

    int8_t roomId() const { return m_roomId; }
    void setRoomId(int8_t roomId) { m_roomId = roomId; }
    const RoomInfo& roomInfo() const { return m_roomInfo; }
    void setRoomInfo(RoomInfo room) { m_roomInfo = room; }
    const std::vector<Board>& listBoard() const { return m_listBoard; }
    void setListBoard(std::vector<Board> boards) override;
    // The position in the list of the last tile tapped, kept at full width and
    // checked against the list.
    std::optional<std::size_t> selectedBoardIndex() const { return m_selectedBoardIndex; }
    // The board of the last tile tapped; none when the list no longer holds it.
    std::optional<Board> selectedBoard() const;

    const std::shared_ptr<platform::ScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<platform::RefreshTableHeaderView>& refreshHeaderView() const { return m_refreshHeaderView; }
    const std::shared_ptr<PasswordIntoBoard>& passIntoBoard() const { return m_passIntoBoard; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // The room word of the current game and the room number.
    void setTitle();
    void reloadData() override;
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    bool reloading() const override { return m_reloading; }
    void setReloading(bool reloading) { m_reloading = reloading; }
    void dataSourceDidFinishLoadingNewData() override;

    // Tile actions.
    void doJoinBoard(platform::Control& sender);
    void doTouchDown();
    void doTouchUpOutside();
    // Bottom buttons.
    void doFindAutoBoard();
    void doUpdateRoomList();
    void doTangZel();

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    static const platform::InterfaceTable& boardInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return boardInterfaceTable(); }

private:
    static std::atomic<int32_t>& boardKind();
    static std::atomic<int32_t>& touchCount();

    std::shared_ptr<platform::View> makeTile(std::size_t index, const Board& board);
    void setCaptions();

    int8_t m_roomId = 0;
    RoomInfo m_roomInfo;
    std::vector<Board> m_listBoard;
    std::optional<std::size_t> m_selectedBoardIndex;
    int m_numOfColumn = 4;
    bool m_reloading = false;

    std::shared_ptr<PasswordIntoBoard> m_passIntoBoard;
    std::shared_ptr<CustomUIActionSheetViewController> m_transferMoneyView;
    std::shared_ptr<platform::RefreshTableHeaderView> m_refreshHeaderView;
    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<platform::Button> m_btnRefresh;
    std::shared_ptr<platform::Label> m_lblAutoFind;
    std::shared_ptr<platform::Label> m_lblRefresh;
    std::shared_ptr<platform::Label> m_lblTangZel;
    std::shared_ptr<platform::Label> m_lblDangXuat;
    std::shared_ptr<platform::Label> m_lblNapZel;
};
