#include "TienLenTableTest.h"

#include "app/ui/CustomLabel.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace {

class TienLenBubblesTest : public TienLenTableTest, public ::testing::WithParamInterface<platform::Device::Idiom> {
protected:
    TienLenBubblesTest() { platform::Device::setIdiom(GetParam()); }
    ~TienLenBubblesTest() override { platform::Device::setIdiom(platform::Device::Idiom::Phone); }

    // Whether the bubble shows `line` whole: the text fits its label, the label
    // lies within the bubble and the bubble within the window.
    ::testing::AssertionResult showsWhole(int32_t bubble, const std::string& line) const
    {
        auto chat = table->chatBubble(bubble);
        if (!chat || chat->isHidden() || chat->subviews().empty())
            return ::testing::AssertionFailure() << "bubble " << bubble << " is not shown";
        auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
        if (!label || label->text() != line)
            return ::testing::AssertionFailure() << "bubble " << bubble << " does not say the line";
        const double textWidth = label->font().sizeOf(line).width;
        const platform::Rect inBubble = label->frame();
        const platform::Rect text { inBubble.midX() - textWidth / 2, inBubble.minY(), textWidth, inBubble.height() };
        const platform::Rect frame = chat->frame();
        const platform::Rect window = table->view().bounds();
        if (textWidth > inBubble.width() || text.minX() < 0 || text.maxX() > frame.width())
            return ::testing::AssertionFailure() << "the text, " << textWidth << " wide, runs from " << text.minX()
                                                 << " to " << text.maxX() << " in a bubble " << frame.width() << " wide";
        if (frame.minX() < window.minX() || frame.maxX() > window.maxX() || frame.minY() < window.minY()
            || frame.maxY() > window.maxY())
            return ::testing::AssertionFailure() << "the bubble leaves the window";
        return ::testing::AssertionSuccess();
    }
};

// The table's notice of a refused play was cut on the phone and ran past its
// bubble on the tablet.
TEST_P(TienLenBubblesTest, TheSystemBubbleShowsTheRefusedPlayWhole)
{
    joinTable(kSouthern);
    const std::string notice = text("VURO_notSameOrSmaller");
    table->showChatWithSeat(4, notice);
    driver.runUntilIdle();
    EXPECT_TRUE(showsWhole(4, notice));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TienLenBubblesTest,
    ::testing::Values(platform::Device::Idiom::Phone, platform::Device::Idiom::Pad),
    [](const auto& info) { return std::string(info.param == platform::Device::Idiom::Pad ? "Tablet" : "Phone"); });

} // namespace
