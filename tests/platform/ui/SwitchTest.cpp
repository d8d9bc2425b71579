/*
 * Taps a switch and checks the order of its events, then walks its view tree to reach the two
 * labels. Both actions write the state they see into the shared events list, so an entry such as
 * "up on" proves that the flip came before the touch-up action ran. The label test relies on the
 * nesting of the switch's subviews, so a change to that nesting breaks it.
 */
#include "TouchFixture.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class SwitchTest : public TouchFixture {
protected:
    SwitchTest()
    {
        // The zero size is replaced by the switch's own fixed size, which the first test checks.
        toggle = std::make_shared<Switch>(Rect{10, 10, 0, 0});
        toggle->addTarget(this, "changed", [this](Control& c) {
            events.push_back(std::string("changed ") + (static_cast<Switch&>(c).isOn() ? "on" : "off"));
        }, ControlEvent::ValueChanged);
        toggle->addTarget(this, "touchUp", [this](Control& c) {
            events.push_back(std::string("up ") + (static_cast<Switch&>(c).isOn() ? "on" : "off"));
        }, ControlEvent::TouchUpInside);
        window->addSubview(toggle);
    }
    std::shared_ptr<Switch> toggle;
    std::vector<std::string> events;
};

TEST_F(SwitchTest, ATapFlipsItBeforeTheTouchUpActionsRun)
{
    EXPECT_EQ(toggle->frame().size, (Size{Switch::kWidth, Switch::kHeight}));
    tap({40, 20});
    tap({40, 20});
    EXPECT_EQ(events, (std::vector<std::string>{"changed on", "up on", "changed off", "up off"}));
}

TEST_F(SwitchTest, SetInCodeItSendsNothing)
{
    toggle->setOn(true, true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(events.empty());
}

TEST_F(SwitchTest, ItsLabelsAreFoundTwoLevelsDownAtPositionsZeroAndOne)
{
    // What the settings screen's relabelling does at each layout.
    int relabelled = 0;
    for (const auto& level1 : toggle->subviews()) {
        for (const auto& level2 : level1->subviews()) {
            // The holder of the labels is the second-level view that is no picture and has at
            // least two children; the size check also keeps the indexing below in range.
            if (std::dynamic_pointer_cast<ImageView>(level2) || level2->subviews().size() < 2)
                continue;
            if (auto on = std::dynamic_pointer_cast<Label>(level2->subviews()[0]))
                on->setText("BẬT"), ++relabelled;
            if (auto off = std::dynamic_pointer_cast<Label>(level2->subviews()[1]))
                off->setText("TẮT"), ++relabelled;
        }
    }
    EXPECT_EQ(relabelled, 2);
    EXPECT_EQ(toggle->onLabel().text(), "BẬT");
    EXPECT_EQ(toggle->offLabel().text(), "TẮT");
}

} // namespace
