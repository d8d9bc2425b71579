#include "app/ScreenRegistry.h"
#include "games/common/ui/TwoPlayerColumn.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;

class TwoPlayerColumnSizesTest : public testing_support::MainLoopTest {
protected:
    TwoPlayerColumnSizesTest()
    {
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    }
    ~TwoPlayerColumnSizesTest() override
    {
        platform::HttpFetch::joinWorkersForTesting();
        runUntilIdle();
        platform::Device::setIdiom(Idiom::Phone);
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    testing_support::TemporaryDirectory settingsFolder;
};

struct ColumnMeasure {
    double picture = 0;
    double caption = 0;
};

// The action column beside the board: on the tablet its pictures and captions
// are larger in proportion, and every one of them stays inside the column and
// the column inside the window.
TEST_F(TwoPlayerColumnSizesTest, TheColumnIsSizedForTheDevice)
{
    ColumnMeasure measured[2];
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto table = std::dynamic_pointer_cast<CoTuongView>(ScreenRegistry::make("CoTuongView"));
        ASSERT_TRUE(table);
        table->view();
        for (const int32_t kind : {TwoPlayerTableScreen::kOwnerIdle, TwoPlayerTableScreen::kFirstMover}) {
            table->createRightButtonsWithKindOf(kind);
            auto column = table->viewRight();
            ASSERT_TRUE(column);
            const auto inWindow = column->superview()->convertRectTo(column->frame(), &table->view());
            EXPECT_GE(inWindow.minX(), 0);
            EXPECT_LE(inWindow.maxX(), platform::Device::screenSize().width);
            EXPECT_LE(inWindow.maxY(), platform::Device::screenSize().height);
            auto& measure = measured[idiom == Idiom::Pad ? 1 : 0];
            for (const auto& part : column->subviews()) {
                if (auto* caption = dynamic_cast<platform::Label*>(part.get())) {
                    measure.caption = std::max(measure.caption, caption->font().pointSize());
                    EXPECT_GE(caption->frame().minX(), 0) << caption->text();
                    EXPECT_LE(caption->frame().maxX(), column->bounds().size.width) << caption->text();
                    EXPECT_LE(caption->frame().maxY(), column->bounds().size.height) << caption->text();
                } else if (dynamic_cast<platform::ImageView*>(part.get())) {
                    measure.picture = std::max(measure.picture, part->frame().size.width);
                    EXPECT_LE(part->frame().maxX(), column->bounds().size.width);
                }
            }
        }
    }
    EXPECT_GE(measured[1].picture, 1.5 * measured[0].picture);
    EXPECT_GE(measured[1].caption, 1.5 * measured[0].caption);
}

// On the phone every caption keeps the column's size, on two lines where one
// does not hold it, and ends above the next row's icon.
TEST_F(TwoPlayerColumnSizesTest, OnThePhoneNoCaptionShrinksOrRunsIntoTheIconBelow)
{
    platform::Device::setIdiom(Idiom::Phone);
    auto table = std::dynamic_pointer_cast<CoTuongView>(ScreenRegistry::make("CoTuongView"));
    ASSERT_TRUE(table);
    table->view();
    for (const int32_t kind : {TwoPlayerTableScreen::kOwnerIdle, TwoPlayerTableScreen::kFirstMover}) {
        table->createRightButtonsWithKindOf(kind);
        std::vector<platform::Rect> icons;
        std::vector<const platform::Label*> captions;
        for (const auto& part : table->viewRight()->subviews()) {
            if (auto* caption = dynamic_cast<platform::Label*>(part.get()))
                captions.push_back(caption);
            else if (dynamic_cast<platform::ImageView*>(part.get()))
                icons.push_back(part->frame());
        }
        ASSERT_EQ(icons.size(), captions.size());
        for (std::size_t row = 0; row < captions.size(); ++row) {
            const platform::Label& caption = *captions[row];
            SCOPED_TRACE(caption.text());
            EXPECT_EQ(caption.font().pointSize(), TwoPlayerColumn::captionSize());
            const platform::Size text = caption.font().sizeOf(caption.text(), {caption.bounds().size.width, 1000});
            EXPECT_LE(text.height, caption.bounds().size.height + 0.5);
            if (row + 1 < captions.size()) {
                EXPECT_LE(caption.frame().maxY(), icons[row + 1].minY());
            }
        }
    }
}

} // namespace
