/*
 * Builds the waiting table through the screen registry and checks where its seat names are really
 * drawn, against each seat's mark and avatar. Each test picks the device idiom first, then has the
 * fixture load a table and write one name into its labels. The drawn lines are then converted to
 * the coordinates that sibling frames use, so the checks measure the text and not the label's box.
 */
#include "app/ScreenRegistry.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;

class PhomSeatLabelsTest : public testing_support::MainLoopTest {
protected:
    PhomSeatLabelsTest()
    {
        // Members are constructed before this body runs, so the temporary folder already has a
        // path to give.
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    }
    ~PhomSeatLabelsTest() override
    {
        // Workers are joined before the loop is drained, so whatever they leave queued runs here
        // and not in a later test. The settings folder still exists, as members are destroyed
        // after this body.
        platform::HttpFetch::joinWorkersForTesting();
        runUntilIdle();
        // The idiom is process-wide; resetting it here also covers a test that an ASSERT ended
        // early.
        platform::Device::setIdiom(Idiom::Phone);
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    // The waiting table as it loads, each seat's name label showing `name`.
    std::shared_ptr<PhomNewView> tableNamed(const std::string& name)
    {
        auto table = std::dynamic_pointer_cast<PhomNewView>(ScreenRegistry::make("PhomNewView"));
        if (!table)
            return nullptr;
        // Asking for the view comes before the labels are read, as they belong to the loaded
        // layout.
        table->view();
        for (int32_t seat = 0; seat < 4; ++seat) {
            if (auto label = table->lblName(seat))
                label->setText(name);
        }
        return table;
    }

    // Where the label's text is drawn, in the label's superview.
    static std::vector<platform::Rect> drawnText(const platform::Label& label)
    {
        std::vector<platform::Rect> lines;
        // A drawn line gives an origin and a width; the font's line height supplies the
        // rectangle's height.
        for (const auto& line : label.drawnLines())
            lines.push_back(label.convertRectTo(
                { line.origin.x, line.origin.y, line.width, label.font().lineHeight() }, label.superview()));
        return lines;
    }

    testing_support::TemporaryDirectory settingsFolder;
};

// A seat's owner or ready mark leaves the seat's name in sight, on both
// devices, for a short name and a long one.
TEST_F(PhomSeatLabelsTest, NoSeatsMarkCoversItsName)
{
    for (const auto idiom : { Idiom::Phone, Idiom::Pad }) {
        platform::Device::setIdiom(idiom);
        for (const char* name : { "binh", "dung", "minh_tuan" }) {
            SCOPED_TRACE(std::string(name) + (idiom == Idiom::Pad ? " tablet" : " phone"));
            auto table = tableNamed(name);
            ASSERT_TRUE(table);
            for (int32_t seat = 0; seat < 4; ++seat) {
                auto mark = table->okMark(seat);
                auto label = table->lblName(seat);
                ASSERT_TRUE(mark && label);
                for (const auto& line : drawnText(*label)) {
                    // The frame is compared whether or not the mark is showing.
                    EXPECT_FALSE(mark->frame().intersects(line)) << "seat " << seat;
                }
            }
        }
    }
}

// On the tablet every waiting seat's name stands beside its avatar: the text
// begins or ends within 12 points of the avatar's near edge.
TEST_F(PhomSeatLabelsTest, TabletNamesStandBesideTheirAvatars)
{
    platform::Device::setIdiom(Idiom::Pad);
    for (const char* name : { "an", "binh", "cuong" }) {
        SCOPED_TRACE(name);
        auto table = tableNamed(name);
        ASSERT_TRUE(table);
        for (int32_t seat = 0; seat < 4; ++seat) {
            auto avatar = table->ava(seat);
            auto label = table->lblName(seat);
            ASSERT_TRUE(avatar && label);
            const auto lines = drawnText(*label);
            // Exactly one line, so front() is valid and a wrapped name fails here.
            ASSERT_EQ(lines.size(), 1U);
            const platform::Rect text = lines.front();
            const platform::Rect face = avatar->frame();
            // With an avatar from x 100 to 140, text starting at 148 gives 8 and text ending at 95
            // gives 5. Text from 130 to 170 overlaps and gives 100 - 170 = -70, which the check
            // for 0 rejects.
            const double gap = text.minX() >= face.maxX() ? text.minX() - face.maxX() : face.minX() - text.maxX();
            EXPECT_GE(gap, 0) << "seat " << seat;
            EXPECT_LE(gap, 12) << "seat " << seat;
        }
    }
}

} // namespace
