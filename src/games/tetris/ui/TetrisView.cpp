#include "games/tetris/ui/TetrisView.h"

#include "app/PlayerDetailPopup.h"
#include "app/PlaySound.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/StartButton.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TwoPlayerColumn.h"
#include "games/tetris/ui/TetrisGeometry.h"
#include "games/tetris/ui/TetrisPainter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Size.h"
#include "platform/ui/Touch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using games::tetris::PlacementReport;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kSlide = 0.5;
// Wider bubbles than this take the long picture.
constexpr double kShortBubble = 160;
// A row of a column: its icon, and under it its caption of one line or two.
constexpr double kIconSide = 34;
constexpr double kCaptionBelowIcon = 8;
constexpr double kCaptionTwoLines = 28;
// The right-hand column, between the gauge and the window's edge: its icons'
// middle, and its captions' width, which keeps them clear of both.
constexpr double kRightColumnMiddle = 292;
constexpr double kRightCaptionWidth = 52;
constexpr double kOneLineHeight = 18;
constexpr platform::Size kLottoSize { 48, 24 };

Rect captionFrame(double middle, double iconTop, double width)
{
    return { middle - width / 2, iconTop + kIconSide + kCaptionBelowIcon, width, kCaptionTwoLines };
}

// A caption set for two lines whose text takes one stands where a one-line
// caption does, under its icon, not halfway down the room for two.
void settleOnOneLine(platform::Label& caption)
{
    if (caption.numberOfLines() == 1 || caption.font().sizeOf(caption.text()).width > caption.bounds().size.width)
        return;
    const Rect frame = caption.frame();
    caption.setNumberOfLines(1);
    caption.setFrame({ frame.origin, { frame.size.width, kOneLineHeight } });
}

} // namespace

TetrisView::TetrisView() : TwoPlayerTableScreen("TetrisView"), m_engine(*this) { }

TetrisView::~TetrisView() = default;

const platform::InterfaceTable& TetrisView::tetrisInterfaceTable()
{
    using S = TetrisView;
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TetrisView", &TwoPlayerTableScreen::twoPlayerInterfaceTable())
              .outlet("stage", &S::m_stage)
              .outlet("viewCuoc", &S::m_viewCuoc)
              .outlet("bgBorderBoard", &S::m_bgBorderBoard)
              .outlet("backGround", &S::m_backGround)
              .outlet("lblMeMark", &S::m_lblMeMark)
              .outlet("lblOwnerMark", &S::m_lblOwnerMark)
              .outlet("btnExit", &S::m_btnExit)
              .outlet("btnChat", &S::m_btnChat)
              .outlet("lblChatCaption", &S::m_lblChatCaption);
    return table;
}

ShellTraits TetrisView::shellTraits() const
{
    ShellTraits traits;
    traits.gameTable = true;
    traits.tableGame = 8; // the falling-block game
    traits.backButton = false;
    traits.menuButton = false;
    return traits;
}

std::string TetrisView::pictureNamed(std::string_view name) const
{
    if (name == "button_chuc_nang.png")
        return "tetris_batdau.png";
    if (name == "button_chuc_nang2.png")
        return "tetris_batdau1.png";
    return std::string(name);
}

platform::View& TetrisView::tableView() { return m_stage ? *m_stage : view(); }

// --- view lifecycle ---

void TetrisView::viewDidLoad()
{
    TwoPlayerTableScreen::viewDidLoad();
    fitStageToScreen();
    m_painter = std::make_unique<TetrisPainter>(tableView());
}

