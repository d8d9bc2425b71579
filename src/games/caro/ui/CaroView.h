#pragma once

#include "games/caro/network/CaroTableOperations.h"
#include "games/caro/ui/CaroIntents.h"
#include "games/common/ui/TwoPlayerTableScreen.h"
#include "platform/ui/Rect.h"

#include <memory>
#include <string>
#include <utility>

class CaroBoard;

// The Caro table: the two-player table with the zoomable board in the middle,
// a speed for the next game's turns, and no time quotas. During a game the
// start button is hidden and the stake sits in its place; the turn counts down
// with a beep for each of the last six seconds, and the server decides a time-out.
class CaroView : public TwoPlayerTableScreen, public CaroTableOperations {
public:
    CaroView();
    ~CaroView() override;

    ShellTraits shellTraits() const override;
    static const platform::InterfaceTable& caroInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return caroInterfaceTable(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const std::shared_ptr<CaroBoard>& board() const { return m_board; }
    // What the user's requests go through; the game sets it as it makes the table.
    void setIntents(CaroIntents intents) { m_intents = std::move(intents); }
    // The speed popup; null while its class is not built.
    const std::shared_ptr<platform::ViewController>& optionSpeed() const { return m_optionSpeed; }
    int32_t customInterval() const override { return m_customInterval; }
    void setCustomInterval(int32_t speed) override { m_customInterval = static_cast<int8_t>(speed); }

    // --- where the Caro table differs ---
    void setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) override;
    void setOwnerWithNewOwner(int32_t ownerId) override;
    void setKindOfStart(int32_t kind) override;
    void startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs) override;
    void startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs, bool firstGame) override;
    void moveAndWinWithWhoWin(int32_t whoWin, int8_t x, int8_t y, int8_t winX, int8_t winY, int8_t winDx,
        int8_t winDy) override;
    void closeBoardWithInfo(const std::string& text) override;
    void createRightButtonsWithKindOf(int32_t kind) override;
    void clickCaroStart(platform::Control& sender);
    void clickSetSpeed();

    // Where the stake widget sits outside a game: when the screen appears, and
    // after a game.
    static platform::Rect stakeFrameOnAppear();
    static platform::Rect stakeFrameAfterGame();

protected:
    std::string pictureNamed(std::string_view name) const override;
    BubblePlace bubblePlace(int32_t bubble, double width) const override;
    TwoPlayerStakeButton::Look stakeButtonLook(StakeState state) const override;
    // Outside a game the screen places its stake widget itself as it appears.
    void placeStakeOnAppear() override { }
    void animationForButtonCuoc() override;
    // The start button is hidden during a game: the countdown shows nowhere.
    void showTurnTime(const std::string&) override { }
    int32_t turnSecondsOf(int32_t milliseconds) const override { return milliseconds / 1000; }
    void prepareBoardForGame(int32_t firstMoverId) override;
    void playMoveOnBoard(int32_t x, int32_t y) override;
    void sendStartRequest() override;
    void sendDrawOffer() override;
    void sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept) override;
    void sendResignation(int8_t roomId, int8_t boardId) override;

private:
    void addColumnRow(int32_t row, const char* picture, const char* captionKey, void (CaroView::*action)(),
        std::shared_ptr<platform::Button>* keep);

    CaroIntents m_intents;
    std::shared_ptr<CaroBoard> m_board;
    int8_t m_customInterval = 1;
    std::shared_ptr<platform::ViewController> m_optionSpeed;
    std::shared_ptr<platform::ImageView> m_bgBorderBoard;
};
