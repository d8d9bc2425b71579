/*
 * Joins m_board, which holds the position, to the piece and mark views standing on the screen. A
 * tap goes from touchesBegan through touchesEnded to doFire, which either selects a piece and
 * shows its targets or sends a move by intent and locks further taps. No piece moves at that
 * point: playReportedMove changes m_board when the server reports the move, then shifts the views
 * to match. Painting reads m_board, so the board has to change first. paintChessCell only adds
 * views, so clearBoard has to come before prepareBoardForGame.
 */
#include "games/covua/ui/CoVuaView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "games/common/ui/TableIntent.h"
#include "games/covua/ui/CellEffect.h"
#include "games/covua/ui/PhongCapView.h"
#include "games/covua/ui/PieceView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Touch.h"
#include "platform/ui/View.h"

#include <optional>

using games::covua::ChessSquare;
using games::covua::CoVuaBoard;

namespace {

// The turn while neither side may move, and a chat sender that is no player.
constexpr int32_t kNobody = -1;

} // namespace

CoVuaView::CoVuaView() : TwoPlayerTableScreen("CoVuaView"), m_geometry(Util::isPad()) { }

CoVuaView::~CoVuaView() = default;

const platform::InterfaceTable& CoVuaView::coVuaInterfaceTable()
{
    // Built on the first call and shared by later ones; it is chained to the base table, so
    // imgBoard adds to the two-player screen's outlets.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("CoVuaView", &TwoPlayerTableScreen::twoPlayerInterfaceTable())
              .outlet("imgBoard", &CoVuaView::m_imgBoard);
    return table;
}

ShellTraits CoVuaView::shellTraits() const
{
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = 9; // Cờ vua
    traits.background = "bg_chess.png";
    traits.backButton = false;
    traits.menuButton = false;
    return traits;
}

void CoVuaView::viewDidLoad()
{
    TwoPlayerTableScreen::viewDidLoad();
    const double square = m_geometry.PIECESIZE();
    // One hidden picture serves as the last-move marker: movePieceView hands it to the piece that
    // moves, and clearBoard and closeBoardWithInfo hide it again.
    m_imgBorderPiece = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, square, square });
    m_imgBorderPiece->setImage(platform::Image::namedOrStandIn("border-moved.png"));
    m_imgBorderPiece->setUserInteractionEnabled(false);
    m_imgBorderPiece->setHidden(true);
    view().addSubview(m_imgBorderPiece);
    m_pcView = ScreenRegistry::make<PhongCapView>("PhongCapView");
}

// --- the board on the screen ---

std::shared_ptr<PieceView> CoVuaView::getPieceViewFromXY(int32_t row, int32_t column)
{
    for (const auto& subview : std::vector(view().subviews())) {
        auto piece = std::dynamic_pointer_cast<PieceView>(subview);
        if (piece && piece->getX() == row && piece->getY() == column)
            return piece;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CellEffect>> CoVuaView::cellEffects()
{
    // Collected into a separate list, so clearCellEffect can remove the marks without changing the
    // list it is walking.
    std::vector<std::shared_ptr<CellEffect>> marks;
    for (const auto& subview : view().subviews()) {
        if (auto mark = std::dynamic_pointer_cast<CellEffect>(subview))
            marks.push_back(std::move(mark));
    }
    return marks;
}

void CoVuaView::addPieceView(int32_t row, int32_t column)
{
    // Loads the screen's view first, which makes the last-move marker.
    platform::View& root = view();
    auto piece = std::make_shared<PieceView>(m_board.pieceAt(row, column), m_geometry);
    piece->setXY(row, column);
    root.addSubview(piece);
}

void CoVuaView::paintChessCell()
{
    for (int row = 0; row < CoVuaBoard::kSize; ++row) {
        for (int column = 0; column < CoVuaBoard::kSize; ++column) {
            if (m_board.pieceAt(row, column) != 0)
                addPieceView(row, column);
        }
    }
}

void CoVuaView::updaChessCell(int32_t row, int32_t column)
{
    // The view is replaced, not altered, because a PieceView is given its code when it is made. An
    // emptied square just loses its view.
    if (auto old = getPieceViewFromXY(row, column))
        old->removeFromSuperview();
    if (m_board.pieceAt(row, column) != 0)
        addPieceView(row, column);
}

void CoVuaView::unSetSelectAllPiece()
{
    for (const auto& subview : std::vector(view().subviews())) {
        if (auto piece = std::dynamic_pointer_cast<PieceView>(subview); piece && piece->isSelected())
            piece->unSetSelected();
    }
    clearCellEffect();
}

void CoVuaView::clearCellEffect()
{
    for (const auto& mark : cellEffects())
        mark->removeFromSuperview();
}

void CoVuaView::paintCellEffect()
{
    // Shows what checkListCanMove last left in the board, so that call has to come first.
    for (const ChessSquare& square : m_board.targets()) {
        auto mark = std::make_shared<CellEffect>(square.row, square.column, m_geometry);
        // Over the board's picture and under the pieces.
        view().insertSubview(mark, 2);
    }
}

void CoVuaView::clearBoard()
{
    // The selection goes before the view check, so a table that was never shown forgets it too.
    // The pieces in m_board stay as they are.
    m_board.clearListCanMove();
    m_isSelected = false;
    m_selectedPiece.reset();
    // A screen that has not been shown has nothing on its board.
    if (!isViewLoaded())
        return;
    // Walks a copy, because removeFromSuperview changes the screen's own list.
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<PieceView>(subview))
            subview->removeFromSuperview();
    }
    if (m_imgBorderPiece)
        m_imgBorderPiece->setHidden(true);
    clearCellEffect();
}

