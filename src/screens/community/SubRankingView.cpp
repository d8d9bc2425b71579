/*
 * Shows one ranking list page by page and the card of a tapped player. Loading asks for page 0;
 * each pull-up past the threshold raises m_page and asks again, with m_reloading holding back
 * further pulls meanwhile. New players go into the vector handed out by listSubRanking, and
 * forceReloadTableView then redraws the rows, moves the footer below them and ends the reloading
 * state on a later turn of the main loop. A tap requests the player's details, and onRequestDetail
 * lays the card over the list.
 */
#include "screens/community/SubRankingView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/PlayerDetailView.h"

VURO_REGISTER_SCREEN(SubRankingView)

const platform::InterfaceTable& SubRankingView::subRankingViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("SubRankingView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &SubRankingView::m_myTableView)
              .action("doExit", &SubRankingView::doExit);
    return table;
}

double SubRankingView::rowHeight() { return Util::isPad() ? kTabletRowHeight : kRowHeight; }

void SubRankingView::viewDidLoad()
{
    showLoadingScreen();
    VuroViewController::viewDidLoad();
    m_playerDetailView = std::make_shared<PlayerDetailView>();
    // List and page number are reset together, so the first request below starts again at page 0
    // with no rows left from an earlier load.
    m_listSubRanking.clear();
    m_page = 0;
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
    askForPage();
    // Testing m_footer keeps a repeated load from adding a second footer to the table.
    if (!m_footer && m_myTableView) {
        const auto table = m_myTableView->frame().size;
        m_footer = std::make_shared<platform::RefreshTableHeaderView>(
            platform::Rect {{0, m_myTableView->contentSize().height}, {table.width, kFooterHeight}});
        m_footer->setBackgroundColor(platform::Color::clear());
        m_footer->setBottomBorderThickness(0);
        // The footer lies on the dark felt, so its captions are light.
        m_footer->statusLabel().setTextColor(platform::Color::rgb(214, 226, 240));
        m_footer->lastUpdatedLabel().setTextColor(platform::Color::rgb(214, 226, 240));
        if (Util::isPad()) {
            m_footer->statusLabel().setFont(platform::Font::boldSystemFont(16));
            m_footer->lastUpdatedLabel().setFont(platform::Font::systemFont(14));
        }
        const auto& texts = Resources::getInstance();
        m_footer->setCaptions({.pullDown = texts.textOrEmpty("VURO_pullDownToRefresh"),
            .release = texts.textOrEmpty("VURO_releaseToRefresh"),
            .loading = texts.textOrEmpty("VURO_load"),
            .lastUpdate = texts.textOrEmpty("VURO_lastUpdate"),
            .neverUpdated = texts.textOrEmpty("VURO_neverUpdate")});
        m_myTableView->addSubview(m_footer);
        m_myTableView->setShowsVerticalScrollIndicator(true);
    }
}

void SubRankingView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    WindowTitle::setUppercaseTextOfKey("VURO_ranking");
}

void SubRankingView::askForPage()
{
    // The strongest lists are told apart by the type, which is narrowed to int8_t for the request,
    // so a game id has to lie between -128 and 127 to arrive unchanged. Type 0 has a request of
    // its own that needs no game id.
    if (m_subRankingType != kRichest)
        GlobalService::getInstance().requestStrongestWithPage(m_page, static_cast<int8_t>(m_subRankingType));
    else
        GlobalService::getInstance().requestRichestWithPage(m_page);
}

void SubRankingView::onNextPage()
{
    // The page is raised before the request, so the first pull-up asks for page 1, page 0 having
    // been requested on load.
    ++m_page;
    showLoadingScreen();
    askForPage();
}

double SubRankingView::pullUpThreshold() const
{
    // Measured against the scroll offset, which is the top edge of the visible part. With 20 phone
    // rows the content is 20 * 50 = 1000 points high, so the pull-up counts from an offset of 1000
    // - 220 = 780. Without a table the threshold is 0.
    return m_myTableView ? m_myTableView->contentSize().height - kPullUpDistance : 0;
}

