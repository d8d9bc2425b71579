#pragma once

#include "games/common/ui/TwoPlayerTableScreen.h"
#include "games/covua/network/ChessTableOperations.h"
#include "games/covua/rules/CoVuaBoard.h"
#include "games/covua/ui/CoVuaGeometry.h"
#include "games/covua/ui/CoVuaIntents.h"

#include <memory>
#include <utility>
#include <vector>

class CellEffect;
class PhongCapView;
class PieceView;

// The chess table: the two-player table with the chess board in the middle,
// always seen from the user's side. Pieces and highlights stand on the screen
// itself. A tap on one of the user's pieces in the user's turn raises it and
// marks where it may go; a tap on a mark sends the move, which is played when
// the server reports it, with the castling rook, the promotion and the check
// notice the server adds.
class CoVuaView : public TwoPlayerTableScreen, public ChessTableOperations {
public:
    CoVuaView();
    ~CoVuaView() override;

    ShellTraits shellTraits() const override;

    // What the user's requests go through; the game sets it as it makes the table.
    void setIntents(CoVuaIntents intents) { m_intents = std::move(intents); }

    void viewDidLoad() override;

    // --- the server's chess events ---
    void intoPalaceWithWhoMove(int32_t moverId, int32_t type) override;
    void setElevateIndex(int32_t piece) override;
    void setFindKing(int32_t king) override;
    void fElevate(int32_t playerId) override;
    void closeBoardWithInfo(const std::string& text) override;
    // The chess form: the line shows in a bubble and stays out of the table
    // chat's history.
    bool onChatFromWithId(int32_t userId, const std::string& name, const std::string& text) override;

    // The picker's choice: recorded and sent.
    void sendElevateIndex(int32_t piece);

    // --- taps ---
    void touchesBegan(const platform::Touches& touches, const platform::Event& event) override;
    void touchesMoved(const platform::Touches& touches, const platform::Event& event) override;
    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;
    void touchesCancelled(const platform::Touches& touches, const platform::Event& event) override;
    // One tap on the square (nYPointer, nXPointer).
    void doFire();

    // --- what tests and pages look at ---
    const games::covua::CoVuaBoard& board() const { return m_board; }
    const CoVuaGeometry& geometry() const { return m_geometry; }
    bool isWhite() const { return m_board.isWhite(); }
    bool isSelected() const { return m_isSelected; }
    const std::shared_ptr<PieceView>& selectedPiece() const { return m_selectedPiece; }
    // The piece view on (row, column), or null.
    std::shared_ptr<PieceView> getPieceViewFromXY(int32_t row, int32_t column);
    std::vector<std::shared_ptr<CellEffect>> cellEffects();
    const std::shared_ptr<platform::ImageView>& imgBorderPiece() const { return m_imgBorderPiece; }
    const std::shared_ptr<PhongCapView>& pcView() const { return m_pcView; }

    static const platform::InterfaceTable& coVuaInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return coVuaInterfaceTable(); }

protected:
    void clearBoard() override;
    void prepareBoardForGame(int32_t firstMoverId) override;
    void playReportedMove(int32_t moverId, int32_t from, int32_t to, int32_t nextMoverId) override;
    int64_t quotaMillisecondsOf(int32_t seconds) const override { return int64_t { seconds } * 1000; }
    bool showsLottoDuringGame() const override { return true; }
    TwoPlayerStakeButton::Look stakeButtonLook(StakeState state) const override;
    platform::Rect columnButtonFrame(int32_t row, int32_t x) const override;
    void sendDrawOffer() override;
    void sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept) override;
    void sendResignation(int8_t roomId, int8_t boardId) override;

private:
    void paintChessCell();
    void updaChessCell(int32_t row, int32_t column);
    void addPieceView(int32_t row, int32_t column);
    void unSetSelectAllPiece();
    void clearCellEffect();
    void paintCellEffect();
    void selectPieceAt(int32_t row, int32_t column);
    // Whether `code` is a piece of the side whose turn it is.
    bool isSideToMove(int8_t code) const;
    // Moves the piece view on `from` to `to`, taking whatever stood there.
    void movePieceView(games::covua::ChessSquare from, games::covua::ChessSquare to);

    CoVuaIntents m_intents;
    CoVuaGeometry m_geometry;
    games::covua::CoVuaBoard m_board;
    bool m_isSelected = false;
    std::shared_ptr<PieceView> m_selectedPiece;
    int32_t m_xSelect = 0;
    int32_t m_ySelect = 0;
    int32_t m_nXPointer = 0;
    int32_t m_nYPointer = 0;
    platform::Point m_firstTouch;
    std::shared_ptr<platform::ImageView> m_imgBoard;
    std::shared_ptr<platform::ImageView> m_imgBorderPiece;
    std::shared_ptr<PhongCapView> m_pcView;
};