// --- a game ---

void CoVuaView::prepareBoardForGame(int32_t firstMoverId)
{
    m_board.startWithMoveFirst(firstMoverId, myId());
    paintChessCell();
    showChatWithSeat(2, Util::format("%@%@",
        { findNameWithId(firstMoverId), Resources::getInstance().textOrEmpty("VURO_firstFire") }));
}

void CoVuaView::movePieceView(ChessSquare from, ChessSquare to)
{
    // The captured view has to go before the other one arrives. Afterwards two views would share
    // the square, and the lookup could return the piece that has just moved.
    if (auto taken = getPieceViewFromXY(to.row, to.column)) {
        PlaySound::playSoundEat();
        taken->removeFromSuperview();
    }
    if (auto moving = getPieceViewFromXY(from.row, from.column))
        moving->moveTo(to.row, to.column, m_imgBorderPiece.get());
}

void CoVuaView::playReportedMove(int32_t moverId, int32_t from, int32_t to, int32_t nextMoverId)
{
    const auto played = m_board.moveWithWho(moverId, from, to, nextMoverId);
    // Taken over even when no move was played, since a dropped move can still pass the turn.
    setTurn(m_board.turn());
    if (!played)
        return;
    movePieceView(played->from, played->to);
    // The view that slid here was made for the pawn. The board already holds the new code, for
    // example 15 in place of 11 for a white queen, so the view is rebuilt from it.
    if (played->promoted)
        updaChessCell(played->to.row, played->to.column);
}

void CoVuaView::intoPalaceWithWhoMove(int32_t moverId, int32_t type)
{
    if (const auto rook = m_board.intoPalaceWithWhoMove(moverId, type))
        movePieceView(rook->first, rook->second);
}

void CoVuaView::setElevateIndex(int32_t piece) { m_board.setElevateIndex(piece); }

void CoVuaView::setFindKing(int32_t king)
{
    if (m_board.setFindKing(king))
        PlaySound::playSoundChieuTuog();
}

void CoVuaView::fElevate(int32_t playerId)
{
    // Outside a game (after its end, once the opponent left, after a join) a
    // late notice has no pawn to promote, and the picker would send its choice
    // into no game.
    if (!isInBoard()) {
        platform::Log::format("promotion of user %d while no game runs; ignored", playerId);
        return;
    }
    // The board is asked first, so it notes the promotion even when the opponent is the one
    // choosing or there is no picker.
    if (!m_board.fElevate(playerId) || !m_pcView)
        return;
    // The picker's view is put straight onto this screen, so its appearance step is called by
    // hand.
    view().addSubview(m_pcView->rootView());
    m_pcView->viewWillAppear(false);
}

void CoVuaView::sendElevateIndex(int32_t piece)
{
    // Kept as well as sent: the board needs the piece later, when the server reports the pawn's
    // move.
    m_board.setElevateIndex(piece);
    performIntent("promote", m_intents.onPromote, static_cast<int8_t>(piece));
}

void CoVuaView::closeBoardWithInfo(const std::string& text)
{
    TwoPlayerTableScreen::closeBoardWithInfo(text);
    setTimerWithSeat(kNobody);
    m_board.setTurn(kNobody);
    if (m_imgBorderPiece)
        m_imgBorderPiece->setHidden(true);
}

bool CoVuaView::onChatFromWithId(int32_t userId, const std::string&, const std::string& text)
{
    // Bubble 0 is the user's, 1 the other player's, and 2 serves anyone else, including a sender
    // with id -1.
    int32_t bubble = 2;
    if (userId == myId())
        bubble = 0;
    else if (userId != kNobody && getPlayerWithID(userId))
        bubble = 1;
    showChatWithSeat(bubble, text);
    return true;
}

// --- taps ---

void CoVuaView::touchesBegan(const platform::Touches& touches, const platform::Event&)
{
    if (!touches.empty())
        m_firstTouch = touches.front()->locationInView(&view());
}

void CoVuaView::touchesMoved(const platform::Touches&, const platform::Event&) { }

void CoVuaView::touchesEnded(const platform::Touches&, const platform::Event&)
{
    // The square is the one where the finger came down, so a drag counts as a tap on its starting
    // square.
    const auto square = m_geometry.squareAt(m_firstTouch);
    if (!square)
        return;
    // Here X is the column and Y the row, the reverse of getX and getY on the piece views.
    m_nXPointer = square->column;
    m_nYPointer = square->row;
    doFire();
}

