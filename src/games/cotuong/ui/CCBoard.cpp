/*
 * Shows the game and turns taps into move requests, while the rules model only supplies hints and
 * the check sound. A tap selects a piece or sends a pair of square codes; nothing moves until
 * movePiecefromPoint is called with the reported move. That call updates the model at once and
 * leaves the animation, sounds, marker and removal of a captured piece to follow. m_pieceViews
 * ties each model piece to its picture, and a piece without an entry is treated as absent. Call
 * clear before setting up another game, because it empties that map and cancels pending captures
 * through m_setUps.
 */
#include "games/cotuong/ui/CCBoard.h"

#include "app/PlaySound.h"
#include "app/UIController.h"
#include "games/cotuong/rules/CoTuongUtils.h"
#include "games/cotuong/rules/Piece.h"
#include "games/cotuong/rules/Team.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "games/cotuong/ui/XiangqiPieceView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextCase.h"

#include <algorithm>

using games::cotuong::CoTuongUtils;
using games::cotuong::GridPoint;
using games::cotuong::Piece;

namespace {

// Side names are compared with this lowercase form, so a side given with capitals would never
// count as the user's. Without user info the name is empty.
std::string myLowerName()
{
    auto me = UIController::myInfo();
    return platform::TextCase::lowercase(me ? me->name() : std::string {});
}

// The scale replaces the earlier one instead of multiplying it, so 1.0 fully undoes the 1.2 of a
// selection.
void scalePiece(platform::ImageView& view, double scale)
{
    platform::View::beginAnimations("selected-piece");
    platform::View::setAnimationDuration(0.3);
    view.setTransform(platform::AffineTransform::scale(scale, scale));
    platform::View::commitAnimations();
}

} // namespace

CCBoard::CCBoard(const platform::Rect& frame, CoTuongView& table)
    : platform::ImageView(frame), m_table(table), m_geometry(frame.size.width > 400 ? 2 : 1)
{
    setImage(platform::Image::namedOrStandIn("board-chess.png"));
    setContentMode(platform::ContentMode::ScaleToFill);
    m_imgMove = platform::Image::namedOrStandIn("border-detech-eat.png");
    setUserInteractionEnabled(true);
}

CCBoard::~CCBoard() = default;

void CCBoard::removePiece(const Piece& piece, int setUp)
{
    // A new game's pieces replaced the side the piece was in.
    if (setUp != m_setUps)
        return;
    // Up to here the piece serves only as a key and is not read, since its object may no longer
    // exist.
    const auto found = m_pieceViews.find(&piece);
    if (found == m_pieceViews.end())
        return;
    if (m_selectedPiece == found->second)
        m_selectedPiece.reset();
    found->second->removeFromSuperview();
    m_pieceViews.erase(found);
    // This has to come last: the returned owner is dropped at once, which destroys the piece and
    // leaves the reference dangling.
    piece.team().removePiece(piece);
}

void CCBoard::clear()
{
    // Captures still waiting carry the old count, so removePiece ignores them from now on. The
    // model keeps its pieces until the next set-up; only their views go.
    ++m_setUps;
    removeAllSubviews();
    m_pieceViews.clear();
    // A piece still selected would send a move at the next tap, with no game.
    m_isPieceSelected = false;
    m_selectedPiece.reset();
}

void CCBoard::setUpPieces(const std::string& red, const std::string& black, bool isBottomRed)
{
    // Both markers are added before the pieces, so they lie beneath them, and stay hidden until
    // the first move.
    const double target = m_geometry.targetMarkerSize();
    m_imgBorderPiece = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, target, target });
    m_imgBorderPiece->setImage(platform::Image::namedOrStandIn("border-moved.png"));
    m_imgBorderPiece->setHidden(true);
    addSubview(m_imgBorderPiece);
    const double origin = m_geometry.originMarkerSize();
    m_imgStillMovedPiece = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, origin, origin });
    m_imgStillMovedPiece->setImage(platform::Image::namedOrStandIn("border-still-moved.png"));
    m_imgStillMovedPiece->setHidden(true);
    addSubview(m_imgStillMovedPiece);

    // The selection of the last game points into pieces that are gone.
    m_isPieceSelected = false;
    m_selectedPiece.reset();
    m_sqSelected = 0;

    m_model.pushPiecesOnBoard(red, black, isBottomRed);
    // The side at the top was set up first; its pieces are added first as well.
    auto* top = isBottomRed ? m_model.team_2() : m_model.team_1();
    auto* bottom = isBottomRed ? m_model.team_1() : m_model.team_2();
    for (auto* team : { top, bottom }) {
        for (const auto& piece : team->pieces())
            addPieceView(*piece);
    }
}

