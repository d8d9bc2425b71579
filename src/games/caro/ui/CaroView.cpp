/*
 * Runs the Caro table's screen on top of the shared two-player table, mostly by calling the base
 * step and then adjusting the board, the stake and the start button. Appearing outside a game
 * builds a new board; starting a game clears it, and later moves and the winning move are passed
 * to it. User requests leave through the stored intents, so this code does not call a network
 * service itself. Widgets and the board can be null, and most steps check for that before touching
 * them.
 */
#include "games/caro/ui/CaroView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/common/ui/StartButton.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TwoPlayerColumn.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

CaroView::CaroView() : TwoPlayerTableScreen("CaroView") { }

CaroView::~CaroView() = default;

const platform::InterfaceTable& CaroView::caroInterfaceTable()
{
    // Built once on first use and chained to the two-player table's own entries, so only the Caro
    // additions are listed.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("CaroView", &TwoPlayerTableScreen::twoPlayerInterfaceTable())
              .outlet("bgBorderBoard", &CaroView::m_bgBorderBoard)
              .action("clickCaroStart:", &CaroView::clickCaroStart);
    return table;
}

ShellTraits CaroView::shellTraits() const
{
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = 1; // Caro
    traits.background = "caro-bg.png";
    traits.backButton = false;
    traits.menuButton = false;
    return traits;
}

platform::Rect CaroView::stakeFrameOnAppear()
{
    return Util::isPad() ? platform::Rect { 420, 350, 180, 60 } : platform::Rect { 160, 140, 160, 40 };
}

platform::Rect CaroView::stakeFrameAfterGame()
{
    // On the iPad y is 340 here against 350 on appearance; the other frames are equal.
    return Util::isPad() ? platform::Rect { 420, 340, 180, 60 } : platform::Rect { 160, 140, 160, 40 };
}

TwoPlayerStakeButton::Look CaroView::stakeButtonLook(StakeState state) const
{
    platform::Rect frame = state == StakeState::Appearing ? stakeFrameOnAppear() : stakeFrameAfterGame();
    // During play the stake takes the start button's frame. Without that button it stays at the
    // after-game frame chosen above.
    if (state == StakeState::Playing && btnStart())
        frame = btnStart()->frame();
    return { frame, platform::Font::boldSystemFont(Util::isPad() ? 15 : 13) };
}

std::string CaroView::pictureNamed(std::string_view name) const
{
    static const std::map<std::string_view, const char*> caroPictures {
        { "button_chuc_nang.png", "caro-start.png" },
        { "button_chuc_nang2.png", "caro-start2.png" },
        { "boss.png", "owner.png" },
        { "ready.png", "ok.png" },
        { "ccchat1.png", "caro-khung-chat-1.png" },
        { "ccchat2.png", "caro-khung-chat-2.png" },
        { "ccchat4.png", "caro-khung-chat-4.png" },
        { "ccchat5.png", "caro-khung-chat-5.png" },
    };
    // A name with no Caro picture is returned unchanged, so the shared picture is used.
    const auto found = caroPictures.find(name);
    return found == caroPictures.end() ? std::string(name) : std::string(found->second);
}

TwoPlayerTableScreen::BubblePlace CaroView::bubblePlace(int32_t bubble, double width) const
{
    // Both seat bubbles keep the short picture up to 180 points wide.
    BubblePlace place = TwoPlayerTableScreen::bubblePlace(bubble, width);
    // Bubble 2 keeps the picture chosen by the base class. The names set here are shared ones that
    // pictureNamed has Caro versions for.
    if (bubble != 2)
        place.picture = place.frame.size.width <= 180 ? "ccchat2.png" : "ccchat1.png";
    return place;
}

void CaroView::viewDidLoad()
{
    TwoPlayerTableScreen::viewDidLoad();
    // Made once and kept for every opening. It may be null, which clickSetSpeed checks.
    m_optionSpeed = ScreenRegistry::make("menuSpeed");
    // The ring's pictures are drawn at its view's size and keep it, sitting on
    // the view's bottom.
    setRingContentMode(platform::ContentMode::Bottom);
}

