/*
 * Puts the localised "on" and "off" texts into the labels nested inside a switch. Each layout pass
 * runs the base layout and then walks the view tree, picking labels by type and position, so no
 * pointers to them are kept.
 */
#include "app/ui/CustomUISwitch.h"

#include "app/Resources.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"

namespace {

// In a view that is not a picture, the labels at child positions 0 and 1 are
// the switch's "on" and "off" captions.
void relabel(platform::View& view)
{
    if (dynamic_cast<platform::ImageView*>(&view))
        return;
    const auto& children = view.subviews();
    const Resources& resources = Resources::getInstance();
    // Position decides, not the order among labels: a child 0 of another type is skipped, and
    // child 1 still takes the "off" text.
    if (children.size() > 0) {
        if (auto* on = dynamic_cast<platform::Label*>(children[0].get()))
            on->setText(resources.textOrEmpty("VURO_on"));
    }
    if (children.size() > 1) {
        if (auto* off = dynamic_cast<platform::Label*>(children[1].get()))
            off->setText(resources.textOrEmpty("VURO_off"));
    }
}

} // namespace

CustomUISwitch::CustomUISwitch(const platform::Rect& frame) : Switch(frame) {}

void CustomUISwitch::layoutSubviews()
{
    Switch::layoutSubviews();
    updateCaptions();
}

void CustomUISwitch::updateCaptions()
{
    // relabel looks at the children of the view it gets, so labels two or three levels below the
    // switch are reached, but not its direct children.
    for (const auto& child : subviews()) {
        relabel(*child);
        for (const auto& grandchild : child->subviews())
            relabel(*grandchild);
    }
}

VURO_REGISTER_VIEW_CLASS(CustomUISwitch)
