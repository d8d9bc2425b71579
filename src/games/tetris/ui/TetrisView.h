#pragma once

#include "games/common/ui/TwoPlayerTableScreen.h"
#include "games/tetris/engine/TetrisEngine.h"
#include "games/tetris/engine/TetrisEngineListener.h"
#include "games/tetris/network/TetrisTable.h"
#include "games/tetris/ui/TetrisIntents.h"
#include "games/tetris/ui/TetrisTouchControls.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TetrisPainter;

// The falling-block table: the two-player table held upright, with my board in
// the middle run by the engine, the preview on the left, the gauge of the
// opponent's height on the right, and the finger's swipes and taps as moves.
// Every place the table sets is in points of the upright 320 x 480 stage, the
// same on every device.
class TetrisView : public TwoPlayerTableScreen, public TetrisTable, public games::tetris::TetrisEngineListener {
public:
    TetrisView();
    ~TetrisView() override;

    // What the user's requests go through; the game sets it as it makes the table.
    void setIntents(TetrisIntents intents) { m_intents = std::move(intents); }

    ShellTraits shellTraits() const override;
    // The stage is scaled to the screen as a whole, its titles with it.
    bool shouldAutorotateToInterfaceOrientation(platform::InterfaceOrientation orientation) const override
    {
        return orientation == platform::InterfaceOrientation::Portrait;
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // --- the template's operations in this table's form ---
    void setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players) override;
    void setKindOfStart(int32_t kind) override;
    void clickStartGame(platform::Control& sender) override;
    void setMoney(int32_t stake) override;
    void setOwnerWithNewOwner(int32_t ownerId) override;
    void unsetSeatInfoWithSeat(int32_t seat) override;
    void playerLeaveWithId(int32_t userId) override;
    void closeBoardWithInfo(const std::string& text) override;
    void createRightButtonsWithKindOf(int32_t kind) override;
    void clickSetMoney() override;
    void clickChatBoardOfMe(platform::Control& sender) override;
    void clickSetPassword();
    void clickInviteFriends();
    void onRequestDetail(const PlayerCard& card) override;
    std::shared_ptr<platform::ViewController> popup(const std::string& className) const override;

    // --- the game ---
    void startWithBricks(std::vector<int8_t> bricks) override;
    bool isGameRunning() const override { return m_engine.isRunning(); }
    void addRandomWithRos(const std::vector<int8_t>& holeColumns) override { m_engine.addRandomWithRos(holeColumns); }
    void setRowsOfOpponent(int8_t count) override { m_engine.setRowsOfOpponent(count); }
    void getHeightFromServerWithHeight(int8_t height) override { m_engine.getHeightFromServerWithHeight(height); }
    void setSpeedWithSpeed(int8_t level) override { m_engine.setSpeedWithSpeed(level); }

    // --- touches on the table that no control takes ---
    void touchesBegan(const platform::Touches& touches, const platform::Event& event) override;
    void touchesMoved(const platform::Touches& touches, const platform::Event& event) override;
    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;

    int32_t customInterval() const override { return m_customInterval; }
    const games::tetris::TetrisEngine& engine() const { return m_engine; }
    const TetrisPainter* painter() const { return m_painter.get(); }
    const std::shared_ptr<platform::View>& stage() const { return m_stage; }
    const std::shared_ptr<platform::Button>& viewCuoc() const { return m_viewCuoc; }
    const std::shared_ptr<platform::Label>& lblMeMark() const { return m_lblMeMark; }
    const std::shared_ptr<platform::Label>& lblOwnerMark() const { return m_lblOwnerMark; }

    static const platform::InterfaceTable& tetrisInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return tetrisInterfaceTable(); }

    // The stake display's place between games.
    static constexpr platform::Rect kStakeFrame { 94, 56, 132, 39 };

protected:
    std::string pictureNamed(std::string_view name) const override;
    void sendStartRequest() override;
    void sendDrawOffer() override { }
    void sendDrawAnswer(int8_t, int8_t, bool) override { }
    void sendResignation(int8_t, int8_t) override { }
    platform::View& tableView() override;
    void createPopups() override { }
    void presentPopup(const std::string& className) override;
    BubblePlace bubblePlace(int32_t bubble, double width) const override;
    platform::Point giftSlot(bool mine, double slot) const override;
    platform::Point giftStart(bool fromMe) const override;

    // --- what the engine asks of the table ---
    void gameDidInit() override;
    void gameDidEnd() override;
    void drawBoard() override;
    void drawBlock() override;
    void moveBlockPictures(int rows, int columns) override;
    void removeAllCellInBlock() override;
    void drawDownBlock() override;
    void removeAllCellInBlockDown() override;
    void drawNextBlock() override;
    void effectBouncingView() override;
    void effectBingo(int row) override;
    void drawEnemyHeight(int steps) override;
    void playTetrisBingo() override;
    void playTetrisRotate() override;
    void setMeMark(const std::string& text) override;
    void setOwnerMark(const std::string& text) override;
    void sendBrickToServer(const games::tetris::PlacementReport& report) override;

private:
    // A new popup of the table's `className` from its upright layout, which
    // replaces the one made before.
    std::shared_ptr<platform::ViewController> makePopup(const std::string& className);
    void showPopup(const std::shared_ptr<platform::ViewController>& shown);
    // Adds a row to the icon column, its icon `y` down the column.
    void addColumnButton(const platform::Rect& frame, double captionTop, const char* picture, const char* captionKey,
        void (TetrisView::*action)(), bool shadow);
    // Lays the right-hand column (leave, chat, lottery) on the rows of the left.
    void placeRightColumn();
    void fitStageToScreen();
    // Takes the result card down, and a card still waiting for the report with it.
    TetrisPainter& cells();
    double now() const;

    games::tetris::TetrisEngine m_engine;
    std::unique_ptr<TetrisPainter> m_painter;
    // Counts the ends of games and the card's removals: a card waiting for the
    // report shows only while no newer one has come or gone.
    TetrisTouchControls m_touches;
    std::map<std::string, std::shared_ptr<platform::ViewController>, std::less<>> m_popups;
    TetrisIntents m_intents;
    int8_t m_customInterval = 1;

    std::shared_ptr<platform::View> m_stage;
    std::shared_ptr<platform::Button> m_viewCuoc;
    std::shared_ptr<platform::ImageView> m_bgBorderBoard;
    std::shared_ptr<platform::ImageView> m_backGround;
    std::shared_ptr<platform::Label> m_lblMeMark;
    std::shared_ptr<platform::Label> m_lblOwnerMark;
    std::shared_ptr<platform::Button> m_btnExit;
    std::shared_ptr<platform::Button> m_btnChat;
    std::shared_ptr<platform::Label> m_lblChatCaption;
};