void CCBoard::addPieceView(Piece& piece)
{
    const double size = m_geometry.pieceSize();
    auto view = std::make_shared<XiangqiPieceView>(platform::Rect { 0, 0, size, size });
    view->setImage(platform::Image::namedOrStandIn(piece.name() + ".png"));
    view->setBackgroundColor(platform::Color::clear());
    view->setCenter(m_geometry.convertPoint(piece.x(), piece.y()));
    addSubview(view);
    m_pieceViews[&piece] = std::move(view);
}

std::shared_ptr<platform::ImageView> CCBoard::pieceViewAt(int32_t x, int32_t y) const
{
    // The model has no sides before the first set-up, hence the test of team_1.
    auto* piece = m_model.team_1() ? m_model.getUnitAtPoint(x, y) : nullptr;
    if (!piece)
        return nullptr;
    auto it = m_pieceViews.find(piece);
    return it == m_pieceViews.end() ? nullptr : it->second;
}

int32_t CCBoard::squareOf(GridPoint point) const
{
    // Column 4, row 9 from the top gives 7 + 16 * 12 = 199. On a flipped board that becomes 254 -
    // 199 = 55, which is column 4, row 0.
    const int32_t square = CoTuongUtils::coordWithX(point.x + 3, point.y + 3);
    return m_flipped ? CoTuongUtils::square_flip(square) : square;
}

size_t CCBoard::hintCount() const
{
    return static_cast<size_t>(std::count_if(subviews().begin(), subviews().end(),
        [](const auto& view) { return view->tag() == kHintTag; }));
}

void CCBoard::removeHints()
{
    // Walks a copy of the list, because removing a view changes the original during the loop.
    for (const auto& view : std::vector(subviews())) {
        if (view->tag() == kHintTag)
            view->removeFromSuperview();
    }
}

bool CCBoard::isMine(const Piece& piece) const { return piece.team().name() == myLowerName(); }

Piece* CCBoard::tappedPiece(platform::Point point) const
{
    if (!m_model.team_1())
        return nullptr;
    // Hits are tested against the picture frames, edges included, not against grid points. Where
    // two frames overlap, the piece listed first wins.
    for (auto* piece : m_model.getAllPieces()) {
        auto it = m_pieceViews.find(piece);
        if (it == m_pieceViews.end())
            continue;
        const platform::Rect frame = it->second->frame();
        if (point.x >= frame.origin.x && point.x <= frame.origin.x + frame.size.width && point.y >= frame.origin.y
            && point.y <= frame.origin.y + frame.size.height)
            return piece;
    }
    return nullptr;
}

void CCBoard::deselect()
{
    // There may be no view here: nothing was tapped yet, or a capture has taken the selected one
    // away.
    if (m_selectedPiece)
        scalePiece(*m_selectedPiece, 1.0);
    m_selectedPiece.reset();
    m_isPieceSelected = false;
}

