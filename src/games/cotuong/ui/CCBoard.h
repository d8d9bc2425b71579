#pragma once

#include "games/cotuong/rules/CoTuongBoard.h"
#include "games/cotuong/ui/CCBoardGeometry.h"
#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/ImageView.h"

#include <map>
#include <memory>
#include <string>

class CoTuongView;

// The board view of the Cờ tướng table: the board picture, the pieces of both
// sides, the hints of a selected piece and the two markers of the last move. A
// tap on one of the user's pieces in the user's turn selects it; the next tap
// that does not hit another of the user's pieces sends the move. A piece moves
// only when the server reports the move.
class CCBoard : public platform::ImageView {
public:
    CCBoard(const platform::Rect& frame, CoTuongView& table);
    ~CCBoard() override;

    std::string_view className() const override { return "CCBoard"; }

    const CCBoardGeometry& geometry() const { return m_geometry; }
    const games::cotuong::CoTuongBoard& model() const { return m_model; }

    bool flipped() const { return m_flipped; }
    void setFlipped(bool flipped) { m_flipped = flipped; }
    bool isPieceSelected() const { return m_isPieceSelected; }
    int32_t sqSelected() const { return m_sqSelected; }
    const std::shared_ptr<platform::ImageView>& selectedPiece() const { return m_selectedPiece; }

    // A new game: the two markers, then each side's pieces, the side at the top
    // first. The selection of the game before is dropped.
    void setUpPieces(const std::string& red, const std::string& black, bool isBottomRed);
    // Takes the pieces, markers and hints off the board.
    void clear();

    // A move the server reported, both points as (column, row from the top) of
    // the local view.
    void movePiecefromPoint(games::cotuong::GridPoint from, games::cotuong::GridPoint to);

    // The view of the piece on grid point (x, y) (rows from the bottom), or null.
    std::shared_ptr<platform::ImageView> pieceViewAt(int32_t x, int32_t y) const;
    // The square code of a point of the local view, in the first mover's frame.
    int32_t squareOf(games::cotuong::GridPoint pointFromTop) const;
    const std::shared_ptr<platform::ImageView>& imgBorderPiece() const { return m_imgBorderPiece; }
    const std::shared_ptr<platform::ImageView>& imgStillMovedPiece() const { return m_imgStillMovedPiece; }
    size_t hintCount() const;

    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;

    static constexpr int kHintTag = 2;
    static constexpr double kMoveSeconds = 0.3;
    static constexpr double kCheckSoundSeconds = 0.4;

private:
    void addPieceView(games::cotuong::Piece& piece);
    // Takes a captured piece off the board and out of its side, unless the
    // board has been cleared since set-up `setUp`.
    void removePiece(const games::cotuong::Piece& piece, int setUp);
    void removeHints();
    void deselect();
    void showHints(games::cotuong::Piece& piece);
    bool isMine(const games::cotuong::Piece& piece) const;
    games::cotuong::Piece* tappedPiece(platform::Point point) const;

    CoTuongView& m_table;
    CCBoardGeometry m_geometry;
    games::cotuong::CoTuongBoard m_model;
    std::map<const games::cotuong::Piece*, std::shared_ptr<platform::ImageView>> m_pieceViews;
    std::shared_ptr<platform::ImageView> m_imgBorderPiece;
    std::shared_ptr<platform::ImageView> m_imgStillMovedPiece;
    std::shared_ptr<const platform::Image> m_imgMove;
    bool m_isPieceSelected = false;
    bool m_flipped = false;
    std::shared_ptr<platform::ImageView> m_selectedPiece;
    int32_t m_sqSelected = 0;
    // Counts the clearings of the board, which end the pieces' lives.
    int m_setUps = 0;
    platform::DelayedCalls m_calls;
};
