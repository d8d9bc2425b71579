/*
 * Draws gallery pages to PNG files, on phone and on tablet, and checks the result. The fixture
 * clears the shared services and starts a whole client; the test then shows the page's screen,
 * lets it settle, and has the real display write one frame. That file is read back as pixels and
 * judged together with the live view tree by the page checker. Failures not covered by the page's
 * exceptions fail the test, as do log lines about missing things or the interface loader. Pictures
 * of dropped pages are removed once, before the first test.
 */
#include "GalleryFolder.h"
#include "GalleryPage.h"

#include "gallery/checks/PageChecker.h"
#include "gallery/checks/PagePicture.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "shell/Application.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"
#include "transport/MobileClient.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;

// The written PNG as pixels, for the checks that look at what was drawn.
std::optional<gallery::PagePicture> readPicture(const std::filesystem::path& file, double screenWidth)
{
    // Returns nothing if the file cannot be loaded or converted; each surface is freed as soon as
    // it is no longer needed.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
        return std::nullopt;
    // Fixes the byte order to red, green, blue, alpha, whatever the file holds, so four bytes a
    // pixel can be counted on below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because a surface's pitch may be larger than its width times
        // four.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    // The window is opaque: what the file calls transparent is drawn as it is.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // The last argument is pixels per point: a picture 960 wide of a screen 480 wide gives 2.
    gallery::PagePicture picture(rgba->w, rgba->h, std::move(pixels), rgba->w / screenWidth);
    SDL_FreeSurface(rgba);
    return picture;
}


// The client started as the executable starts it, on the sign-in screen, in a
// window of the device's size; the page then shows its screen and the real
// display draws one frame of it to a PNG.
class GalleryTest : public testing_support::MainLoopTest,
                    public ::testing::WithParamInterface<std::tuple<GalleryPage, Idiom>> {
protected:
    GalleryTest()
    {
        // The idiom comes first, as the driver's window takes its size from the device's screen.
        platform::Device::setIdiom(idiom());
        driver = std::make_unique<testing_support::UiDriver>(platform::Device::screenSize());
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
        Resources::resetForTesting();
        UIController::resetForTesting();
        GlobalService::resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        transport::MobileClient::resetForTesting();
        platform::PaymentQueue::defaultQueue().resetForTesting();
        // Built only after the shared objects above are reset, so that nothing from the page
        // before reaches this client.
        application = std::make_unique<Application>(driver->window());
        driver->advance(1.0);
    }

    ~GalleryTest() override
    {
        // Fetch workers are joined first, so none is still at work during the teardown; what is
        // queued then runs while the application still exists. The application goes before the
        // driver whose window it was given.
        platform::HttpFetch::joinWorkersForTesting();
        transport::MobileClient::resetForTesting();
        runUntilIdle();
        application.reset();
        driver.reset();
        platform::PaymentQueue::defaultQueue().resetForTesting();
        UIController::resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalService::resetForTesting();
        platform::CredentialStore::setSharedForTesting(nullptr);
        platform::Device::setIdiom(Idiom::Phone);
    }

    // Pictures of pages that left the gallery go before any page is drawn.
    static void SetUpTestSuite()
    {
        std::vector<std::string> names;
        // Uses galleryPages(), not the pages to draw: a run limited to one page file would
        // otherwise delete the pictures of all the others.
        for (const auto& page : galleryPages())
            names.push_back(page.name());
        for (const auto& removed : GalleryFolder::removeStalePictures(VURO_GALLERY_DIR, names))
            std::cout << "gallery: removed " << removed.string() << ", whose page is gone\n";
    }

    static const GalleryPage& page() { return std::get<0>(GetParam()); }
    static Idiom idiom() { return std::get<1>(GetParam()); }

    // Members are made before the constructor's body runs, so the log also holds what the client
    // writes while starting.
    testing_support::LogCapture log;
    testing_support::TemporaryDirectory settingsFolder;
    std::unique_ptr<testing_support::UiDriver> driver;
    std::unique_ptr<Application> application;
};