void CaroView::viewWillAppear(bool animated)
{
    TwoPlayerTableScreen::viewWillAppear(animated);
    // Coming back to the screen during a game must keep the board and its stones, so everything
    // below is skipped.
    if (isInBoard())
        return;
    // The next blink step shows "caro-start2.png".
    setStartImageName("caro-start.png");
    // The speed chosen on an earlier visit is dropped; the next start request sends 1 unless the
    // user picks again.
    m_customInterval = 1;
    // Each visit outside a game gets a board of its own, at the scale the user
    // left the last one.
    const auto children = view().subviews();
    // Old boards are found by type in a copy of the list, since removing a child changes the
    // view's own.
    for (const auto& child : children) {
        if (dynamic_cast<CaroBoard*>(child.get()))
            child->removeFromSuperview();
    }
    const double side = CaroBoard::boardSize();
    m_board = std::make_shared<CaroBoard>(platform::Rect { 0, 0, side, side }, this);
    // The handler reads m_intents when a move is made, not now, so intents set or replaced later
    // still take effect.
    m_board->setOnMove([this](int8_t column, int8_t row) { performIntent("move", m_intents.onMove, column, row); });
    m_board->setCenter(view().bounds().center());
    // Index 1 puts the board just over the first subview and under the others; an empty view only
    // has index 0.
    view().insertSubview(m_board, view().subviews().empty() ? 0 : 1);
    if (auto stake = btnCuoc())
        stake->setFrame(stakeFrameOnAppear());
    if (auto start = btnStart())
        start->setHidden(false);
}

void CaroView::setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players)
{
    TwoPlayerTableScreen::setPlayersWithRoomId(roomId, boardId, ownerId, money, std::move(players));
    if (auto stake = btnCuoc())
        stake->setHidden(false);
}

void CaroView::setOwnerWithNewOwner(int32_t ownerId)
{
    TwoPlayerTableScreen::setOwnerWithNewOwner(ownerId);
    if (auto stake = btnCuoc())
        stake->setTitleColor(platform::Color::orange());
}

void CaroView::setKindOfStart(int32_t kind)
{
    TwoPlayerTableScreen::setKindOfStart(kind);
    if (auto start = btnStart())
        start->titleLabel().setFont(platform::Font::boldSystemFont(14));
}

void CaroView::clickCaroStart(platform::Control& sender)
{
    // After a finished game the button says continue: the old stones are cleared and the stake is
    // shown before the shared start handling runs. The kind is tested first because that handling
    // may change it.
    if (btnStart() && startKind() == StartButton::Kind::Continue) {
        if (m_board)
            m_board->reset();
        if (auto stake = btnCuoc())
            stake->setHidden(false);
    }
    clickStartGame(sender);
}

void CaroView::sendStartRequest()
{
    // Only the speed is handed over; the room and board ids are added by whoever set the intent.
    performIntent("start", m_intents.onStart, m_customInterval);
}

void CaroView::startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs, bool)
{
    // The first-game flag makes no difference here, so both overloads start a game the same way.
    startWithMoveFirst(firstMoverId, intervalMs);
}

void CaroView::startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs)
{
    // The owner's and the ready player's marks stay as they were and show the
    // stones each plays.
    const bool shown[2] = { okMark(0) && !okMark(0)->isHidden(), okMark(2) && !okMark(2)->isHidden() };
    // The marks' visibility was read before this call and is restored below, so whatever it does
    // to them does not last.
    TwoPlayerTableScreen::startWithMoveFirst(firstMoverId, intervalMs);
    const bool userFirst = firstMoverId == myId();
    // Only seats 0 and 2 are used at this table; seat / 2 turns them into indexes 0 and 1 of
    // shown.
    for (int32_t seat : { 0, 2 }) {
        auto mark = okMark(seat);
        if (!mark || !m_board)
            continue;
        // The first mover plays X. With the user first, seat 0 gets X and seat 2 gets O; otherwise
        // seat 0 gets O and seat 2 gets X.
        const bool playsX = (seat == 0) == userFirst;
        mark->setImage(playsX ? m_board->imgX() : m_board->imgO());
        mark->setHidden(!shown[seat / 2]);
    }
    if (auto start = btnStart())
        start->setHidden(true);
}

void CaroView::prepareBoardForGame(int32_t)
{
    // There is no board until the screen has appeared once outside a game.
    if (!m_board)
        return;
    m_board->reset();
    m_board->initXO();
}

void CaroView::playMoveOnBoard(int32_t x, int32_t y)
{
    // The sound plays even when there is no board to show the move on.
    PlaySound::playSoundMove();
    if (m_board)
        m_board->moveWithX(x, y, 1);
}

