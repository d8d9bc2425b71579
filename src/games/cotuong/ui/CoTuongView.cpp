/*
 * Puts the xiangqi board into the shared two-player table and keeps the names of its two sides. A
 * new game first turns the board, then resets the view and sets up the pieces; moves played later
 * arrive as square numbers, which are converted to grid points and mirrored if the board is
 * turned. Requests of the user leave through the stored intents, so setIntents has to come before
 * the first of them. Board work is skipped as long as m_board is null, which it is until
 * viewDidLoad.
 */
#include "games/cotuong/ui/CoTuongView.h"

#include "app/UIController.h"
#include "app/Util.h"
#include "games/cotuong/rules/CoTuongUtils.h"
#include "games/common/ui/TableIntent.h"
#include "games/cotuong/ui/CCBoard.h"
#include "games/cotuong/ui/CCBoardGeometry.h"
#include "platform/ui/Font.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextCase.h"
#include "platform/ui/View.h"

#include <optional>

using games::cotuong::CoTuongUtils;
using games::cotuong::GridPoint;

CoTuongView::CoTuongView() : TwoPlayerTableScreen("CoTuongView") { }

CoTuongView::~CoTuongView() = default;

ShellTraits CoTuongView::shellTraits() const
{
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = 5; // Cờ tướng
    traits.background = "bg_chess.png";
    traits.backButton = false;
    traits.menuButton = false;
    return traits;
}

void CoTuongView::viewDidLoad()
{
    const bool pad = Util::isPad();
    // The scale comes from the device: 290 x 320 at k 1, 580 x 640 at k 2.
    const platform::Size size = CCBoardGeometry(pad ? 2 : 1).boardSize();
    m_board = std::make_shared<CCBoard>(platform::Rect { { 0, 0 }, size }, *this);
    m_board->setCenter(pad ? platform::Point { 512, 384 } : platform::Point { 240, 160 });
    // Index 0 puts the board beneath the subviews already there and those added on top later.
    view().insertSubview(m_board, 0);
    TwoPlayerTableScreen::viewDidLoad();
}

void CoTuongView::clearBoard()
{
    if (m_board)
        m_board->clear();
}

void CoTuongView::prepareBoardForGame(int32_t firstMoverId)
{
    // The turn is set before the pieces are laid; a user who does not move first gets the board
    // turned.
    if (m_board)
        m_board->setFlipped(firstMoverId != myId());
    pushPiecesOnBoardWithFirstMove(firstMoverId);
}

void CoTuongView::pushPiecesOnBoardWithFirstMove(int32_t firstMoverId)
{
    resetView(true);
    auto first = getPlayerWithID(firstMoverId);
    m_currentTeam = first ? first->name() : std::string {};
    m_red.clear();
    // The other side is the first seated player whose id is not the first mover's; with no such
    // player m_red stays empty.
    for (const auto& player : players()) {
        if (player && player->IDDB() != firstMoverId) {
            m_red = player->name();
            break;
        }
    }
    m_black = m_currentTeam;
    auto me = UIController::myInfo();
    m_isBottomRed = platform::TextCase::lowercase(me ? me->name() : std::string {}) != m_black;
    if (m_board)
        m_board->setUpPieces(m_red, m_black, m_isBottomRed);
}

void CoTuongView::playMoveOnBoard(int32_t from, int32_t to)
{
    GridPoint origin = CoTuongUtils::convertPointWithValue(from);
    GridPoint target = CoTuongUtils::convertPointWithValue(to);
    if (m_board && m_board->flipped()) {
        // A half turn of the 9 x 10 grid: (0, 0) becomes (8, 9) and (4, 0) becomes (4, 9). Both
        // ends are turned, or the piece would be looked for on one side and put down on the other.
        origin = { 8 - origin.x, 9 - origin.y };
        target = { 8 - target.x, 9 - target.y };
    }
    if (m_board)
        m_board->movePiecefromPoint(origin, target);
}

void CoTuongView::nextMoverChanged(const std::shared_ptr<ChessPlayer>& player)
{
    // With no next mover the name is emptied, so the last mover's name does not linger.
    m_currentTeam = player ? player->name() : std::string {};
}

void CoTuongView::sendMove(int8_t fromSquare, int8_t toSquare)
{
    performIntent("move", m_intents.onMove, fromSquare, toSquare);
}

void CoTuongView::sendDrawOffer() { performIntent("offer draw", m_intents.onOfferDraw); }

void CoTuongView::sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept)
{
    performIntent("answer draw", m_intents.onAnswerDraw, roomId, boardId, accept);
}

void CoTuongView::sendResignation(int8_t roomId, int8_t boardId)
{
    performIntent("resign", m_intents.onResign, roomId, boardId);
}

TwoPlayerStakeButton::Look CoTuongView::stakeButtonLook(StakeState state) const
{
    TwoPlayerStakeButton::Look look = TwoPlayerStakeButton::tableLook(state);
    // On the tablet the in-game stake is written at the tablet's reading size:
    // at 10 points it was too small to read there.
    if (state == StakeState::Playing && Util::isPad())
        look.font = platform::Font::systemFont(kTabletPlayingStakeSize);
    return look;
}
