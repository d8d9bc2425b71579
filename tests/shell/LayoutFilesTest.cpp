#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "app/ui/VuroViewController.h"
#include "app/ui/cellChat.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::Device;

constexpr std::string_view kTabletSuffix = "-iPad";

fs::path layoutsFolder() { return platform::ResourceDirectory::pathOf("layouts"); }

// The name of every "include" in a layout document.
void collectIncludes(const nlohmann::json& node, std::set<std::string>& names)
{
    if (node.is_object()) {
        if (auto found = node.find("include"); found != node.end() && found->is_string())
            names.insert(found->get<std::string>());
        for (const auto& [key, value] : node.items())
            collectIncludes(value, names);
    } else if (node.is_array()) {
        for (const auto& value : node)
            collectIncludes(value, names);
    }
}

class LayoutFilesTest : public testing_support::MainLoopTest {
protected:
    ~LayoutFilesTest() override { Device::setIdiom(Device::Idiom::Phone); }

    // Loads the layout file `name` (phone or tablet, by its name) against its class.
    void load(const std::string& name)
    {
        SCOPED_TRACE(name);
        const bool tablet = name.ends_with(kTabletSuffix);
        Device::setIdiom(tablet ? Device::Idiom::Pad : Device::Idiom::Phone);
        const std::string className = tablet ? name.substr(0, name.size() - kTabletSuffix.size()) : name;
        if (className == "MainWindow") {
            // The application delegate's own file: the background picture.
            testing_support::UiDriver driver;
            auto navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
            VuroOnlineAppDelegate delegate(driver.window(), navigation);
            ASSERT_TRUE(delegate.imgBG());
            EXPECT_EQ(delegate.imgBG()->frame().size, Device::screenSize());
            return;
        }
        if (className == "cellChat") {
            // The tables' chat row, one file for both devices, bound to the row.
            ASSERT_FALSE(tablet);
            for (const auto idiom : { Device::Idiom::Phone, Device::Idiom::Pad }) {
                Device::setIdiom(idiom);
                const auto row = cellChat::loadFromInterface();
                EXPECT_TRUE(row->lblName());
                EXPECT_TRUE(row->lblContent());
                EXPECT_EQ(row->reuseIdentifier(), "CellHistoryChat");
            }
            return;
        }
        auto screen = ScreenRegistry::make(className);
        ASSERT_TRUE(screen) << "no class is registered for this layout file";
        EXPECT_EQ(screen->interfaceName(), name);
        ASSERT_NO_THROW(screen->view());
        // What the bases need of every file.
        if (auto* full = dynamic_cast<VuroViewController*>(screen.get())) {
            EXPECT_TRUE(full->viewMenu());
        }
        if (auto* popup = dynamic_cast<CustomUIActionSheetViewController*>(screen.get())) {
            EXPECT_TRUE(popup->actionSheetView());
        }
    }
};

TEST_F(LayoutFilesTest, EveryLayoutFileLoadsAgainstItsClassAndEveryPartIsUsed)
{
    std::set<std::string> names;
    std::set<std::string> included;
    for (const auto& entry : fs::recursive_directory_iterator(layoutsFolder())) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        collectIncludes(nlohmann::json::parse(in), included);
        const auto relative = fs::relative(entry.path(), layoutsFolder()).replace_extension().generic_string();
        if (entry.path().parent_path() == layoutsFolder())
            names.insert(relative);
    }
    ASSERT_FALSE(names.empty());
    for (const auto& name : names)
        load(name);

    // Every registered class has both its files, and every shared part is taken
    // in somewhere, so none is left to rot unloaded.
    for (const auto& className : ScreenRegistry::classNames()) {
        // A class may be made from another class's files (the northern Tiến lên
        // table from the southern's).
        std::string file = className;
        if (!names.contains(file)) {
            Device::setIdiom(Device::Idiom::Phone);
            if (auto screen = ScreenRegistry::make(className))
                file = screen->interfaceName();
        }
        EXPECT_TRUE(names.contains(file)) << className;
        EXPECT_TRUE(names.contains(file + std::string(kTabletSuffix))) << className;
    }
    for (const auto& entry : fs::recursive_directory_iterator(layoutsFolder())) {
        if (entry.path().extension() != ".json" || entry.path().parent_path() == layoutsFolder())
            continue;
        const auto part = fs::relative(entry.path(), layoutsFolder()).replace_extension().generic_string();
        // A part's tablet variant is taken in by tablet files that name the part.
        const bool tabletVariant = part.ends_with(kTabletSuffix)
            && included.contains(part.substr(0, part.size() - kTabletSuffix.size()));
        EXPECT_TRUE(included.contains(part) || tabletVariant) << part << " is included by no layout file";
    }
}

} // namespace