// The winner's id and the two direction values are ignored; only the move and the win point reach
// the board.
void CaroView::moveAndWinWithWhoWin(int32_t, int8_t x, int8_t y, int8_t winX, int8_t winY, int8_t, int8_t)
{
    // The turn, the clock and the sounds stay as they are: the game is closed
    // right after this.
    if (m_board)
        m_board->moveAndWinWithX(x, y, winX, winY, 1);
}

void CaroView::closeBoardWithInfo(const std::string& text)
{
    TwoPlayerTableScreen::closeBoardWithInfo(text);
    // Brings back the button that startWithMoveFirst hid.
    if (auto start = btnStart())
        start->setHidden(false);
}

// The stake moves in the table's own 0.5 s, on the platform's usual curve, and
// keeps its font: to the start button's place for a game, back after it.
void CaroView::animationForButtonCuoc()
{
    auto stake = btnCuoc();
    if (!stake)
        return;
    platform::Rect frame = stakeFrameAfterGame();
    // The target depends on isInBoard at the time of the call, so that state must be updated
    // before this runs.
    if (isInBoard() && btnStart())
        frame = btnStart()->frame();
    platform::View::animateWithDuration(0.5, [stake, frame] { stake->setFrame(frame); });
}

void CaroView::createRightButtonsWithKindOf(int32_t kind)
{
    auto column = viewRight();
    // Without a column no rows can be built, but the new kind is still recorded with the existing
    // buttons.
    if (!column) {
        setColumnButtons(kind, btnDraw(), btnLose());
        return;
    }
    column->removeAllSubviews();
    // These start as the current buttons and are replaced only when a row below creates new ones.
    std::shared_ptr<platform::Button> draw = btnDraw();
    std::shared_ptr<platform::Button> lose = btnLose();
    if (kind == kOwnerIdle) {
        addColumnRow(0, "caro-toc-do-danh.png", "VURO_toc_do", &CaroView::clickSetSpeed, nullptr);
        addColumnRow(1, "caro-mat-khau.png", "VURO_dat_pass", &CaroView::clickSetPass, nullptr);
        addColumnRow(2, "caro-moi-choi.png", "VURO_invite", &CaroView::clickInvite, nullptr);
    } else if (kind == kFirstMover || kind == kSecondMover) {
        // Row 0 stays empty during a game. A kind other than the three handled here adds no rows.
        addColumnRow(1, "caro-xin-thua.png", "VURO_pleaseLose", &CaroView::clickLose, &lose);
        addColumnRow(2, "caro-xin-hoa.png", "VURO_pleaseDraw", &CaroView::clickDraw, &draw);
    }
    setColumnButtons(kind, std::move(draw), std::move(lose));
}

// Builds one row: a button that calls the given member function, and a caption. The button is
// handed back through keep, which is null for rows whose button is not needed later.
void CaroView::addColumnRow(int32_t row, const char* picture, const char* captionKey, void (CaroView::*action)(),
    std::shared_ptr<platform::Button>* keep)
{
    // The row's button carries its picture; the caption lies over its lower part.
    auto button = TwoPlayerColumn::addButton(*viewRight(), { 0, TwoPlayerColumn::rowTop(row), 80, 60 }, *this, captionKey,
        [this, action] { (this->*action)(); });
    button->setImage(platform::Image::namedOrStandIn(picture));
    auto caption = addColumnCaption(row, captionKey);
    caption->setShadowColor(caption->textColor());
    if (keep)
        *keep = button;
}

void CaroView::clickSetSpeed()
{
    if (!m_optionSpeed) {
        ScreenRegistry::isBuilt("menuSpeed");
        return;
    }
    view().addSubview(m_optionSpeed->rootView());
    // Called by hand, because the popup is shown by adding its view rather than by presenting its
    // controller.
    m_optionSpeed->viewWillAppear(false);
}

void CaroView::sendDrawOffer() { performIntent("offer draw", m_intents.onOfferDraw); }

void CaroView::sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept)
{
    // The ids are passed on as received, not read from the screen, so the answer stays tied to the
    // table it was given for.
    performIntent("answer draw", m_intents.onAnswerDraw, roomId, boardId, accept);
}

void CaroView::sendResignation(int8_t roomId, int8_t boardId)
{
    performIntent("resign", m_intents.onResign, roomId, boardId);
}
