#pragma once

#include "app/model/Board.h"
#include "app/model/RoomInfo.h"
#include "lobby/IBoardGridScreen.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "screens/lobby/LobbyListScreen.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PasswordIntoBoard;

namespace platform {
class ScrollView;
} // namespace platform

// The boards of one room as a grid of tiles. A tap on a tile checks the board
// (full, stake above the user's money, locked) and asks to join it; the tap
// counter drops a second tap while a join is under way.
class BoardView : public LobbyListScreen, public IBoardGridScreen, public platform::ScrollViewDelegate {
public:
    BoardView();
    ~BoardView() override;

    // The board kind of the current game (kFourSeats ...), set by each game's
    // handler when its game becomes current.
    using IBoardGridScreen::setType;
    using IBoardGridScreen::type;
    // Taps pending on the tiles; the money-error reply clears it from the reading thread.
    static int32_t numOfTouchUp() { return touchCount().load(); }
    void setnumOfTouchUp(int count) override { touchCount().store(count); }

    int8_t roomId() const { return m_roomId; }
    void setRoomId(int8_t roomId) override { m_roomId = roomId; }
    const RoomInfo& roomInfo() const override { return m_roomInfo; }
    void setRoomInfo(RoomInfo room) { m_roomInfo = room; }
    const std::vector<Board>& listBoard() const { return m_listBoard; }
    void setListBoard(std::vector<Board> boards) override;
    // The position in the list of the last tile tapped, kept at full width and
    // checked against the list.
    std::optional<std::size_t> selectedBoardIndex() const { return m_selectedBoardIndex; }
    // The board of the last tile tapped; none when the list no longer holds it.
    std::optional<Board> selectedBoard() const;

    const std::shared_ptr<platform::ScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<PasswordIntoBoard>& passIntoBoard() const { return m_passIntoBoard; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // The room word of the current game and the room number.
    void setTitle();
    void reloadData() override;
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    bool reloading() const override { return isReloading(); }
    void dataSourceDidFinishLoadingNewData() override { finishRefresh(); }

    // Tile actions.
    void doJoinBoard(platform::Control& sender);
    void doTouchDown();
    void doTouchUpOutside();

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

    static const platform::InterfaceTable& boardInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return boardInterfaceTable(); }

protected:
    platform::ScrollView* listScrollView() const override { return m_scrollView.get(); }
    void requestList() override;

private:
    static std::atomic<int32_t>& touchCount();

    std::shared_ptr<platform::View> makeTile(std::size_t index, const Board& board);

    int8_t m_roomId = 0;
    RoomInfo m_roomInfo;
    std::vector<Board> m_listBoard;
    std::optional<std::size_t> m_selectedBoardIndex;
    int m_numOfColumn = 4;

    std::shared_ptr<PasswordIntoBoard> m_passIntoBoard;
    std::shared_ptr<platform::ScrollView> m_scrollView;
};
