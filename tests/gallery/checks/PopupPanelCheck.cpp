#include "gallery/checks/PopupPanelCheck.h"

#include "gallery/checks/ContentBox.h"
#include "gallery/checks/ViewDescription.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace gallery {

namespace {

// Anti-aliased edges may spill this far.
constexpr double kPanelSlack = 1.0;

// The panel's rim, as a share of its shorter side, is frame rather than room.
constexpr double kPanelRim = 0.06;

// A picture over this share of the panel is its backdrop, not content.
constexpr double kPanelBackdropShare = 0.6;

// A picture at least this share of the panel's height is its plate.
constexpr double kPlateHeightShare = 0.95;

std::string panelPercent(double share) { return std::to_string(static_cast<long>(std::lround(share * 100))) + "%"; }

double rectArea(const platform::Rect& r) { return r.size.width * r.size.height; }

void findPanels(const platform::View& view, std::vector<const platform::View*>& out)
{
    if (view.isHidden())
        return;
    if (view.outletName() == PopupPanelCheck::kPanel && ViewVisibility::isShown(view)) {
        out.push_back(&view);
        return;
    }
    for (const auto& child : view.subviews())
        findPanels(*child, out);
}

// The picture the panel is drawn with: a shown picture filling most of it, or,
// on a panel as wide as the screen with its plate in the middle, the largest
// shown picture as tall as the panel.
const platform::ImageView* artOf(const platform::View& panel)
{
    const double panelArea = rectArea(panel.bounds());
    const platform::ImageView* plate = nullptr;
    for (const auto& child : panel.subviews()) {
        const auto* image = dynamic_cast<const platform::ImageView*>(child.get());
        if (!image || !image->image() || !ViewVisibility::isShown(*image))
            continue;
        if (rectArea(image->frame()) >= kPanelBackdropShare * panelArea)
            return image;
        if (image->frame().size.height >= kPlateHeightShare * panel.bounds().height()
            && (!plate || rectArea(image->frame()) > rectArea(plate->frame())))
            plate = image;
    }
    return plate;
}

struct PanelContent {
    const platform::View* view;
    platform::Rect box;
};

void collectContent(const platform::View& view, const platform::Rect& panel, const platform::View* art,
    std::vector<PanelContent>& out)
{
    if (view.isHidden() || view.alpha() <= 0.02 || &view == art)
        return;
    auto box = ContentBox::filledArea(view);
    const bool backdrop = box && dynamic_cast<const platform::ImageView*>(&view)
        && rectArea(*box) >= kPanelBackdropShare * rectArea(panel);
    if (box && !box->isEmpty() && !backdrop) {
        if (const auto clip = ViewVisibility::clipArea(view))
            box = ViewVisibility::intersection(*box, *clip);
        if (box)
            out.push_back({&view, *box});
    }
    // A button's title is judged as its button.
    if (dynamic_cast<const platform::Button*>(&view))
        return;
    for (const auto& child : view.subviews())
        collectContent(*child, panel, art, out);
}

bool liesInside(const platform::Rect& box, const platform::Rect& area)
{
    return box.minX() >= area.minX() - kPanelSlack && box.minY() >= area.minY() - kPanelSlack && box.maxX() <= area.maxX() + kPanelSlack
        && box.maxY() <= area.maxY() + kPanelSlack;
}

} // namespace

double PopupPanelCheck::headerBandBottom(const std::string& pictureName)
{
    // The lobby's panel: a lighter band for the title over its top quarter.
    if (pictureName == "panel-lobby.png" || pictureName == "panel-lobby")
        return 34.0 / 140.0;
    // The same panel drawn to be stretched: its band ends at 38 of the 44 rows
    // of its top cap, as a share of that cap.
    if (pictureName == "panel-band.png" || pictureName == "panel-band")
        return 38.0 / 44.0;
    return 0;
}

std::vector<PageFailure> PopupPanelCheck::check(const platform::View& window, bool tablet)
{
    std::vector<PageFailure> failures;
    std::vector<const platform::View*> panels;
    findPanels(window, panels);
    for (const auto* panel : panels) {
        const auto* art = artOf(*panel);
        const platform::View& drawn = art ? static_cast<const platform::View&>(*art) : *panel;
        const platform::Rect panelBox = drawn.convertRectTo(drawn.bounds(), nullptr);
        if (!ViewVisibility::intersection(panelBox, window.bounds()))
            continue; // parked outside, not shown
        const std::string where = "in the popup " + describeView(*panel);
        std::vector<PanelContent> contents;
        for (const auto& child : panel->subviews())
            collectContent(*child, panelBox, art, contents);
        double band = art ? headerBandBottom(art->image()->name()) : 0;
        // A panel stretched by its middle keeps its band's height: the share is
        // of the picture's top cap.
        if (art && art->image()->topCapHeight() > 0 && band > 0)
            band = art->image()->topCapHeight() * band / panelBox.size.height;
        const double bandBottom = panelBox.minY() + band * panelBox.size.height;
        std::optional<platform::Rect> held;
        for (const auto& [view, box] : contents) {
            if (!liesInside(box, panelBox)) {
                failures.push_back({kOutsidePanel, describeView(*view), where + ", it reaches past the panel's edge"});
                continue;
            }
            if (band > 0 && box.minY() < bandBottom - kPanelSlack && box.maxY() > bandBottom + kPanelSlack)
                failures.push_back({kBehindHeaderBand, describeView(*view),
                    where + ", it runs from the header band (to y " + std::to_string(std::lround(bandBottom))
                        + ") into the body"});
            held = held ? held->unionWith(box) : box;
        }
        if (!tablet || !held)
            continue;
        const double rim = kPanelRim * std::min(panelBox.size.width, panelBox.size.height);
        const platform::Rect room{panelBox.minX() + rim, panelBox.minY() + rim, panelBox.size.width - 2 * rim,
            panelBox.size.height - 2 * rim};
        const auto used = ViewVisibility::intersection(*held, room);
        const double empty = 1 - (used ? rectArea(*used) : 0) / rectArea(room);
        if (empty > kMostEmpty)
            failures.push_back({kPhoneProportions, describeView(*panel),
                "the panel is " + panelPercent(empty) + " empty around what it holds, at most " + panelPercent(kMostEmpty)});
    }
    return failures;
}

} // namespace gallery