void SubRankingView::scrollViewDidScroll(platform::ScrollView& scrollView)
{
    // Only a drag by the user changes the caption; movement after the finger lifts does not. While
    // a page is being loaded the footer keeps its loading state.
    if (!m_footer || m_reloading || !scrollView.isDragging())
        return;
    const double offset = scrollView.contentOffset().y;
    const double threshold = pullUpThreshold();
    // Each branch tests the present state as well as the offset, so the state is set only when the
    // threshold is crossed and not on every scroll step. Dragging to 790 with a threshold of 780
    // turns Normal into Pulling, and going back to 770 before letting go turns it to Normal again.
    if (m_footer->state() == platform::RefreshTableHeaderView::State::Pulling && offset < threshold)
        m_footer->setState(platform::RefreshTableHeaderView::State::Normal);
    else if (m_footer->state() == platform::RefreshTableHeaderView::State::Normal && offset >= threshold)
        m_footer->setState(platform::RefreshTableHeaderView::State::Pulling);
}

void SubRankingView::scrollViewDidEndDragging(platform::ScrollView& scrollView, bool)
{
    // Uses the same threshold as scrollViewDidScroll, so letting go loads a page just where the
    // footer shows its release caption. The flag lets one pull ask for one page only, until the
    // reload is finished.
    if (m_reloading || scrollView.contentOffset().y < pullUpThreshold())
        return;
    m_reloading = true;
    onNextPage();
    if (m_footer)
        m_footer->setState(platform::RefreshTableHeaderView::State::Loading);
    platform::View::animateWithDuration(platform::RefreshTableHeaderView::kInsetInDuration,
        [&scrollView] { scrollView.setContentInset({platform::RefreshTableHeaderView::kLoadingInset, 0, 0, 0}); });
}

void SubRankingView::forceReloadTableView()
{
    if (!m_myTableView)
        return;
    m_myTableView->reloadData();
    if (m_footer) {
        // The footer's place is worked out from the player count, not read from the table's
        // content size: 30 phone rows put it at 30 * 50 = 1500. This holds only while the rows all
        // have the height rowHeight() gives.
        m_footer->setFrame({{0, static_cast<double>(m_listSubRanking.size()) * rowHeight()},
            {m_myTableView->frame().size.width, kFooterHeight}});
    }
    // The finish is queued, so it runs after this call has returned. The screen may be gone by
    // then, so the closure holds a weak pointer to m_alive and touches the raw this only if that
    // can still be locked.
    platform::dispatchToMain([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock())
            dataSourceDidFinishLoadingNewData();
    });
}

void SubRankingView::dataSourceDidFinishLoadingNewData()
{
    // Opens the way for the next pull-up; the footer is then told to leave its loading state.
    m_reloading = false;
    if (m_footer && m_myTableView)
        m_footer->scrollViewDataSourceDidFinishedLoading(*m_myTableView);
}

int SubRankingView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listSubRanking.size());
}

std::shared_ptr<platform::TableViewCell> SubRankingView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // The row number is part of the identifier, so a kept cell goes back only to its own row: row
    // 3 asks for "cellSubRanking_3". buildRow only adds subviews, and a cell taken over from
    // another row would show two players on top of each other.
    const std::string identifier = "cellSubRanking_" + std::to_string(path.row);
    if (auto kept = table.dequeueReusableCellWithIdentifier(identifier))
        return kept;
    auto cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listSubRanking.size())
        return cell;
    const Player& player = m_listSubRanking[row];
    // The richest list shows money, the others the level: level 12 at 40 percent reads "Level: 12
    // + 40%", the doubled percent sign printing as one.
    const std::string info = m_subRankingType == kRichest
        ? CommunityRow::moneyText(player.money())
        : Util::format("Level: %d + %d%%", {player.level().lv(), player.level().percent()});
    buildRow(*cell, player, info, path.row);
    return cell;
}

