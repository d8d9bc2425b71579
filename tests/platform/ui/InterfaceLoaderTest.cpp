/*
 * Checks how JSON layouts become views: the tree is built, outlets are bound to the owner's
 * members, and control events are wired to its actions through the owner's interface table. Some
 * tests load files from the test resources, others hand JSON straight to InterfaceLoader::build
 * with a file name that is used in error messages and in choosing tablet parts. The resource root
 * and the device idiom are shared by the whole process, so the fixture sets the root before each
 * test and puts both back afterwards. The last tests cover the device setting itself.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/ui/ViewController.h"
#include "platform/foundation/UserDefaults.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

using namespace platform;
using testing_support::MainLoopTest;
using testing_support::UiDriver;

namespace {

// A screen with outlets of three types and two actions, one taking its sender and one without. The
// actions only record that they ran, so a test can see which were wired.
class TestScreen : public ViewController {
public:
    // The file name is chosen here, from the idiom at that moment, so a test must set the idiom
    // before it makes the screen.
    TestScreen() : ViewController(Device::interfaceFileName("TestScreen")) {}

    const InterfaceTable& interfaceTable() const override
    {
        // Built once and shared by all TestScreens, which works because it holds pointers to
        // members and not to one object. The names are the ones layouts use; a name found neither
        // here nor in the base table is an error when the layout is built.
        static const InterfaceTable table = InterfaceTable("TestScreen", &ViewController::baseInterfaceTable())
                                                .outlet("btnStart", &TestScreen::btnStart)
                                                .outlet("lblTitle", &TestScreen::lblTitle)
                                                .outlet("imgBoard", &TestScreen::imgBoard)
                                                .action("clickStartGame", &TestScreen::clickStartGame)
                                                .action("doTouch", &TestScreen::doTouch);
        return table;
    }

    // Keeping the sender's tag proves that the control itself reached the action.
    void clickStartGame(Control& sender) { startedBy = sender.tag(); }
    void doTouch() { ++touches; }

    std::shared_ptr<Button> btnStart;
    std::shared_ptr<Label> lblTitle;
    std::shared_ptr<ImageView> imgBoard;
    int startedBy = 0;
    int touches = 0;
};

// Points the resource root at the test's own folder for each test. The old root is read in the
// initializer list, before the body replaces it.
class InterfaceLoaderTest : public MainLoopTest {
protected:
    InterfaceLoaderTest() : m_previous(ResourceDirectory::root())
    {
        ResourceDirectory::setRoot(std::filesystem::path(VURO_TEST_DIR) / "resources");
    }
    ~InterfaceLoaderTest() override
    {
        ResourceDirectory::setRoot(m_previous);
        // Tests that switch to the tablet rely on this; later ones expect to start as a phone.
        Device::setIdiom(Device::Idiom::Phone);
    }

    // Builds `layout` for a fresh TestScreen and returns the error message.
    std::string errorOf(const nlohmann::json& layout)
    {
        // A new owner each time keeps outlets bound by one case from showing up in the next.
        TestScreen owner;
        try {
            InterfaceLoader::build(layout, owner, "Broken.json");
        } catch (const InterfaceLoader::Error& e) {
            // Only the loader's own error is caught, so any other exception still fails the test.
            return e.what();
        }
        return "no error";
    }

private:
    std::filesystem::path m_previous;
};

TEST_F(InterfaceLoaderTest, LoadsTheTreeBindsOutletsAndWiresActions)
{
    auto screen = std::make_shared<TestScreen>();
    UiDriver ui;
    ui.show(screen);
    // Stops here if an outlet is unbound, since the lines below dereference all three.
    ASSERT_TRUE(screen->btnStart && screen->lblTitle && screen->imgBoard);
    EXPECT_EQ(screen->view().frame(), (Rect{0, 0, 480, 320}));
    EXPECT_EQ(screen->view().subviews().size(), 3u);
    EXPECT_EQ(screen->lblTitle->text(), "Tiến lên");
    EXPECT_EQ(screen->lblTitle->font(), Font::boldSystemFont(15));
    EXPECT_EQ(screen->lblTitle->textColor(), Color::yellow());
    EXPECT_EQ(screen->btnStart->frame(), (Rect{190, 250, 100, 40}));
    EXPECT_EQ(ui.outlet<Button>(*screen, "btnStart"), screen->btnStart);
    // Each bound view knows its outlet's name; the others have none.
    EXPECT_EQ(screen->btnStart->outletName(), "btnStart");
    EXPECT_EQ(screen->lblTitle->outletName(), "lblTitle");
    EXPECT_EQ(screen->btnStart->titleLabel().outletName(), "");
    EXPECT_TRUE(screen->btnStart->hasAction("clickStartGame"));
    EXPECT_TRUE(screen->btnStart->hasAction("doTouch"));
    // Names must match in full: clickStart is only the beginning of the wired clickStartGame.
    EXPECT_FALSE(screen->btnStart->hasAction("clickStart"));

    ui.tap(*screen->btnStart);
    // The 7 is the button's tag from the layout file. One tap runs both of its actions.
    EXPECT_EQ(screen->startedBy, 7);
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(InterfaceLoaderTest, TabletLoadsTheIPadFile)
{
    Device::setIdiom(Device::Idiom::Pad);
    auto screen = std::make_shared<TestScreen>();
    EXPECT_EQ(screen->interfaceName(), "TestScreen-iPad");
    // The constructor doesn't load the layout, so view() is asked for before btnStart is used
    // below.
    EXPECT_EQ(screen->view().frame(), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(screen->btnStart->frame().size, (Size{100, 50}));
}

TEST_F(InterfaceLoaderTest, AMissingFileIsAClearError)
{
    TestScreen owner;
    try {
        InterfaceLoader::load("NoSuchScreen", owner);
        // Without this, a load that throws nothing would let the test pass.
        FAIL() << "loaded a missing file";
    } catch (const InterfaceLoader::Error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchScreen.json not found"), std::string::npos) << e.what();
    }
}

// A resources folder without layouts (a wrong VURO_RESOURCES, or a copy beside
// the program that lacks them) names where it looked and how to point elsewhere.
TEST_F(InterfaceLoaderTest, AFolderWithoutLayoutsNamesWhereItLookedAndVuroResources)
{
    testing_support::TemporaryDirectory empty;
    const char* before = std::getenv("VURO_RESOURCES");
    // Copied because setenv() may make the pointer from getenv() invalid. Afterwards the pointer
    // only tells whether the variable was set at all.
    const std::string saved = before ? before : "";
    ::setenv("VURO_RESOURCES", empty.path().c_str(), 1);
    // An empty root drops the folder set by the fixture, so the loader turns to VURO_RESOURCES.
    ResourceDirectory::setRoot({});
    std::string message;
    TestScreen owner;
    try {
        InterfaceLoader::load("Login", owner);
    } catch (const InterfaceLoader::Error& e) {
        // Kept for later, so that the environment is put back before anything is checked.
        message = e.what();
    }
    if (before)
        ::setenv("VURO_RESOURCES", saved.c_str(), 1);
    else
        ::unsetenv("VURO_RESOURCES");
    EXPECT_NE(message.find("Login.json not found in " + (empty.path() / "layouts").string()), std::string::npos)
        << message;
    EXPECT_NE(message.find("VURO_RESOURCES"), std::string::npos) << message;
}

TEST_F(InterfaceLoaderTest, WhatTheClassDoesNotHaveIsAnErrorNamingBoth)
{
    struct Case {
        const char* layout;
        const char* message;
    };
    // Each layout has one mistake, from an undeclared outlet to a misspelt key. In the last, the
    // top node names no class and the unknown one sits two levels below it, which the message must
    // show as the path /View/View.
    const Case cases[] = {
        {R"({"class": "Button", "outlet": "btnMissing"})", "outlet \"btnMissing\" is not declared by class TestScreen"},
        {R"({"class": "Button", "actions": [{"event": "touchUpInside", "action": "doMissing"}]})",
            "action \"doMissing\" is not declared by class TestScreen"},
        {R"({"class": "Label", "outlet": "btnStart"})", "outlet \"btnStart\" of class TestScreen cannot hold a Label"},
        {R"({"class": "Label", "actions": [{"event": "touchUpInside", "action": "doTouch"}]})",
            "Label is not a control"},
        {R"({"class": "Button", "actions": [{"event": "touchUpSideways", "action": "doTouch"}]})",
            "unknown control event \"touchUpSideways\""},
        {R"({"class": "Slidre"})", "unknown view class \"Slidre\""},
        {R"({"class": "Label", "properties": {"colour": "red"}})", "Label has no property \"colour\""},
        {R"({"class": "Label", "properties": {"textColor": "reddish"}})", "property \"textColor\" of Label"},
        {R"({"class": "View", "frame": [1, 2, 3]})", "expected [x, y, width, height]"},
        {R"({"class": "View", "childs": []})", "unknown key \"childs\""},
        {R"({"children": [{"class": "View", "children": [{"class": "Nope"}]}]})", "(at /View/View)"},
    };
    for (const auto& c : cases) {
        const std::string message = errorOf(nlohmann::json::parse(c.layout));
        EXPECT_NE(message.find(c.message), std::string::npos) << c.layout << " gave: " << message;
        // rfind() from position 0 can only match at the start, so this asks that the message begin
        // with the file name.
        EXPECT_EQ(message.rfind("Broken.json: ", 0), 0u) << message;
    }
}

TEST_F(InterfaceLoaderTest, APartIsTakenInWithTheIncludingNodesKeysOverIt)
{
    TestScreen owner;
    // The including node gives a frame, a tag and a child but no title, so the title checked below
    // can only come from the part.
    auto top = InterfaceLoader::build(nlohmann::json::parse(R"({"include": "parts/StartButton",
        "frame": [190, 250, 100, 40], "properties": {"tag": 9},
        "children": [{"class": "ImageView", "outlet": "imgBoard"}]})"), owner, "Screen.json");
    ASSERT_EQ(top.size(), 1u);
    ASSERT_TRUE(owner.btnStart);
    EXPECT_EQ(top[0], owner.btnStart) << "the part's outlet is bound";
    EXPECT_EQ(owner.btnStart->frame(), (Rect{190, 250, 100, 40}));
    EXPECT_EQ(owner.btnStart->currentTitle(), "Bắt đầu") << "the part's other properties stay";
    // The part's children come first, then the including node's.
    const auto& children = owner.btnStart->subviews();
    // The button may hold views of its own before these two, so the children are counted from the
    // end.
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children.back(), owner.imgBoard);
    EXPECT_EQ(children[children.size() - 2]->frame(), (Rect{0, 0, 10, 10}));
    owner.btnStart->sendActionsForControlEvents(ControlEvent::TouchUpInside);
    // The tag 9 from the including node reached the control and came back through its action.
    EXPECT_EQ(owner.startedBy, 9);
}

// A tablet file takes in a part's tablet variant where the part has one; a
// phone file, and a tablet file that names the variant itself, as named.
TEST_F(InterfaceLoaderTest, ATabletFileTakesInThePartsTabletVariant)
{
    // The idiom is not set in this test: the name of the including file alone decides which
    // variant is taken.
    const struct {
        const char* file;
        const char* include;
        const char* title;
    } cases[] = {
        {"Screen.json", "parts/StartButton", "Bắt đầu"},
        {"Screen-iPad.json", "parts/StartButton", "Bắt đầu lớn"},
        {"Screen-iPad.json", "parts/StartButton-iPad", "Bắt đầu lớn"},
    };
    for (const auto& c : cases) {
        TestScreen owner;
        // The doubled braces make a JSON object with the one key "include".
        InterfaceLoader::build(nlohmann::json {{"include", c.include}}, owner, c.file);
        ASSERT_TRUE(owner.btnStart) << c.file;
        EXPECT_EQ(owner.btnStart->currentTitle(), c.title) << c.file << " " << c.include;
    }
}

TEST_F(InterfaceLoaderTest, AMissingOrEndlessPartIsAClearError)
{
    // The depth limit turns a part that includes itself into an error where it would otherwise
    // recurse without end. The path with ".." is refused even though it leads back into layouts/.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"include": "parts/Nope"})", "layout part \"parts/Nope\": layout file"},
        {R"({"include": "parts/Loop"})", "more than 8 deep (does \"parts/Loop\" include itself?)"},
        {R"({"include": "../layouts/TestScreen"})", "must name a file under layouts/"},
        {R"({"include": 3})", "\"include\" must be a text"},
    };
    for (const auto& [layout, expected] : cases) {
        const std::string message = errorOf(nlohmann::json::parse(layout));
        EXPECT_NE(message.find(expected), std::string::npos) << layout << " gave: " << message;
    }
}

TEST_F(InterfaceLoaderTest, SeveralTopLevelViewsAndRegisteredClasses)
{
    class Badge : public Label {
    public:
        std::string_view className() const override { return "Badge"; }
    };
    // Must come before the build, which looks up the layout's "class" by this name. Label's
    // properties, such as text, work on the subclass too.
    InterfaceLoader::registerClass<Badge>("Badge");
    TestScreen owner;
    auto top = InterfaceLoader::build(nlohmann::json::parse(R"([{"class": "View"}, {"class": "Badge",
        "properties": {"text": "new"}}])"), owner, "Cells.json");
    // An array at the top gives one view for each entry, in the order written.
    ASSERT_EQ(top.size(), 2u);
    auto badge = std::dynamic_pointer_cast<Label>(top[1]);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->className(), "Badge");
    EXPECT_EQ(badge->text(), "new");
}

// A button's picture may be stretched by its middle, its corners kept; caps
// that are not two numbers are an error naming the file.
TEST_F(InterfaceLoaderTest, APictureMayBeStretchedByItsMiddle)
{
    TestScreen owner;
    auto top = InterfaceLoader::build(nlohmann::json::parse(R"({"class": "Button", "frame": [0, 0, 200, 50],
        "properties": {"backgroundImage": {"name": "pill.png", "caps": [12, 10]}, "image": "pill.png"}})"), owner,
        "Stretch.json");
    ASSERT_EQ(top.size(), 1u);
    auto button = std::dynamic_pointer_cast<Button>(top[0]);
    ASSERT_TRUE(button);
    const auto stretched = button->currentBackgroundImage();
    ASSERT_TRUE(stretched);
    EXPECT_EQ(stretched->name(), "pill.png");
    EXPECT_EQ(stretched->leftCapWidth(), 12);
    EXPECT_EQ(stretched->topCapHeight(), 10);
    // Both properties name the same picture, so the caps must not leak from the stretched one into
    // the plain one.
    EXPECT_EQ(button->currentImage()->leftCapWidth(), 0) << "a plain name stays as drawn";
    EXPECT_NE(errorOf(nlohmann::json::parse(R"({"class": "Button",
        "properties": {"backgroundImage": {"name": "pill.png", "caps": [12]}}})")).find("Broken.json"), std::string::npos);
}

TEST_F(InterfaceLoaderTest, DeviceSizesFollowTheSetting)
{
    EXPECT_EQ(Device::screenSize(), (Size{480, 320}));
    // Screens are measured in landscape; the portrait size is the same with its sides swapped.
    EXPECT_EQ(Device::portraitScreenSize(), (Size{320, 480}));
    EXPECT_EQ(Device::interfaceFileName("menuCuoc"), "menuCuoc");
    Device::setIdiom(Device::Idiom::Pad);
    EXPECT_TRUE(Device::isPad());
    EXPECT_EQ(Device::screenSize(), (Size{1024, 768}));
    EXPECT_EQ(Device::portraitScreenSize(), (Size{768, 1024}));
    EXPECT_EQ(Device::interfaceFileName("menuCuoc"), "menuCuoc-iPad");
}

TEST_F(InterfaceLoaderTest, DeviceIsChosenByTheSetting)
{
    testing_support::TemporaryDirectory dir;
    UserDefaults settings(dir / "settings.json");
    // Nothing has been stored yet, and the choice falls to the phone.
    Device::loadIdiom(settings);
    EXPECT_FALSE(Device::isPad());
    // The value comes first and the key second.
    settings.setString("tablet", Device::idiomKey);
    Device::loadIdiom(settings);
    EXPECT_TRUE(Device::isPad());
    settings.setString("watch", Device::idiomKey);
    Device::loadIdiom(settings);
    // The tablet was chosen just before, so an unknown value goes back to the phone and doesn't
    // keep the last choice.
    EXPECT_FALSE(Device::isPad());
}

} // namespace