void CoVuaView::touchesCancelled(const platform::Touches& touches, const platform::Event& event)
{
    touchesEnded(touches, event);
}

bool CoVuaView::isSideToMove(int8_t code) const
{
    // With the first mover to play, 16 (colour 1) passes and 26 does not. An empty square has
    // colour 0, which matches neither side.
    return CoVuaBoard::colourOf(code) == (m_board.turn() == m_board.moveFirst() ? CoVuaBoard::kWhite : CoVuaBoard::kBlack);
}

void CoVuaView::selectPieceAt(int32_t row, int32_t column)
{
    m_xSelect = column;
    m_ySelect = row;
    m_isSelected = true;
    auto piece = getPieceViewFromXY(row, column);
    // By now doFire has lowered the piece and removed the mark views. What remains is m_isSelected
    // and the target list in m_board, which the next tap reads. A third tap finds m_selectedPiece
    // empty and raises the piece again.
    if (piece && piece == m_selectedPiece) {
        // A second tap on the raised piece puts it down; its marks stay, so a
        // tap on one still sends the move.
        m_selectedPiece.reset();
        return;
    }
    if (!piece)
        return;
    m_selectedPiece = piece;
    piece->setSelected();
    m_board.checkListCanMove(row, column, m_board.turn());
    paintCellEffect();
}

void CoVuaView::doFire()
{
    // Between sending a move and the server giving the turn back, taps do nothing, so a second
    // move cannot follow the first.
    if (m_board.gameFlipped())
        return;
    // Changes the views only. m_isSelected, the selected square and the board's target list
    // survive, because the rest of this tap still needs them.
    unSetSelectAllPiece();
    const int32_t row = m_nYPointer;
    const int32_t column = m_nXPointer;
    // A piece of the side to move is always taken as a selection, so the target test below meets
    // only empty squares and the other side's pieces.
    if (isSideToMove(m_board.pieceAt(row, column))) {
        selectPieceAt(row, column);
        return;
    }
    if (!m_isSelected)
        return;
    m_isSelected = false;
    // Read before clearListCanMove wipes the list; in the other order no tap would count as a
    // target.
    const bool target = m_board.listCanMove(row, column);
    m_board.clearListCanMove();
    if (!target) {
        m_selectedPiece.reset();
        return;
    }
    // A code is 10 x file + rank, both 0..7, so the highest is 77 and the casts to int8_t lose
    // nothing.
    const int32_t from = m_board.codeOfSquare(m_ySelect, m_xSelect);
    const int32_t to = m_board.codeOfSquare(row, column);
    performIntent("move", m_intents.onMove, static_cast<int8_t>(from), static_cast<int8_t>(to));
    // The piece stays where it is until playReportedMove; only the lock and the turn change here.
    m_board.setGameFlipped(true);
    m_board.setTurn(kNobody);
    setTurn(kNobody);
}

// --- stake button and the game's requests ---

TwoPlayerStakeButton::Look CoVuaView::stakeButtonLook(StakeState state) const
{
    const bool pad = Util::isPad();
    switch (state) {
    case StakeState::Appearing:
        return { pad ? platform::Rect { 430, 350, 130, 70 } : platform::Rect { 195, 128, 130, 52 },
            platform::Font::boldSystemFont(pad ? 15 : 13) };
    case StakeState::Playing:
        return { pad ? platform::Rect { 0, 330, 120, 60 } : platform::Rect { 10, 122, 80, 45 }, platform::Font::systemFont(10) };
    // Idle uses the return after the switch. Its frame is the same as Appearing's on the phone and
    // 30 points wider on the pad.
    case StakeState::Idle:
        break;
    }
    return { pad ? platform::Rect { 430, 350, 160, 70 } : platform::Rect { 195, 128, 130, 52 }, platform::Font::boldSystemFont(13) };
}

// On the phone the board ends 68 points from the window's edge: the column's
// buttons are as wide as that, at its left, where 80 points (the draw button
// of a first mover 25 further right) would run past the window.
platform::Rect CoVuaView::columnButtonFrame(int32_t row, int32_t x) const
{
    if (Util::isPad())
        return TwoPlayerTableScreen::columnButtonFrame(row, x);
    // Passing 0 drops the caller's shift, so only the row's height and vertical place are kept.
    // The width is 480 - (108 + 8 x 38) = 68.
    const platform::Rect frame = TwoPlayerTableScreen::columnButtonFrame(row, 0);
    return { 0, frame.origin.y, 480.0 - (m_geometry.LEFT() + 8 * m_geometry.PIECESIZE()), frame.size.height };
}

// The draw and resignation requests leave m_board untouched and go out through m_intents, so
// setIntents has to come first for them to reach the game.
void CoVuaView::sendDrawOffer() { performIntent("offer draw", m_intents.onOfferDraw); }

void CoVuaView::sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept)
{
    performIntent("answer draw", m_intents.onAnswerDraw, roomId, boardId, accept);
}

void CoVuaView::sendResignation(int8_t roomId, int8_t boardId)
{
    performIntent("resign", m_intents.onResign, roomId, boardId);
}