void CCBoard::touchesEnded(const platform::Touches& touches, const platform::Event&)
{
    if (touches.empty())
        return;
    const platform::Point point = touches.front()->locationInView(this);
    if (!m_geometry.isInHorizontalBand(point))
        return;
    removeHints();
    Piece* piece = tappedPiece(point);
    // Dropping the old selection here makes the tap fall through to selecting the new piece
    // instead of sending a move.
    if (piece && isMine(*piece))
        deselect();
    // Codes from 128 up turn negative in the int8_t casts below: 199 is sent as -57, which
    // convertPointWithValue takes back to 199.
    const int32_t square = squareOf(m_geometry.convertPointToBoard(point));
    if (m_isPieceSelected) {
        // deselect leaves m_sqSelected alone, so the start square is still there for the move.
        deselect();
        // The server decides whether the move is allowed; a refused move simply
        // never comes back.
        m_table.sendMove(static_cast<int8_t>(m_sqSelected), static_cast<int8_t>(square));
        return;
    }
    if (!piece)
        return;
    m_sqSelected = square;
    m_selectedPiece = m_pieceViews[piece];
    // An enemy piece or a tap out of turn is remembered but not marked as selected, so the next
    // tap sends nothing.
    if (!isMine(*piece) || !m_table.isInBoard() || m_table.turn() != m_table.myUserId())
        return;
    bringSubviewToFront(*m_selectedPiece);
    scalePiece(*m_selectedPiece, 1.2);
    m_isPieceSelected = true;
    PlaySound::playSoundClick();
    // The hints are made in a later turn of the main loop. The alive test must stay first, since
    // the board may be gone by then, and the piece is only a key until its entry has been found.
    platform::dispatchToMain([alive = m_calls.alive(), this, piece] {
        // The tap's piece is still the selected one unless a move or a new game came first.
        if (!alive.expired() && m_isPieceSelected && m_pieceViews.count(piece) && m_selectedPiece == m_pieceViews[piece])
            showHints(*piece);
    });
}

void CCBoard::showHints(Piece& piece)
{
    const double size = m_geometry.hintSize();
    for (const GridPoint point : piece.detectMoveable()) {
        auto hint = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, size, size });
        hint->setImage(m_imgMove);
        hint->setCenter(m_geometry.convertPoint(point.x, point.y));
        hint->setTag(kHintTag);
        addSubview(hint);
    }
}

void CCBoard::movePiecefromPoint(GridPoint from, GridPoint to)
{
    removeHints();
    // Reported rows count from the top and model rows from the bottom: row 6 becomes 3.
    Piece* piece = m_model.team_1() ? m_model.getUnitAtPoint(from.x, 9 - from.y) : nullptr;
    if (!piece) {
        platform::Log::format("move from %d,%d, where no piece stands; ignored", from.x, from.y);
        return;
    }
    const auto found = m_pieceViews.find(piece);
    if (found == m_pieceViews.end()) {
        platform::Log::format("move from %d,%d on a cleared board; ignored", from.x, from.y);
        return;
    }
    auto view = found->second;
    bringSubviewToFront(*view);
    const GridPoint target { to.x, 9 - to.y };
    // The origin marker takes the view's centre now, before the animation block gives it a new
    // one.
    m_imgStillMovedPiece->setCenter(view->center());
    m_imgStillMovedPiece->setHidden(false);
    Piece* captured = piece->moveTo(target.x, target.y);
    platform::View::beginAnimations("move piece");
    platform::View::setAnimationDuration(kMoveSeconds);
    view->setCenter(m_geometry.convertPoint(target.x, target.y));
    platform::View::commitAnimations();
    // With a turn of -1 the capture and check sounds are left out; the plain move sound still
    // plays.
    const bool someoneMoves = m_table.turn() != -1;
    if (!captured) {
        m_calls.perform("sound", kMoveSeconds, [] { PlaySound::playSoundMove(); });
    } else {
        // The captured piece stays on its point, in its side and under the
        // mover, until the move has been seen.
        m_calls.perform("capture", kMoveSeconds, [this, captured, setUp = m_setUps] { removePiece(*captured, setUp); });
        if (someoneMoves)
            m_calls.perform("sound", kMoveSeconds, [] { PlaySound::playSoundEat(); });
    }
    // Asked after moveTo, so the test sees the new position. The sound waits 0.4 seconds and so
    // starts after the move or capture sound at 0.3.
    if (someoneMoves && piece->detectEatJiang())
        m_calls.perform("check", kCheckSoundSeconds, [] { PlaySound::playSoundChieuTuog(); });
    m_imgBorderPiece->setHidden(true);
    // The marker is captured by value, so a call left over from an earlier game touches that
    // game's marker and not the new one.
    m_calls.perform("marker", kMoveSeconds, [view, marker = m_imgBorderPiece] {
        marker->setCenter(view->center());
        marker->setHidden(false);
    });
}
