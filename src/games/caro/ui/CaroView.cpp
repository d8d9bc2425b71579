#include "games/caro/ui/CaroView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/RowMetrics.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TwoPlayerBubbleSpots.h"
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

// Outside a game the stake stands in the left column under the top seat, as on
// the other two-player tables: in the board's middle it hid the stones of the
// game just played and lay under the result notice.
platform::Rect CaroView::stakeFrameOnAppear() { return TwoPlayerTableScreen::idleStakeFrame(); }

platform::Rect CaroView::stakeFrameAfterGame() { return stakeFrameOnAppear(); }

std::string CaroView::pictureNamed(std::string_view name) const
{
    static const std::map<std::string_view, const char*> caroPictures {
        { "button_chuc_nang.png", "caro-start.png" },
        { "button_chuc_nang2.png", "caro-start2.png" },
        { "boss.png", "owner.png" },
        { "ready.png", "ok.png" },
        { "ccchat1.png", "caro-khung-chat-1.png" },
        { "ccchat2.png", "caro-khung-chat-2.png" },
        { "ccchat3.png", "caro-khung-chat-3.png" },
        { "ccchat4.png", "caro-khung-chat-4.png" },
        { "ccchat5.png", "caro-khung-chat-5.png" },
    };
    const auto found = caroPictures.find(name);
    return found == caroPictures.end() ? std::string(name) : std::string(found->second);
}

TwoPlayerTableScreen::BubblePlace CaroView::wrappedBubblePlace(int32_t bubble, double width, int lines) const
{
    // Both seat bubbles keep the short picture up to 180 points wide; the
    // opponent's is not held to Cờ tướng's 160 (the phone's column bubble has
    // a picture of its own).
    constexpr int32_t kOpponentBubble = 1;
    constexpr double kLongestShortSeatBubble = 180;
    const auto seatPicture = [](BubblePlace place) {
        if (place.picture == "ccchat1.png" || place.picture == "ccchat2.png")
            place.picture = place.frame.size.width <= kLongestShortSeatBubble ? "ccchat2.png" : "ccchat1.png";
        return place;
    };
    BubblePlace place = TwoPlayerTableScreen::wrappedBubblePlace(bubble, width, lines);
    if (bubble == kOpponentBubble)
        place = seatPicture(place);
    const platform::View* table = m_board ? m_board->superview() : nullptr;
    if (!table)
        return place;
    const platform::View* board = m_board.get();
    // At a game's end the stake slides back to its place as the result shows.
    std::vector<platform::Rect> reserved;
    if (!isInBoard())
        reserved.push_back(stakeFrameAfterGame());
    // On the phone the user's bubble stays on the board, over empty cells;
    // the opponent's hangs under its seat in the left column.
    place = TwoPlayerBubbleSpots::placeSeatBubble(bubble, width, lines, place, *table, chatBubble(bubble).get(),
        [board](const platform::View& view) { return view.isDescendantOf(*board) && view.tag() != CaroBorder::kBorderTag; },
        reserved, board->frame());
    return bubble == kOpponentBubble ? seatPicture(place) : place;
}

void CaroView::viewDidLoad()
{
    TwoPlayerTableScreen::viewDidLoad();
    m_optionSpeed = ScreenRegistry::make("menuSpeed");
    // The ring's pictures are drawn at its view's size and keep it, sitting on
    // the view's bottom.
    setRingContentMode(platform::ContentMode::Bottom);
}

void CaroView::viewWillAppear(bool animated)
{
    TwoPlayerTableScreen::viewWillAppear(animated);
    if (isInBoard())
        return;
    m_customInterval = 1;
    // Each visit outside a game gets a board of its own, at the scale the user
    // left the last one.
    const auto children = view().subviews();
    for (const auto& child : children) {
        if (dynamic_cast<CaroBoard*>(child.get()))
            child->removeFromSuperview();
    }
    const double side = CaroBoard::boardSize();
    m_board = std::make_shared<CaroBoard>(platform::Rect { 0, 0, side, side }, this);
    m_board->setOnMove([this](int8_t column, int8_t row) { performIntent("move", m_intents.onMove, column, row); });
    m_board->setOnSettled([this] { keepBubblesClear(); });
    m_board->setCenter(view().bounds().center());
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
    // A light gold, read on the brown wood of the stake's button.
    if (auto stake = btnCuoc())
        stake->setTitleColor(platform::Color::rgb(255, 214, 120));
}