void TetrisView::placeRightColumn()
{
    // Leave, chat and the lottery take the rows of the column across the well.
    const auto& rows = TetrisGeometry::kRowTops;
    const double iconX = kRightColumnMiddle - kIconSide / 2;
    if (m_btnExit)
        m_btnExit->setFrame({ iconX, rows[0], kIconSide, kIconSide });
    if (m_btnChat)
        m_btnChat->setFrame({ iconX, rows[1], kIconSide, kIconSide });
    if (btnLotto()) {
        btnLotto()->setFrame({ kRightColumnMiddle - kLottoSize.width / 2, rows[2] + (kIconSide - kLottoSize.height) / 2,
            kLottoSize.width, kLottoSize.height });
    }
    if (m_lblChatCaption)
        m_lblChatCaption->setText(tableText("VURO_chat"));
    for (const auto& [caption, row] : { std::pair { lblExit(), rows[0] }, std::pair { m_lblChatCaption, rows[1] } }) {
        if (!caption)
            continue;
        caption->setFrame(captionFrame(kRightColumnMiddle, row, kRightCaptionWidth));
        fitColumnCaption(*caption, 12, 11, kOneLineHeight);
        settleOnOneLine(*caption);
    }
}

void TetrisView::fitStageToScreen()
{
    if (!m_stage)
        return;
    // The stage is the upright phone screen, in its points. The phone's window,
    // turned upright, is that screen; the tablet's shows it as high as it is.
    const platform::Size screen = view().bounds().size;
    const double scale = std::min(screen.width / TetrisGeometry::kWidth, screen.height / TetrisGeometry::kHeight);
    m_stage->setTransform(platform::AffineTransform::identity());
    m_stage->setFrame({ 0, 0, TetrisGeometry::kWidth, TetrisGeometry::kHeight });
    m_stage->setCenter({ screen.width / 2, screen.height / 2 });
    m_stage->setTransform(platform::AffineTransform::scale(scale, scale));
    placeRightColumn();
}

void TetrisView::viewWillAppear(bool animated)
{
    TwoPlayerTableScreen::viewWillAppear(animated);
    // The template has set the leave caption's text again, fitted to its own
    // box: the column is laid again with the stage.
    fitStageToScreen();
    // "tetris_batdau.png": the next blink step shows "tetris_batdau1.png".
    setStartImageName("tetris_batdau.png");
    m_customInterval = 1;
    if (m_viewCuoc)
        m_viewCuoc->setFrame(kStakeFrame);
    if (btnStart())
        btnStart()->setHidden(false);
}

void TetrisView::viewDidDisappear(bool animated)
{
    TwoPlayerTableScreen::viewDidDisappear(animated);
    // Off the navigation stack the table is left: its game must not go on
    // reporting pieces for it.
    if (!navigationController())
        m_engine.gameEnd();
}

// --- seats, stake, start ---

void TetrisView::setPlayersWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players)
{
    TwoPlayerTableScreen::setPlayersWithRoomId(roomId, boardId, ownerId, money, std::move(players));
    if (m_viewCuoc)
        m_viewCuoc->setHidden(false);
}

void TetrisView::setKindOfStart(int32_t kind)
{
    TwoPlayerTableScreen::setKindOfStart(kind);
    if (btnStart())
        btnStart()->titleLabel().setFont(platform::Font::boldSystemFont(kind == kStake ? 11.0 : 14.0));
}

void TetrisView::clickStartGame(platform::Control& sender)
{
    if (btnStart() && m_viewCuoc && startKind() == StartButton::Kind::Continue)
        m_viewCuoc->setHidden(false);
    TwoPlayerTableScreen::clickStartGame(sender);
}

void TetrisView::sendStartRequest()
{
    performIntent("start", m_intents.onStart, m_customInterval);
}

void TetrisView::setMoney(int32_t stake)
{
    TwoPlayerTableScreen::setMoney(stake);
    if (m_viewCuoc)
        m_viewCuoc->setTitle(zelText(stake));
}

void TetrisView::setOwnerWithNewOwner(int32_t ownerId)
{
    TwoPlayerTableScreen::setOwnerWithNewOwner(ownerId);
    if (m_viewCuoc)
        m_viewCuoc->setTitleColor(platform::Color::orange());
}

