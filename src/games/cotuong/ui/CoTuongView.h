#pragma once

#include "games/common/ui/TwoPlayerTableScreen.h"
#include "games/cotuong/ui/CoTuongIntents.h"

#include <memory>
#include <string>
#include <utility>

class CCBoard;

// The Cờ tướng table: the two-player table with the xiangqi board under every
// other view. The board is turned for the player who moves second, whose taps
// and reported moves are turned on the way to and from the wire.
class CoTuongView : public TwoPlayerTableScreen {
public:
    // The in-game stake's title on the tablet, the tablet's least reading size.
    static constexpr double kTabletPlayingStakeSize = 12;

    CoTuongView();
    ~CoTuongView() override;

    ShellTraits shellTraits() const override;

    void viewDidLoad() override;

    const std::shared_ptr<CCBoard>& board() const { return m_board; }
    // What the user's requests go through; the game sets it as it makes the table.
    void setIntents(CoTuongIntents intents) { m_intents = std::move(intents); }
    // The user moves the piece on one square to another, as the wire numbers them.
    void sendMove(int8_t fromSquare, int8_t toSquare);
    // The name of the player who does not move first, of the first mover, and
    // whether the side at the bottom is the former (the user moves second).
    const std::string& red() const { return m_red; }
    const std::string& black() const { return m_black; }
    bool isBottomRed() const { return m_isBottomRed; }
    const std::string& currentTeam() const { return m_currentTeam; }
    int32_t myUserId() const { return myId(); }

    // The pieces of a new game; the board is already turned for the first mover.
    void pushPiecesOnBoardWithFirstMove(int32_t firstMoverId);

protected:
    int32_t turnSecondsOf(int32_t milliseconds) const override { return milliseconds / 1000; }
    void clearBoard() override;
    void prepareBoardForGame(int32_t firstMoverId) override;
    void playMoveOnBoard(int32_t from, int32_t to) override;
    void nextMoverChanged(const std::shared_ptr<ChessPlayer>& player) override;
    // Leaving Cờ tướng's table only pops it.
    bool setsGridRoomOnLeave() const override { return false; }
    TwoPlayerStakeButton::Look stakeButtonLook(StakeState state) const override;
    void sendDrawOffer() override;
    void sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept) override;
    void sendResignation(int8_t roomId, int8_t boardId) override;

private:
    CoTuongIntents m_intents;
    std::shared_ptr<CCBoard> m_board;
    std::string m_red;
    std::string m_black;
    std::string m_currentTeam;
    bool m_isBottomRed = false;
};