void SubRankingView::buildRow(platform::TableViewCell& cell, const Player& player, const std::string& info, int row)
{
    if (Util::isPad()) {
        buildTabletRow(cell, player, info, row);
        return;
    }
    auto& content = cell.contentView();
    content.addSubview(CommunityRow::label({55, 0, 350, 21}, platform::Font::boldSystemFont(14), platform::Color::white(),
        platform::TextAlignment::Left, player.name()));
    // The status starts after the avatar, not over its lower part, and its
    // line ends above the separator.
    auto status = std::make_shared<CustomLabel>(platform::Rect {55, 31, 382, 17});
    status->setTextColor(platform::Color::white());
    status->setFont(platform::Font::systemFont(12));
    status->setBackgroundColor(platform::Color::clear());
    status->setTextAlignment(platform::TextAlignment::Left);
    status->setText(player.userProfile().status());
    content.addSubview(std::move(status));
    content.addSubview(CommunityRow::label({55, 16, 184, 21}, platform::Font::boldSystemFont(14), platform::Color::yellow(),
        platform::TextAlignment::Left, info));
    content.addSubview(CommunityRow::avatar({0, 0, 50, 50}, player.avatar()));
    // The rank label spans the row and is aligned right, so the number ends at x 470, level with
    // the separator's end at 10 + 460. Rows count from 0 and ranks from 1.
    content.addSubview(CommunityRow::label({0, 10, 470, 32}, platform::Font::systemFont(16), platform::Color::white(),
        platform::TextAlignment::Right, Util::format("%d", {row + 1})));
    content.addSubview(CommunityRow::picture({10, 48, 460, 2}, "line_server_list.png"));
}

// The phone's row drawn for the tablet's window: a 14-point name beside a
// 50-point avatar in an 80-point row reads as a phone list on the large
// screen, so the avatar, the lines and the rank grow with the row.
void SubRankingView::buildTabletRow(platform::TableViewCell& cell, const Player& player, const std::string& info, int row)
{
    auto& content = cell.contentView();
    // The texts start 16 points right of the avatar: 12 + 80 + 16 = 108. Below each other they
    // take 8 to 38, 40 to 68 and 70 to 94, which leaves the separator free at 98 to 100.
    const double textLeft = kTabletAvatar.maxX() + 16;
    content.addSubview(CommunityRow::avatar(kTabletAvatar, player.avatar()));
    content.addSubview(CommunityRow::label({textLeft, 8, 640, 30}, platform::Font::boldSystemFont(24),
        platform::Color::white(), platform::TextAlignment::Left, player.name()));
    content.addSubview(CommunityRow::label({textLeft, 40, 640, 28}, platform::Font::boldSystemFont(22),
        platform::Color::yellow(), platform::TextAlignment::Left, info));
    auto status = std::make_shared<CustomLabel>(platform::Rect {textLeft, 70, 760, 24});
    status->setTextColor(platform::Color::white());
    status->setFont(platform::Font::systemFont(18));
    status->setBackgroundColor(platform::Color::clear());
    status->setTextAlignment(platform::TextAlignment::Left);
    status->setText(player.userProfile().status());
    content.addSubview(std::move(status));
    content.addSubview(CommunityRow::label({0, 30, 996, 40}, platform::Font::boldSystemFont(30), platform::Color::white(),
        platform::TextAlignment::Right, Util::format("%d", {row + 1})));
    content.addSubview(CommunityRow::picture({16, kTabletRowHeight - 2, 992, 2}, "line_server_list.png"));
}

void SubRankingView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    // A negative row turns into a huge number in the cast to size_t, so this one test rejects rows
    // on both sides of the list.
    if (row < m_listSubRanking.size())
        GlobalService::getInstance().requestInfoOfWithIDDB(m_listSubRanking[row].IDDB());
}

void SubRankingView::onRequestDetail(const PlayerCard& card)
{
    m_data = card;
    // The filling is queued so that it comes after the card has been added and told to appear
    // below. The closure takes its own copy of the card, as the reference may no longer be valid
    // when it runs.
    platform::dispatchToMain([this, card, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock() && m_playerDetailView)
            m_playerDetailView->updateViewWithData(card);
    });
    if (!m_playerDetailView)
        return;
    view().addSubview(m_playerDetailView->rootView());
    // The card is added as a plain subview and not pushed, so its appearance step is called by
    // hand.
    m_playerDetailView->viewWillAppear(false);
    // The card's layer keeps the whole-screen frame its appearance gave it, on
    // the phone too: a 480 x 280 layer left the list's last row bright and
    // tappable under a hard edge below the card.
}

void SubRankingView::doExit()
{
    // No title is restored here; RankingView, which pushes this screen, sets its own in
    // viewWillAppear.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}