void TetrisView::unsetSeatInfoWithSeat(int32_t seat)
{
    // The mark keeps its last picture, which the end of a game shows again.
    auto mark = okMark(seat);
    auto picture = mark ? mark->image() : nullptr;
    TwoPlayerTableScreen::unsetSeatInfoWithSeat(seat);
    if (mark)
        mark->setImage(std::move(picture));
}

void TetrisView::playerLeaveWithId(int32_t userId)
{
    TwoPlayerTableScreen::playerLeaveWithId(userId);
    m_engine.gameEnd();
}

// --- the game ---

void TetrisView::startWithBricks(std::vector<int8_t> bricks)
{
    Util::callRung();
    setIsInBoard(true);
    setIsGameEnd(false);
    m_engine.gameInit(std::move(bricks));
    for (int32_t seat : { 0, 2 }) {
        if (auto mark = okMark(seat))
            mark->setHidden(true);
    }
    if (m_viewCuoc && btnStart()) {
        const Rect target = btnStart()->frame();
        platform::View::animateWithDuration(kSlide, [&] { m_viewCuoc->setFrame(target); });
    }
    if (btnStart())
        btnStart()->setHidden(true);
    if (iconMoney())
        iconMoney()->setHidden(true);
    createRightButtonsWithKindOf(kGuestIdle);
}

void TetrisView::closeBoardWithInfo(const std::string& text)
{
    TwoPlayerTableScreen::closeBoardWithInfo(text);
    if (m_viewCuoc)
        platform::View::animateWithDuration(kSlide, [&] { m_viewCuoc->setFrame(kStakeFrame); });
    if (btnStart())
        btnStart()->setHidden(false);
    m_engine.gameEnd();
}

// --- the icon column ---

void TetrisView::createRightButtonsWithKindOf(int32_t kind)
{
    setColumnKind(kind);
    auto column = viewRight();
    if (!column)
        return;
    column->removeAllSubviews();
    addColumnButton({ 23, 0, 35, 35 }, 37, "icon-nap-zel.png", "VURO_napZel", &TetrisView::napZel, false);
    if (kind == kOwnerIdle) {
        addColumnButton({ 23, 65, 34, 34 }, 98, "tetris_datmk.png", "VURO_dat_pass", &TetrisView::clickSetPassword, true);
        addColumnButton({ 23, 130, 34, 34 }, 163, "tetris_moiban.png", "VURO_invite", &TetrisView::clickInviteFriends, true);
    }
}

void TetrisView::addColumnButton(
    const Rect& frame, double captionTop, const char* picture, const char* captionKey, void (TetrisView::*action)(), bool shadow)
{
    auto column = viewRight();
    auto button = TwoPlayerColumn::addButton(*column, frame, *this, captionKey, [this, action] { (this->*action)(); });
    button->setImage(platform::Image::namedOrStandIn(picture));
    auto caption = std::make_shared<platform::Label>(Rect { 0, captionTop, 80, 18 });
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(platform::TextAlignment::Center);
    const platform::Font font = platform::Font::systemFont(12);
    caption->setFont(font);
    caption->setText(tableText(captionKey));
    // "Đặt mật khẩu bàn" needs 109 points of the 80: a caption too long for its
    // line goes on to a second one, which still ends above the next row's icon.
    if (font.sizeOf(caption->text()).width > 80) {
        caption->setNumberOfLines(2);
        caption->setFrame({ 0, captionTop, 80, std::ceil(2 * font.lineHeight()) });
    }
    const auto colour = lblExit() ? lblExit()->textColor() : platform::Color::white();
    caption->setTextColor(colour);
    if (shadow)
        caption->setShadowColor(colour);
    column->addSubview(caption);
}

// --- popups, each made anew from its upright layout ---

std::shared_ptr<platform::ViewController> TetrisView::makePopup(const std::string& className)
{
    const std::string upright = className == PlayerDetailPopup::kScreenClass ? "PlayerDetailTetrisView" : className + "Tetris";
    auto made = ScreenRegistry::make(upright);
    if (!made)
        return nullptr;
    // The chat lines live in the chat popup (or the table, before the first);
    // the new one takes them over.
    if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(made))
        chat->historyChat() = historyChat();
    auto& kept = m_popups[className];
    if (kept && kept->isViewLoaded())
        kept->rootView()->removeFromSuperview();
    kept = made;
    return made;
}

