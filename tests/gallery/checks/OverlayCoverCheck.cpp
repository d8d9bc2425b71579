/*
 * Finds bubbles, pills and notices that hide something a player needs. One walk of the view tree
 * sorts the shown views into overlays and views that must stay seen, each with its box in the
 * window. Each overlay is then compared with the second list, and where two boxes overlap, the
 * view drawn in front at the middle of the overlap decides whether it counts as covered. An
 * overlay is reported once at most.
 */
#include "gallery/checks/OverlayCoverCheck.h"

#include "gallery/checks/ContentBox.h"
#include "gallery/checks/ViewDescription.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace gallery {

namespace {

// Less overlap than this across or down is a touching edge, not a cover.
constexpr double kOverlayTouch = 2.0;

// The speech-bubble pictures of the tables and the friend list.
constexpr std::array<std::string_view, 8> kBubblePictures = {
    "friend_chat", "me_chat", "admin_chat", "ccchat", "caro-khung-chat", "tetris-khung-chat", "bubble", "pill"};

// Compared with the whole class name, so a new kind of card or piece, even one derived from these,
// has to be added here to be protected.
constexpr std::array<std::string_view, 6> kCardsAndPieces = {
    "CardView", "BCCardView", "CardViewPhom", "PieceView", "XiangqiPieceView", "CaroStoneView"};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// the bytes of non-ASCII letters can be.
std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Matches by the start of the name, so "ccchat3.png" counts through "ccchat". A view without a
// picture is no bubble.
bool bubblePicture(const platform::Image* image)
{
    if (!image)
        return false;
    const std::string name = lowered(image->name());
    return std::any_of(kBubblePictures.begin(), kBubblePictures.end(),
        [&](std::string_view bubble) { return name.starts_with(bubble); });
}

// A seat's name or money: the tables' name and money labels.
bool seatText(const platform::View& view)
{
    // The whole outlet name must fit: "lblName1" and "lblPlayerMoney2" do, "lblNameTag" does not.
    static const std::regex seat("lbl(Player)?(Name|Money)[0-9]*");
    return dynamic_cast<const platform::Label*>(&view) && std::regex_match(view.outletName(), seat);
}

// The coins a two-player table stands on its stake between games.
bool stakeCoins(const platform::View& view)
{
    return dynamic_cast<const platform::ImageView*>(&view) && view.outletName() == "iconMoney";
}

// Seats and coins are known by outlet name, cards and pieces by class. A control counts only while
// it is enabled, takes touches and draws something, so a disabled button may be covered.
bool mustStaySeen(const platform::View& view)
{
    if (seatText(view) || stakeCoins(view))
        return true;
    if (std::find(kCardsAndPieces.begin(), kCardsAndPieces.end(), view.className()) != kCardsAndPieces.end())
        return true;
    const auto* control = dynamic_cast<const platform::Control*>(&view);
    return control && control->isEnabled() && control->isUserInteractionEnabled() && ViewVisibility::drawsContent(view);
}

// The view is only pointed to, so the window must outlive the lists. The box is in window
// coordinates, already cut to the part its containers let show.
struct OverlaidView {
    const platform::View* view;
    platform::Rect box;
};

// Parents are added before their children and siblings in order, which gives both lists their
// drawing order.
void collectOverlaid(const platform::View& view, std::vector<OverlaidView>& overlays, std::vector<OverlaidView>& seen)
{
    // Leaves out the whole subtree, since nothing inside a hidden or nearly transparent view can
    // be seen.
    if (view.isHidden() || view.alpha() <= 0.02)
        return;
    if (ViewVisibility::isShown(view)) {
        // An overlay counts with its full bounds, a view to protect only with the area its content
        // takes. Being an overlay is tested first, so a button named as a pill lands among the
        // overlays and not in both lists.
        std::optional<platform::Rect> box = OverlayCoverCheck::isOverlay(view)
            ? std::optional(view.convertRectTo(view.bounds(), nullptr))
            : (mustStaySeen(view) ? ContentBox::inWindow(view) : std::nullopt);
        if (box) {
            if (const auto clip = ViewVisibility::clipArea(view))
                box = ViewVisibility::intersection(*box, *clip);
        }
        if (box && !box->isEmpty())
            (OverlayCoverCheck::isOverlay(view) ? overlays : seen).push_back({&view, *box});
    }
    for (const auto& child : view.subviews())
        collectOverlaid(*child, overlays, seen);
}

// A text laid on the bubble as a view of its own.
bool carriedBy(const platform::View& front, const platform::Rect& bubble)
{
    // The label need not be a child of the bubble; lying within its edges is enough, give or take
    // the touch allowance. For a bubble from x 90 to 210 the label may reach from 88 to 212.
    const platform::Rect box = front.convertRectTo(front.bounds(), nullptr);
    return dynamic_cast<const platform::Label*>(&front) && box.minX() >= bubble.minX() - kOverlayTouch
        && box.minY() >= bubble.minY() - kOverlayTouch && box.maxX() <= bubble.maxX() + kOverlayTouch
        && box.maxY() <= bubble.maxY() + kOverlayTouch;
}

} // namespace

// The word may stand anywhere in the outlet name and in any case, as in "lblResultPill". Failing
// that, the background picture decides, or an image view's own picture.
bool OverlayCoverCheck::isOverlay(const platform::View& view)
{
    const std::string name = lowered(view.outletName());
    for (std::string_view word : {"bubble", "pill", "notice"}) {
        if (name.find(word) != std::string::npos)
            return true;
    }
    if (bubblePicture(view.backgroundImage().get()))
        return true;
    if (const auto* image = dynamic_cast<const platform::ImageView*>(&view))
        return bubblePicture(image->image().get());
    return false;
}

std::vector<PageFailure> OverlayCoverCheck::check(const platform::View& window)
{
    // Both lists are in drawing order: what comes later is drawn in front.
    std::vector<OverlaidView> overlays;
    std::vector<OverlaidView> seen;
    collectOverlaid(window, overlays, seen);
    std::vector<PageFailure> failures;
    for (const auto& overlay : overlays) {
        for (const auto& under : seen) {
            // What an overlay contains, or is contained in, is not something it covers.
            if (under.view->isDescendantOf(*overlay.view) || overlay.view->isDescendantOf(*under.view))
                continue;
            const auto cut = ViewVisibility::intersection(overlay.box, under.box);
            // The overlap must reach the allowance both ways: one 50 wide and 1 high is still a
            // touching edge.
            if (!cut || cut->size.width < kOverlayTouch || cut->size.height < kOverlayTouch)
                continue;
            // Covered where the bubble, or what it carries (its text), is what a
            // person sees.
            const platform::View* front = ViewVisibility::frontDrawnViewAt(window, {cut->midX(), cut->midY()});
            // The protected view, or a part of it, is in front here, so the overlay lies behind
            // it.
            if (!front || front == under.view || front->isDescendantOf(*under.view))
                continue;
            if (!(front == overlay.view || front->isDescendantOf(*overlay.view) || carriedBy(*front, overlay.box)))
                continue;
            failures.push_back({kOverlayCovers, describeView(*overlay.view), "it covers " + describeView(*under.view)});
            // The first covered view is enough; going on would repeat the same overlay for each
            // further view under it.
            break;
        }
    }
    return failures;
}

} // namespace gallery