void CaroView::setKindOfStart(int32_t kind)
{
    TwoPlayerTableScreen::setKindOfStart(kind);
    // Caro's title is a size smaller than the other tables', and as small as
    // theirs where the title needs it.
    if (auto start = btnStart()) {
        const double fitted = start->titleLabel().font().pointSize();
        start->titleLabel().setFont(platform::Font::boldSystemFont(std::min(fitted, tableFontSize(14))));
    }
}

void CaroView::clickCaroStart(platform::Control& sender)
{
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
    performIntent("start", m_intents.onStart, m_customInterval);
}

void CaroView::startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs, bool)
{
    startWithMoveFirst(firstMoverId, intervalMs);
}

void CaroView::startWithMoveFirst(int32_t firstMoverId, int32_t intervalMs)
{
    // The owner's and the ready player's marks stay as they were and show the
    // stones each plays.
    const bool shown[2] = { okMark(0) && !okMark(0)->isHidden(), okMark(2) && !okMark(2)->isHidden() };
    TwoPlayerTableScreen::startWithMoveFirst(firstMoverId, intervalMs);
    const bool userFirst = firstMoverId == myId();
    for (int32_t seat : { 0, 2 }) {
        auto mark = okMark(seat);
        if (!mark || !m_board)
            continue;
        const bool playsX = (seat == 0) == userFirst;
        mark->setImage(playsX ? m_board->imgX() : m_board->imgO());
        mark->setHidden(!shown[seat / 2]);
    }
    if (auto start = btnStart()) {
        start->setHidden(true);
        moveStakeTo(start->frame());
    }
}

void CaroView::prepareBoardForGame(int32_t)
{
    if (!m_board)
        return;
    m_board->reset();
    m_board->initXO();
}

void CaroView::playMoveOnBoard(int32_t x, int32_t y)
{
    PlaySound::playSoundMove();
    if (m_board)
        m_board->moveWithX(x, y, 1);
}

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
    moveStakeTo(stakeFrameAfterGame());
    if (auto start = btnStart())
        start->setHidden(false);
}

void CaroView::moveStakeTo(const platform::Rect& frame)
{
    auto stake = btnCuoc();
    if (!stake)
        return;
    platform::View::animateWithDuration(0.5, [stake, frame] { stake->setFrame(frame); });
}

void CaroView::createRightButtonsWithKindOf(int32_t kind)
{
    auto column = viewRight();
    if (!column) {
        setColumnButtons(kind, btnDraw(), btnLose());
        return;
    }
    column->removeAllSubviews();
    std::shared_ptr<platform::Button> draw = btnDraw();
    std::shared_ptr<platform::Button> lose = btnLose();
    if (kind == kOwnerIdle) {
        addColumnRow(0, "caro-toc-do-danh.png", "VURO_toc_do", &CaroView::clickSetSpeed, nullptr);
        addColumnRow(1, "caro-mat-khau.png", "VURO_dat_pass", &CaroView::clickSetPass, nullptr);
        addColumnRow(2, "caro-moi-choi.png", "VURO_invite", &CaroView::clickInvite, nullptr);
    } else if (kind == kFirstMover || kind == kSecondMover) {
        addColumnRow(1, "caro-xin-thua.png", "VURO_pleaseLose", &CaroView::clickLose, &lose);
        addColumnRow(2, "caro-xin-hoa.png", "VURO_pleaseDraw", &CaroView::clickDraw, &draw);
    }
    setColumnButtons(kind, std::move(draw), std::move(lose));
}

void CaroView::addColumnRow(int32_t row, const char* picture, const char* captionKey, void (CaroView::*action)(),
    std::shared_ptr<platform::Button>* keep)
{
    // One button under the picture and its caption takes the tap.
    const auto& m = RowMetrics::forDevice();
    auto button = std::make_shared<platform::Button>(platform::Rect { 0, 0, 0, m(60) });
    button->setShowsTouchWhenHighlighted(true);
    button->addTarget(*this, captionKey, [this, action](platform::Control&) { (this->*action)(); },
        platform::ControlEvent::TouchUpInside);
    viewRight()->addSubview(button);
    const ColumnRow placed = addColumnPictureAndCaption(row, platform::Image::namedOrStandIn(picture), captionKey);
    button->setFrame({ 0, placed.top, placed.width, m(60) });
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
    m_optionSpeed->viewWillAppear(false);
}

void CaroView::sendDrawOffer() { performIntent("offer draw", m_intents.onOfferDraw); }

void CaroView::sendDrawAnswer(int8_t roomId, int8_t boardId, bool accept)
{
    performIntent("answer draw", m_intents.onAnswerDraw, roomId, boardId, accept);
}

void CaroView::sendResignation(int8_t roomId, int8_t boardId)
{
    performIntent("resign", m_intents.onResign, roomId, boardId);
}