std::shared_ptr<platform::ViewController> TetrisView::popup(const std::string& className) const
{
    auto found = m_popups.find(className);
    return found == m_popups.end() ? nullptr : found->second;
}

void TetrisView::showPopup(const std::shared_ptr<platform::ViewController>& shown)
{
    if (!shown)
        return;
    const auto& layer = shown->rootView();
    layer->setTransform(platform::AffineTransform::identity());
    // Over the whole window, not only the stage: its layer darkens and holds back
    // every touch on the table around the popup too.
    view().addSubview(layer);
    shown->viewWillAppear(false);
    // The popups are laid out for the upright screen: they are shown as the stage
    // shows it, as high as the window (the phone's upright window at scale 1).
    const platform::Size window = view().bounds().size;
    const platform::Size made = layer->frame().size;
    const double scale = std::min(window.width / made.width, window.height / made.height);
    if (scale != 1) {
        layer->setTransform(platform::AffineTransform::scale(scale, scale));
        layer->setCenter({ window.width / 2, window.height / 2 });
    }
}

// The template's routes (the invitation mark on an empty seat, the player card)
// show the popup made last; a seat tap finds no player menu here.
void TetrisView::presentPopup(const std::string& className) { showPopup(popup(className)); }

void TetrisView::clickSetMoney()
{
    auto made = makePopup("menuCuoc");
    if (isMeOwner() && !isInBoard())
        showPopup(made);
}

void TetrisView::clickSetPassword() { showPopup(makePopup("menuPassword")); }
void TetrisView::clickInviteFriends() { showPopup(makePopup("menuMoiBan")); }
void TetrisView::clickChatBoardOfMe(platform::Control&) { showPopup(makePopup("boardChat")); }

void TetrisView::onRequestDetail(const PlayerCard& card)
{
    makePopup(std::string(PlayerDetailPopup::kScreenClass));
    TwoPlayerTableScreen::onRequestDetail(card);
}

// --- bubbles and gifts ---

TwoPlayerTableScreen::BubblePlace TetrisView::bubblePlace(int32_t bubble, double w) const
{
    const double width = w + 50;
    const bool wide = width > kShortBubble;
    Rect frame;
    BubblePlace place;
    if (bubble == 2) {
        const bool own = platform::Image::named("caro-khung-chat-5.png") != nullptr;
        place.picture = !wide ? (own ? "caro-khung-chat-5.png" : "ccchat5.png") : (own ? "caro-khung-chat-4.png" : "ccchat4.png");
        frame = { 240 - width / 2, 160 - 16, width, 32 };
        place.labelCentre = { (w + 100) / 2, 14 };
    } else {
        place.picture = wide ? "tetris-khung-chat-1.png" : "tetris-khung-chat-2.png";
        if (bubble == 0)
            frame = wide ? Rect { 160 - width / 2, 10, width, 40 } : Rect { 200, 10, width, 40 };
        else
            frame = { 65, 20, width, 40 };
        place.labelCentre = { width / 2 + 6, 17 };
    }
    // A bubble that would run past the screen's right edge (the user's short
    // one once wider than 120 points, the notice once wider than 160) moves in
    // just far enough, so that its text is not cut there.
    frame.origin.x = std::max(0.0, std::min(frame.origin.x, TetrisGeometry::kWidth - frame.size.width));
    place.frame = frame;
    return place;
}

Point TetrisView::giftSlot(bool mine, double slot) const { return mine ? Point { 30 * slot + 170, 80 } : Point { 30 * slot - 20, 80 }; }

Point TetrisView::giftStart(bool fromMe) const { return fromMe ? Point { 270, 80 } : Point { 50, 80 }; }