TEST_P(GalleryTest, DrawsTheScreenWithEveryPictureItNames)
{
    ASSERT_TRUE(ScreenRegistry::isBuilt(page().screen));
    if (page().show) {
        page().show(*application, *driver);
    } else {
        auto screen = ScreenRegistry::make(page().screen);
        ASSERT_TRUE(screen);
        // The push is animated, so the picture must wait for the second that is advanced below.
        application->navigation()->pushViewController(std::move(screen), true);
    }
    driver->advance(1.0);
    auto* shown = driver->topScreen();
    ASSERT_NE(shown, nullptr);
    // A screen made from another class's interface file (the northern Tiến lên
    // table from the southern's) is told by its class.
    const bool ofThePage = shown->interfaceName().starts_with(page().screen) || [&] {
        const auto made = ScreenRegistry::make(page().screen);
        if (!made)
            return false;
        const platform::ViewController& screen = *made;
        // Through a reference to the base class, typeid gives the object's actual class, so this
        // compares real classes and not names.
        return typeid(screen) == typeid(*shown);
    }();
    EXPECT_TRUE(ofThePage) << shown->interfaceName();

    const std::filesystem::path folder = VURO_GALLERY_DIR;
    std::filesystem::create_directories(folder);
    const auto file = folder / GalleryFolder::pictureName(page().name(), idiom() == Idiom::Pad);
    // An earlier run's picture must go, or the check that the file exists would pass without
    // anything having been drawn.
    std::filesystem::remove(file);
    platform::DisplayOptions options;
    options.screenshotPath = file;
    {
        // The display lives in this block alone and is gone before its file is read.
        platform::SdlDisplay display(driver->window(), options);
        ASSERT_TRUE(display.isOpen()) << "no window could be opened";
        EXPECT_EQ(display.run(), 0);
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file;

    // The window, not the device's landscape screen: it turns upright for an upright table.
    const auto picture = readPicture(file, driver->window().bounds().size.width);
    ASSERT_TRUE(picture) << "cannot read " << file;
    const bool tablet = idiom() == Idiom::Pad;
    const auto failures = gallery::PageChecker::check(driver->window(), *picture);
    const std::string where = page().name() + (tablet ? " (tablet)" : " (phone)");
    // Prints each failure, excused or not; only those left by unexcused() fail the test further
    // down.
    for (const auto& failure : failures)
        std::cout << "gallery check: " << where << " | " << failure.view << " | " << failure.rule << " | "
                  << failure.detail << "\n";
    // An exception whose fault is mended is said so, for its line to go.
    for (const auto& exception : page().exceptions) {
        // An exception for one size applies when "is it for tablet" equals "is this tablet": a
        // phone one gives false == false on the phone and false == true on the tablet.
        const bool applies = exception.on == gallery::PageException::On::Both
            || (exception.on == gallery::PageException::On::Tablet) == tablet;
        if (applies && std::none_of(failures.begin(), failures.end(), [&](const auto& f) { return exception.covers(f, tablet); }))
            std::cout << "gallery check: " << where << " | " << exception.view << " | " << exception.rule
                      << " | no longer happens: its exception can go\n";
    }
    for (const auto& failure : gallery::PageChecker::unexcused(failures, page().exceptions, tablet))
        ADD_FAILURE() << where << ": " << failure.view << ": " << failure.rule << " (" << failure.detail << ")";
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("is missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("InterfaceLoader"), std::string::npos) << line;
    }
}

// GoogleTest accepts only letters, digits and underscores here, so "TienLenView-menuAuto" on the
// tablet becomes "TienLenView_menuAuto_tablet". Names must also be unique, so two pages may not
// differ in punctuation alone.
std::string pageName(const ::testing::TestParamInfo<std::tuple<GalleryPage, Idiom>>& info)
{
    std::string name = std::get<0>(info.param).name() + (std::get<1>(info.param) == Idiom::Pad ? "_tablet" : "_phone");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Combine pairs each page with both idioms, so one page makes two tests.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest,
    ::testing::Combine(::testing::ValuesIn(galleryPagesToDraw()), ::testing::Values(Idiom::Phone, Idiom::Pad)), pageName);

} // namespace