// --- touches ---

double TetrisView::now() const { return platform::RunLoop::main().clock().now(); }

void TetrisView::touchesBegan(const platform::Touches& touches, const platform::Event&)
{
    if (!touches.empty())
        m_touches.touchesBegan(touches.front()->locationInView(&tableView()), now());
}

void TetrisView::touchesMoved(const platform::Touches& touches, const platform::Event&)
{
    if (touches.empty())
        return;
    using Move = TetrisTouchControls::Move;
    switch (m_touches.touchesMoved(touches.front()->locationInView(&tableView()), now())) {
    case Move::Left: m_engine.moveBlockLeft(); break;
    case Move::Right: m_engine.moveBlockRight(); break;
    case Move::Down: m_engine.moveBlockDown(); break;
    case Move::HardDrop: m_engine.moveBlockDownFast(); break;
    case Move::None: break;
    }
}

void TetrisView::touchesEnded(const platform::Touches& touches, const platform::Event&)
{
    if (!touches.empty() && m_touches.touchesEnded(touches.front()->locationInView(&tableView()), now()))
        m_engine.rotateBlock();
}

// --- what the engine asks of the table ---

TetrisPainter& TetrisView::cells()
{
    // The engine may start before the table was ever shown: its view (and the
    // painter with it) is made then.
    if (!m_painter)
        view();
    return *m_painter;
}

void TetrisView::gameDidInit()
{
    if (m_backGround)
        m_backGround->setCenter(TetrisGeometry::kBoardCentre);
    cells().removeAllCellInBoard();
    cells().removeAllCellInBlock();
    cells().removeAllCellInBlockDown();
    cells().removeAllCellInNextBlock();
    cells().createGauge();
}

void TetrisView::gameDidEnd()
{
    if (!isViewLoaded())
        return;
    cells().removeAllCellInBoard();
    cells().removeAllCellInBlock();
    cells().removeAllCellInBlockDown();
    cells().removeAllCellInNextBlock();
    cells().removeGauge();
    const bool owner = isMeOwner();
    createRightButtonsWithKindOf(owner ? kOwnerIdle : kGuestIdle);
    if (auto mark = okMark(owner ? 0 : 2))
        mark->setHidden(false);
}

void TetrisView::drawBoard()
{
    if (const auto* board = m_engine.gameBoard())
        cells().drawBoard(*board);
}

void TetrisView::drawBlock()
{
    if (const auto* block = m_engine.gameBlock())
        cells().drawBlock(*block);
}

void TetrisView::moveBlockPictures(int rows, int columns) { cells().moveBlockPictures(rows, columns); }
void TetrisView::removeAllCellInBlock() { cells().removeAllCellInBlock(); }

void TetrisView::drawDownBlock()
{
    if (const auto* ghost = m_engine.downBlock())
        cells().drawDownBlock(*ghost);
}

void TetrisView::removeAllCellInBlockDown() { cells().removeAllCellInBlockDown(); }

void TetrisView::drawNextBlock()
{
    if (const auto* next = m_engine.nextBlock())
        cells().drawNextBlock(*next);
}

void TetrisView::effectBouncingView() { cells().effectBouncingView(); }
void TetrisView::effectBingo(int row) { cells().effectBingo(row); }
void TetrisView::drawEnemyHeight(int steps) { cells().drawEnemyHeight(m_engine.fHeight(), steps); }
void TetrisView::playTetrisBingo() { PlaySound::playTetrisBingo(); }
void TetrisView::playTetrisRotate() { PlaySound::playTetrisRotate(); }

void TetrisView::setMeMark(const std::string& text)
{
    if (m_lblMeMark)
        m_lblMeMark->setText(text);
}

void TetrisView::setOwnerMark(const std::string& text)
{
    if (m_lblOwnerMark)
        m_lblOwnerMark->setText(text);
}

void TetrisView::sendBrickToServer(const PlacementReport& report)
{
    performIntent("placement", m_intents.onPlacement, report);
}
