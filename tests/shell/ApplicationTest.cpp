#include "app/ConnectOKListener.h"
#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/model/VuroMessage.h"
#include "app/ui/CustomAlertView.h"
#include "app/ui/VuroViewController.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/LobbyCommand.h"
#include "lobby/ReplyBytes.h"
#include "platform/foundation/Base64.h"
#include "platform/foundation/DurableFile.h"
#include "platform/foundation/KeyedArchive.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/foundation/SessionCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/services/ScriptedPaymentStore.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Color.h"
#include "platform/ui/DisplayList.h"
#include "platform/ui/Point.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/community/MessageView.h"
#include "screens/lobby/InputDialog.h"
#include "screens/lobby/LoginView.h"
#include "screens/lobby/MainView.h"
#include "screens/lobby/RegisterView.h"
#include "screens/lobby/ServerList.h"
#include "screens/lobby/ServerView.h"
#include "support/ConfigurationOverride.h"
#include "support/HttpTestServer.h"
#include "screens/shop/LottoSubView.h"
#include "screens/shop/MoneyView.h"
#include "shell/Application.h"
#include "shell/BackKey.h"
#include "support/FakeGameServer.h"
#include "support/ForgetfulCredentialStore.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "support/SilentServer.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <future>
#include <mutex>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace {

// The real program's exit handlers take a while after the main run loop has gone
// (the sanitizers' leak check, the libraries' own); this one waits as long, so a
// thread of the client still at work then is caught every time. Made before
// main(), it goes after every static object the client makes. Armed only in a
// process that is to end.
struct LingerAfterTheLastStaticObject {
    std::atomic<bool> armed{false};
    ~LingerAfterTheLastStaticObject()
    {
        if (armed)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
} lingerAtExit;

// Signs in once the server accepts the client, as the server list does.
class SigningIn : public ConnectOKListener {
public:
    explicit SigningIn(std::string name) : m_name(std::move(name)) {}
    void onConnectOK() override
    {
        GlobalService::getInstance().getInfoWithKey(8);
        GlobalService::getInstance().loginWithUsername(m_name, "mk", GlobalService::VERSION());
    }

private:
    std::string m_name;
};

// The whole client started as the executable starts it, in a test window on the
// manual clock, with settings in a fresh folder and a fake game server to talk to.
class ApplicationTest : public testing_support::MainLoopTest {
protected:
    ApplicationTest()
    {
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
        start();
    }

    ~ApplicationTest() override
    {
        stop();
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    // Starts the client as the executable does, reading the settings from the disk.
    void start()
    {
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        Resources::resetForTesting();
        UIController::resetForTesting();
        GlobalService::resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        transport::MobileClient::resetForTesting();
        platform::PaymentQueue::defaultQueue().resetForTesting();
        application = std::make_unique<Application>(driver.window());
        driver.runUntilIdle();
    }

    void stop()
    {
        platform::HttpFetch::joinWorkersForTesting();
        transport::MobileClient::resetForTesting();
        runUntilIdle();
        application.reset();
        platform::PaymentQueue::defaultQueue().resetForTesting();
        UIController::resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalService::resetForTesting();
    }

    // Connects to the fake server, which answers the client information with `accepted`.
    void connect(int8_t accepted)
    {
        GlobalService::setIP(server.host());
        GlobalService::setPORT(server.port());
        GlobalService::getInstance().connect();
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
        ASSERT_TRUE(server.expectRequest(1702));
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(accepted).received()));
    }

    // Connects afresh and signs in as `name` (the server's user `id`); `beforeLogin`
    // reaches the client after the login request and before the login reply.
    void signIn(const std::string& name, int32_t id, const std::vector<ReplyBytes>& beforeLogin = {})
    {
        transport::MobileClient::getInstance().manualDisconnect();
        auto serverList = std::make_shared<SigningIn>(name);
        GlobalService::getInstance().setConnectOKListener(serverList);
        connect(1);
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_LOGIN));
        if (!beforeLogin.empty()) {
            // Each is read and handed on before the login reply comes.
            log.clear();
            for (const auto& reply : beforeLogin)
                ASSERT_TRUE(server.send(reply.received()));
            ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_ADMIN_COMMAND_RESPONSE).utf("read").received()));
            ASSERT_TRUE(waitUntil([this] { return log.contains("message command 47"); }));
            runUntilIdle();
        }
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_LOGIN_SUCCESS).int32(id).int64(5000).int16(0).int32(0).received()));
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO_V2));
        ASSERT_TRUE(waitUntil([id] { return UIController::myInfo()->IDDB() == id; }));
        // The main menu slides in; taps reach it once the slide has ended.
        driver.advance(1.0);
    }

    static std::vector<std::string> mailboxTexts()
    {
        std::vector<std::string> texts;
        for (const auto& entry : UIController::listMessage())
            texts.push_back(entry->message());
        return texts;
    }

    void pushScreen(std::shared_ptr<platform::ViewController> screen)
    {
        application->navigation()->pushViewController(std::move(screen), true);
        driver.advance(1.0);
    }

    // Waits for an alert from the connection's threads and lets its animation end.
    platform::AlertView* waitForAlert()
    {
        if (!waitUntil([this] { return driver.visibleAlert() != nullptr; }))
            return nullptr;
        driver.advance(1.0);
        return driver.visibleAlert();
    }

    static std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

    // The fake game server as the one entry of a server-list text.
    std::string serverListText() const { return "Test|" + server.host() + ":" + std::to_string(server.port()); }

    // Types the user name and password and taps the sign-in button.
    void typeAndSignIn(const std::string& user, const std::string& password)
    {
        auto* login = dynamic_cast<LoginView*>(driver.topScreen());
        ASSERT_NE(login, nullptr);
        // On the phone the form moves up for the keyboard at the first field.
        driver.typeInto(*login->txvUser(), user);
        driver.advance(1.0);
        driver.typeInto(*login->txvPass(), password);
        ASSERT_TRUE(driver.tap(*login->outletNamed("btnLogin")));
    }

    // Waits for the server list to be pushed and to show `rows` servers.
    ServerView* waitForServerList(std::size_t rows)
    {
        if (!waitUntil([this] { return driver.navigationStack().size() == 2; }))
            return nullptr;
        driver.advance(1.0);
        auto* list = dynamic_cast<ServerView*>(driver.topScreen());
        if (list && !waitUntil([list, rows] { return list->listServers().size() == rows; }))
            return nullptr;
        return list;
    }

    // Chooses the first server and has the fake server accept the client.
    void chooseServerAndAccept(ServerView& list)
    {
        ASSERT_TRUE(driver.selectRow(*list.tableView(), {0, 0}));
        ASSERT_TRUE(server.waitForClient());
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    }

    // Chooses the first server, has the fake server accept the client, and
    // expects the login that follows to carry `user` and `password`.
    void chooseServerAndExpectLogin(ServerView& list, const std::string& user, const std::string& password)
    {
        chooseServerAndAccept(list);
        auto signIn = server.expectRequest(LobbyCommand::CS_LOGIN);
        ASSERT_TRUE(signIn);
        EXPECT_EQ(signIn->readUTF(), user);
        EXPECT_EQ(signIn->readUTF(), password);
    }

    // Settings as a run that signed in as "an" with stay-signed-in left them,
    // the fake server's list kept with them.
    void keepStaySignedInAsAn()
    {
        auto& settings = platform::UserDefaults::standardUserDefaults();
        settings.setBool(true, "firstTimeRun");
        settings.setBool(true, "savednextLogin");
        settings.setString("an", "uname");
        settings.setString(serverListText(), "serverdata");
        settings.synchronize();
    }

    // Taps the sign-in screen's registration link and waits for the registration
    // screen to hold a list of `servers` servers.
    RegisterView* openRegistration(std::size_t servers)
    {
        auto* login = dynamic_cast<LoginView*>(driver.topScreen());
        if (!login || !driver.tap(*login->outletNamed("btnRegister1"))
            || !waitUntil([this] { return driver.navigationStack().size() == 2; }))
            return nullptr;
        driver.advance(1.0);
        auto* registration = dynamic_cast<RegisterView*>(driver.topScreen());
        if (!registration || !waitUntil([registration, servers] { return registration->listServers().size() == servers; }))
            return nullptr;
        return registration;
    }

    // The user name field has the keyboard from the start; Return moves on to
    // the next field, and on the last it registers.
    void fillRegistration(const std::string& user, const std::string& password)
    {
        for (const auto& text : {user, password, password}) {
            driver.type(text);
            driver.pressReturn();
        }
    }

    // No password in the settings file or in the log.
    void expectPasswordNowhere(const std::string& password)
    {
        std::ifstream file(platform::UserDefaults::standardUserDefaults().file());
        const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(stored.find(password), std::string::npos) << "settings file";
        for (const auto& line : log.lines())
            EXPECT_EQ(line.find(password), std::string::npos) << line;
    }

    // Starts the client again on the same settings, as a second launch.
    void relaunch()
    {
        platform::HttpFetch::joinWorkersForTesting();
        transport::MobileClient::resetForTesting();
        runUntilIdle();
        application.reset();
        UIController::resetForTesting();
        GlobalService::resetForTesting();
        application = std::make_unique<Application>(driver.window());
        driver.runUntilIdle();
    }

    testing_support::TemporaryDirectory settingsFolder;
    testing_support::LogCapture log;
    testing_support::UiDriver driver;
    testing_support::FakeGameServer server;
    std::unique_ptr<Application> application;
};

TEST_F(ApplicationTest, StartsOnTheSignInScreenWithTheTopBarAndTheSettings)
{
    ASSERT_EQ(driver.navigation(), application->navigation().get());
    ASSERT_EQ(driver.navigationStack().size(), 1U);
    EXPECT_NE(dynamic_cast<LoginView*>(driver.topScreen()), nullptr);
    EXPECT_TRUE(application->delegate().btnBack()->isHidden());
    EXPECT_TRUE(UIController::sound());
    EXPECT_TRUE(platform::UserDefaults::standardUserDefaults().boolForKey("savedSound"));
}

// A damaged window layout stops the launch; nothing of the half-built client may
// stay reachable for whatever runs on in the same process.
TEST_F(ApplicationTest, ADamagedWindowLayoutLeavesNoDelegateBehind)
{
    namespace fs = std::filesystem;
    stop();
    testing_support::TemporaryDirectory resources;
    const fs::path shipped = platform::ResourceDirectory::root();
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "layouts")
            fs::create_directory_symlink(entry.path(), resources.path() / entry.path().filename());
    }
    fs::create_directory(resources.path() / "layouts");
    for (const auto& entry : fs::directory_iterator(shipped / "layouts")) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("MainWindow"))
            std::ofstream(resources.path() / "layouts" / name) << "{\"class\": \"View\", \"subviews\": [";
        else
            fs::create_symlink(entry.path(), resources.path() / "layouts" / name);
    }
    const char* named = std::getenv("VURO_RESOURCES");
    const std::optional<std::string> previous = named ? std::optional<std::string>(named) : std::nullopt;
    ::setenv("VURO_RESOURCES", resources.path().c_str(), 1);
    Resources::resetForTesting();

    EXPECT_ANY_THROW(application = std::make_unique<Application>(driver.window()));
    EXPECT_EQ(VuroOnlineAppDelegate::sharedDelegate(), nullptr);
    // What a screen does as it appears, and a notice for the user, find no dead shell.
    WindowTitle::setText("VURO");
    UIController::startOKDlg("notice");
    driver.advance(1.0);

    if (previous)
        ::setenv("VURO_RESOURCES", previous->c_str(), 1);
    else
        ::unsetenv("VURO_RESOURCES");
    Resources::resetForTesting();
    start();
    EXPECT_NE(VuroOnlineAppDelegate::sharedDelegate(), nullptr);
}

TEST_F(ApplicationTest, RefusedClientReturnsToTheFirstScreenAndSaysTheConnectionFailed)
{
    pushScreen(std::make_shared<MoneyView>());
    ASSERT_EQ(driver.navigationStack().size(), 2U);

    connect(0);

    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_NE(dynamic_cast<CustomAlertView*>(alert), nullptr);
    EXPECT_EQ(alert->message(), text("VURO_connectFail"));
    EXPECT_EQ(driver.navigationStack().size(), 1U);
    EXPECT_NE(dynamic_cast<LoginView*>(driver.topScreen()), nullptr);
}

TEST_F(ApplicationTest, DroppedConnectionReturnsToTheFirstScreenAndSaysTheSignalWasLost)
{
    connect(1);
    ASSERT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
    pushScreen(std::make_shared<MoneyView>());

    server.dropClient();

    auto* alert = waitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), text("VURO_lostSignal"));
    EXPECT_EQ(driver.navigationStack().size(), 1U);
}

TEST_F(ApplicationTest, DialogActionSendsItsRequestOverTheConnection)
{
    connect(1);
    ASSERT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));

    UIController::setOkValue(DLG_FRIEND_ADDED);
    UIController::startOKDlg("added");
    driver.advance(1.0);
    const auto titles = driver.alertButtonTitles();
    ASSERT_EQ(titles.size(), 1U);
    ASSERT_TRUE(driver.tapAlertButton(titles.front()));

    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_FRIEND_LIST_OLD));
}

TEST_F(ApplicationTest, TopUpDialogOpensTheMoneyScreen)
{
    UIController::setOkValue(DLG_TOP_UP);
    UIController::startCancelOkDlg("top up?", "Later", "Top up");
    driver.advance(1.0);
    ASSERT_TRUE(driver.tapAlertButton("Top up"));
    driver.advance(1.0);

    ASSERT_EQ(driver.navigationStack().size(), 2U);
    EXPECT_NE(dynamic_cast<MoneyView*>(driver.topScreen()), nullptr);
    // The back button pops it again.
    ASSERT_TRUE(driver.tap(*application->delegate().btnBack()));
    driver.advance(1.0);
    EXPECT_EQ(driver.navigationStack().size(), 1U);
}

TEST_F(ApplicationTest, PrivateMessagePutsTheUnreadMailButtonOnTheScreenOnTop)
{
    signIn("an", 17);
    pushScreen(std::make_shared<MoneyView>());

    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CHAT_FROM).int32(7).utf("An").utf("xin chao").received()));

    ASSERT_TRUE(waitUntil([] { return UIController::btnAlertMessage() != nullptr; }));
    EXPECT_EQ(UIController::listMessage().size(), 1U);
    auto button = UIController::btnAlertMessage();
    EXPECT_EQ(button->superview(), &driver.topScreen()->view());
    // The envelope, with the count of unread entries on it.
    EXPECT_EQ(button->frame(), (platform::Rect{400, 20, 60, 45}));
    auto envelope = button->backgroundImageForState(platform::ControlStates::Normal);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->name(), "email.png");
    EXPECT_FALSE(envelope->isMissing());
    auto counts = button->subviewsOfKind<platform::Label>();
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back()->text(), "1");
    EXPECT_EQ(counts.back()->frame(), (platform::Rect{25, 0, 60, 45}));
    EXPECT_EQ(counts.back()->font().pointSize(), 12);
    EXPECT_EQ(counts.back()->textAlignment(), platform::TextAlignment::Center);
    EXPECT_TRUE(counts.back()->backgroundColor().isClear());

    // A tap opens the mailbox over the screen, and the button does not stay
    // behind on the screen below.
    const auto shown = driver.navigationStack().size();
    ASSERT_TRUE(driver.tap(*button));
    driver.advance(1.0);
    EXPECT_EQ(driver.navigationStack().size(), shown + 1);
    EXPECT_NE(dynamic_cast<MessageView*>(driver.topScreen()), nullptr);
    EXPECT_EQ(UIController::btnAlertMessage(), nullptr);
    EXPECT_EQ(button->superview(), nullptr);
}

// The main menu shows the same button in the same place on the phone and the
// tablet, and its tiles stand clear of it.
TEST_F(ApplicationTest, OnTheMainMenuTheUnreadMailButtonStandsInItsPlaceClearOfTheTiles)
{
    struct PhoneAgain {
        ~PhoneAgain() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    } phoneAgain;
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        SCOPED_TRACE(idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
        stop();
        platform::Device::setIdiom(idiom);
        start();
        signIn("an", 17);
        ASSERT_NE(dynamic_cast<MainView*>(driver.topScreen()), nullptr);

        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CHAT_FROM).int32(7).utf("An").utf("xin chao").received()));

        // The mail kept from the phone's round shows the bar's badge first.
        ASSERT_TRUE(waitUntil([] {
            const auto button = UIController::btnAlertMessage();
            const auto envelope = button ? button->backgroundImageForState(platform::ControlStates::Normal) : nullptr;
            return envelope && envelope->name() == "email.png";
        }));
        // The tiles have dropped to their places.
        driver.advance(2.0);
        auto button = UIController::btnAlertMessage();
        EXPECT_EQ(button->superview(), &driver.topScreen()->view());
        EXPECT_EQ(button->frame(), (platform::Rect{400, 20, 60, 45}));
        for (const char* tile : {"vieGames", "vieProfile", "vieFriends"}) {
            const auto view = driver.topScreen()->outletNamed(tile);
            ASSERT_TRUE(view) << tile;
            EXPECT_FALSE(view->frame().intersects(button->frame())) << tile;
        }
    }
}

TEST_F(ApplicationTest, LotteryRepliesReachThePanelOfTheScreenOnTop)
{
    connect(1);
    ASSERT_TRUE(waitUntil([] { return transport::MobileClient::getInstance().isConnected(); }));
    pushScreen(std::make_shared<MoneyView>());
    auto* screen = dynamic_cast<VuroViewController*>(driver.topScreen());
    ASSERT_NE(screen, nullptr);
    auto* panel = dynamic_cast<LottoSubView*>(screen->lottoSubView().get());
    ASSERT_NE(panel, nullptr);

    ASSERT_TRUE(server.send(ReplyBytes(1400).int32(95).received()));
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 12").int32(7).utf("kỳ 11").received()));
    ASSERT_TRUE(server.send(ReplyBytes(1402).int32(42).int32(500).boolean(false).received()));

    ASSERT_TRUE(waitUntil([panel] { return !panel->tickets().empty(); }));
    EXPECT_EQ(panel->remainSeconds(), 95);
    ASSERT_EQ(panel->history().size(), 2U);
    EXPECT_EQ(panel->history()[0].number, 42);
    EXPECT_EQ(panel->history()[1].text, "kỳ 11");
    EXPECT_EQ(panel->tickets()[0].money(), 500);
}

// The answer to a dialog that belongs to a screen no longer on top (the shop's
// purchase, the money screen's receipt) does nothing and needs no word.
TEST_F(ApplicationTest, ADialogForAScreenNotOnTopDoesNothing)
{
    auto press = [this](int kind) {
        UIController::setOkValue(kind);
        UIController::startCancelOkDlg("?", "Later", "Go");
        driver.advance(1.0);
        ASSERT_TRUE(driver.tapAlertButton("Go"));
        driver.advance(1.0);
    };
    for (const int kind : { DLG_BUY_AVATAR, DLG_PURCHASE_DONE }) {
        press(kind);
        const auto lines = log.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("No "); }), 0)
            << kind;
        EXPECT_EQ(driver.navigationStack().size(), 1U) << kind;
    }
}

TEST_F(ApplicationTest, APrivateMessageTakesThePlaceOfTheNewMailBadge)
{
    signIn("an", 17);
    UIController::addItemIntoListMessage(std::make_shared<VuroMessage>());
    pushScreen(std::make_shared<MoneyView>());
    const auto badge = application->delegate().btnAlertMessage();
    ASSERT_NE(badge, nullptr) << "the top bar's badge of unseen mail";
    ASSERT_EQ(badge->superview(), &driver.topScreen()->view());

    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CHAT_FROM).int32(7).utf("An").utf("xin chao").received()));
    ASSERT_TRUE(waitUntil([&] {
        const auto button = UIController::btnAlertMessage();
        return button && button != badge;
    }));

    EXPECT_EQ(badge->superview(), nullptr) << "two badges on one screen";
    EXPECT_EQ(UIController::btnAlertMessage()->superview(), &driver.topScreen()->view());
    EXPECT_EQ(application->delegate().btnAlertMessage().get(), UIController::btnAlertMessage().get());
}

TEST_F(ApplicationTest, MailThatArrivesBeforeTheLoginReplyIsKeptForTheUserWhoSignsIn)
{
    signIn("an", 17);
    // The answer to the new-message request overtakes the login reply.
    const auto mail = ReplyBytes(LobbyCommand::SC_NEW_MESSAGE).int32(2).int64(1700000000).int32(9).utf("Cúc").utf("chào Bình");
    signIn("binh", 23, { mail });
    EXPECT_EQ(mailboxTexts(), std::vector<std::string> { "chào Bình" });

    stop();
    start();
    signIn("binh", 23);
    EXPECT_EQ(mailboxTexts(), std::vector<std::string> { "chào Bình" });
    signIn("an", 17);
    EXPECT_TRUE(mailboxTexts().empty()) << "filed under the user signed in before";
}

// The mails of a stored mailbox as the settings being committed hold them:
// the temporary file and the side file it names, read as the next start reads them.
std::vector<std::string> mailboxBeingCommitted(const std::filesystem::path& settingsFile, const std::string& key)
{
    std::ifstream in(platform::DurableFile::temporaryPathFor(settingsFile), std::ios::binary);
    const auto root = nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}), nullptr, false);
    if (!root.is_object() || !root.contains("data") || !root["data"].contains(key))
        return {};
    const auto& stored = root["data"][key];
    std::optional<std::vector<std::uint8_t>> bytes;
    if (stored.contains("base64")) {
        bytes = platform::Base64::decode(stored["base64"].get<std::string>());
    } else if (stored.contains("file")) {
        std::ifstream side(std::filesystem::path(settingsFile).concat(".data") / stored["file"].get<std::string>(),
            std::ios::binary);
        bytes.emplace(std::istreambuf_iterator<char>(side), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> texts;
    for (const auto& record : platform::KeyedArchive::recordsWithData(bytes.value_or(std::vector<std::uint8_t>{})))
        texts.push_back(VuroMessage(record).message());
    return texts;
}

// A sign-in brings 50 mails in one answer. The mailbox is stored whole after
// each one, but the main thread never waits for the disk: it takes all 50
// while the disk is held back, every state committed is the whole mailbox as
// it stood after one of them, and after a restart the 50 read back in order.
TEST_F(ApplicationTest, FiftyMailsAtASignInAreStoredWholeWithoutTheMainThreadWaitingForTheDisk)
{
    signIn("binh", 23);
    auto& settings = platform::UserDefaults::standardUserDefaults();
    const auto settingsFile = settings.file();
    const std::string key = UIController::mailboxSettingsKey(23);
    const auto mainThread = std::this_thread::get_id();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::vector<std::string>> committed;
    int commitsOnTheMainThread = 0;
    settings.setBeforeCommitHookForTesting([&, released] {
        if (std::this_thread::get_id() == mainThread) {
            std::lock_guard lock(mutex);
            ++commitsOnTheMainThread;
        } else {
            released.wait_for(std::chrono::seconds(10));
        }
        auto mails = mailboxBeingCommitted(settingsFile, key);
        std::lock_guard lock(mutex);
        committed.push_back(std::move(mails));
    });

    ReplyBytes mails(LobbyCommand::SC_NEW_MESSAGE);
    for (int i = 1; i <= 50; ++i)
        mails.int32(2).int64(1700000000 + i).int32(9).utf("Cúc").utf("thư " + std::to_string(i));
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(server.send(mails.received()));
    ASSERT_TRUE(waitUntil([] { return UIController::listMessage().size() == 50; }));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(5)) << "the main thread waited for the disk";
    const auto all = mailboxTexts();
    release.set_value();
    EXPECT_TRUE(settings.synchronize());
    settings.setBeforeCommitHookForTesting(nullptr);

    EXPECT_EQ(commitsOnTheMainThread, 0) << "the main thread wrote the settings";
    ASSERT_FALSE(committed.empty());
    EXPECT_EQ(committed.back(), all) << "the last mailbox stored is not the last one on disk";
    // The mailbox after k mails is the k oldest, the newest first: the end of the whole list.
    std::size_t before = 0;
    for (const auto& state : committed) {
        ASSERT_GE(state.size(), before) << "a state older than one before it";
        ASSERT_LE(state.size(), all.size());
        EXPECT_TRUE(std::equal(state.begin(), state.end(), all.end() - static_cast<std::ptrdiff_t>(state.size())))
            << "not the mailbox as it stood after a mail";
        before = state.size();
    }

    stop();
    start();
    signIn("binh", 23);
    EXPECT_EQ(mailboxTexts(), all);
}

TEST_F(ApplicationTest, StoreApprovedPurchaseReachesThePurchaseManager)
{
    auto store = std::make_shared<platform::ScriptedPaymentStore>();
    platform::PaymentQueue::defaultQueue().setStore(store);

    platform::PaymentQueue::defaultQueue().addPayment(platform::Payment{"vn.vuro.pack1", 1});
    runUntilIdle();
    ASSERT_TRUE(store->approveNext({1, 2, 3}));
    runUntilIdle();

    const auto lines = log.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "completeTransaction..."), lines.end());
    EXPECT_TRUE(platform::PaymentQueue::defaultQueue().transactions().empty());
}

TEST_F(ApplicationTest, FirstRunSignsInByTypingAndChoosingAServer)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    typeAndSignIn("an", "secret");
    auto* list = waitForServerList(1);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseServerAndExpectLogin(*list, "an", "secret"));
    ASSERT_TRUE(server.send(ReplyBytes(3).int32(17).int64(5000).int16(-1).int32(300).received()));
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO_V2));

    auto& settings = platform::UserDefaults::standardUserDefaults();
    EXPECT_EQ(settings.stringForKey("uname"), "an");
    EXPECT_EQ(settings.stringForKey("ServerName"), "Test");
    EXPECT_EQ(settings.stringForKey("ipServer"), server.host());
    EXPECT_EQ(settings.stringForKey("serverdata"), serverListText());
    EXPECT_TRUE(settings.boolForKey("savednextLogin"));
    // The password is kept only in the credential store.
    EXPECT_EQ(platform::CredentialStore::shared().passwordForName(platform::CredentialStore::password), "secret");
    expectPasswordNowhere("secret");
}

// On the phone the form moves up for the keyboard: the field being typed in stays
// between the top bar and the keyboard, and takes the taps meant for it. The
// sign-in button leaves the form 70 points up, as the user finds it after a
// drop; a tap on the background brings it down.
TEST_F(ApplicationTest, TheSignInFormShowsTheFieldBeingTypedInAndComesDownAtABackgroundTap)
{
    constexpr double kPhoneKeyboardTop = 320 - 162;
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});
    auto* login = dynamic_cast<LoginView*>(driver.topScreen());
    ASSERT_NE(login, nullptr);
    const auto form = login->outletNamed("viewScroll");
    ASSERT_NE(form, nullptr);
    const platform::Rect formAtRest = form->frame();
    const auto& topBar = application->delegate().viewTopBar();
    const double topBarBottom = topBar->convertRectTo(topBar->bounds(), nullptr).maxY();

    for (const auto& field : {login->txvUser(), login->txvPass()}) {
        SCOPED_TRACE(field == login->txvUser() ? "user name" : "password");
        ASSERT_TRUE(driver.tap(*field)) << "the tap reaches the field itself";
        driver.advance(1.0);
        ASSERT_TRUE(field->isFirstResponder());
        const auto shown = field->convertRectTo(field->bounds(), nullptr);
        EXPECT_GE(shown.minY(), topBarBottom);
        EXPECT_LE(shown.maxY(), kPhoneKeyboardTop);
        driver.type("an");
    }
    EXPECT_NE(form->frame(), formAtRest);

    ASSERT_TRUE(driver.tap(*login->outletNamed("btnLogin")));
    auto* list = waitForServerList(1);
    ASSERT_NE(list, nullptr);
    chooseServerAndAccept(*list);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_LOGIN, 10.0));
    server.dropClient();
    ASSERT_TRUE(waitUntil([this] { return driver.navigationStack().size() == 1; }, 10.0));
    driver.advance(1.0);
    EXPECT_EQ(driver.topScreen(), login);
    EXPECT_EQ(form->frame().minY(), formAtRest.minY() - 70);
    login->backGroundHidden();
    driver.advance(1.0);
    EXPECT_EQ(form->frame(), formAtRest);
}

TEST_F(ApplicationTest, WithoutAPasswordStoreTheTypedPasswordStillSignsIn)
{
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::SessionCredentialStore>(
        std::make_unique<testing_support::ForgetfulCredentialStore>()));
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    typeAndSignIn("an", "secret");
    auto* list = waitForServerList(1);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseServerAndExpectLogin(*list, "an", "secret"));
    expectPasswordNowhere("secret");
}

// A kept empty password is the one the user signed in with: it goes out as kept.
TEST_F(ApplicationTest, SecondLaunchWithStaySignedInOpensTheServerListByItself)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    testing_support::ConfigurationOverride configuration(nlohmann::json{{"InternetProbe", http.url("/probe")}});
    for (const std::string kept : {"secret", ""}) {
        SCOPED_TRACE(kept);
        keepStaySignedInAsAn();
        platform::CredentialStore::shared().setPassword(kept, platform::CredentialStore::password);
        const auto asked = http.requests().size();

        relaunch();

        // No tap: the list opens from the kept text, and the user only chooses the server.
        auto* list = waitForServerList(1);
        ASSERT_NE(list, nullptr);
        auto* login = dynamic_cast<LoginView*>(driver.navigationStack().front());
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->txvUser()->text(), "an");
        ASSERT_NO_FATAL_FAILURE(chooseServerAndExpectLogin(*list, "an", kept));
        EXPECT_EQ(http.requests().size(), asked + 1) << "the kept list is used without asking";
        if (!kept.empty())
            expectPasswordNowhere(kept);
    }
}

// Stay-signed-in with no password kept (no Secret Service kept it past the last
// run): the launch does not sign in with a password the user never gave. The
// form shows the name and takes the password, and only the password typed goes
// out.
TEST_F(ApplicationTest, SecondLaunchWithStaySignedInButNoKeptPasswordAsksForItFirst)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    testing_support::ConfigurationOverride configuration(nlohmann::json{{"InternetProbe", http.url("/probe")}});
    struct Case {
        const char* name;
        std::function<void()> keep;
    };
    const Case cases[] = {
        {"no password store",
            [] {
                platform::CredentialStore::setSharedForTesting(std::make_unique<platform::SessionCredentialStore>(
                    std::make_unique<testing_support::ForgetfulCredentialStore>()));
            }},
        {"nothing kept",
            [] { platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keepStaySignedInAsAn();
        c.keep();
        const auto probesBefore = http.requests().size();
        const int connectionsBefore = server.connectionCount();

        relaunch();
        driver.advance(2.0);
        ASSERT_EQ(driver.navigationStack().size(), 1U) << "the server list opened by itself";
        auto* login = dynamic_cast<LoginView*>(driver.topScreen());
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->txvUser()->text(), "an");
        EXPECT_EQ(login->txvPass()->text(), "");
        EXPECT_TRUE(login->txvPass()->isFirstResponder());
        EXPECT_EQ(http.requests().size(), probesBefore) << "no sign-in was begun";
        EXPECT_EQ(server.connectionCount(), connectionsBefore);

        driver.type("typed");
        driver.pressReturn();
        auto* list = waitForServerList(1);
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseServerAndExpectLogin(*list, "an", "typed"));
    }
}

TEST_F(ApplicationTest, RefusedLoginShowsTheServersWordsAndClosesTheConnection)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    // Long enough that the traffic before the refusal is worth reporting.
    const std::string password = "wrong-secret, long enough to be worth counting";
    typeAndSignIn("an", password);
    auto* list = waitForServerList(1);
    ASSERT_NE(list, nullptr);
    chooseServerAndAccept(*list);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_LOGIN));
    // The report is made when the refusal closes the connection, before the
    // refusal's own bytes are counted; the login's are counted once its write
    // has returned, which may be after the server has read it.
    const auto traffic = [] {
        auto& client = transport::MobileClient::getInstance();
        return client.countOfGetSize() + client.countOfSentSize();
    };
    ASSERT_TRUE(waitUntil([&] { return traffic() >= 150; })) << traffic() << " bytes before the refusal";
    const std::string reason = "Sai mật khẩu. Hãy kiểm tra lại tên đăng nhập và mật khẩu, hoặc lấy lại mật khẩu "
                               "bằng tin nhắn nếu bạn đã quên nó.";
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_LOGIN_FAIL).utf(reason).received()));

    // The refusal takes the place of the waiting dialog.
    ASSERT_TRUE(waitUntil([&] {
        auto* alert = driver.visibleAlert();
        return alert && alert->message() == reason;
    }));
    EXPECT_TRUE(waitUntil([] { return !transport::MobileClient::getInstance().isConnected(); }));
    // The connection is closed before the reading thread reports it: wait until
    // that thread is done with the refusal, and the main thread with the report.
    ASSERT_TRUE(server.waitUntilDelivered());
    EXPECT_EQ(UIController::okValue(), DLG_NONE);
    expectPasswordNowhere(password);
    // The reason stays until the user has read it; the traffic report of the
    // connection follows it, once.
    driver.advance(2.0);
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message(), reason);
    ASSERT_TRUE(driver.tapAlertButton(driver.alertButtonTitles().front()));
    driver.advance(1.0);
    ASSERT_NE(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.visibleAlert()->message().rfind(Resources::getInstance().textOrEmpty("VURO_used_size"), 0), 0U)
        << driver.visibleAlert()->message();
    ASSERT_TRUE(driver.tapAlertButton(driver.alertButtonTitles().front()));
    driver.advance(1.0);
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(driver.navigationStack().size(), 1U);
}

// An acceptance reply without its byte is a refusal: the user is told, and
// the sign-in is not left waiting.
TEST_F(ApplicationTest, AnAcceptanceWithoutItsByteIsARefusal)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    typeAndSignIn("an", "secret");
    auto* list = waitForServerList(1);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(driver.selectRow(*list->tableView(), {0, 0}));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).received()));

    ASSERT_TRUE(waitUntil([this] {
        auto* alert = driver.visibleAlert();
        return alert && alert->message() == text("VURO_connectFail");
    }));
    driver.advance(1.0);
    EXPECT_EQ(driver.navigationStack().size(), 1U);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LOGIN));
}

// After an accepted password change the saved sign-in holds the new password,
// in the lasting store and in the one kept for the run alike: signing in again
// after a drop, or at the next launch, sends it.
TEST_F(ApplicationTest, AnAcceptedPasswordChangeIsTheNextSignInsPassword)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});
    const auto signInSends = [&](const std::string& password) {
        auto* list = waitForServerList(1);
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseServerAndExpectLogin(*list, "an", password));
    };

    for (const bool lasting : {true, false}) {
        SCOPED_TRACE(lasting ? "a password store" : "none: the run's copy only");
        if (lasting)
            platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
        else
            platform::CredentialStore::setSharedForTesting(std::make_unique<platform::SessionCredentialStore>(
                std::make_unique<testing_support::ForgetfulCredentialStore>()));
        platform::UserDefaults::standardUserDefaults().setBool(false, "savednextLogin");
        relaunch();
        auto* login = dynamic_cast<LoginView*>(driver.topScreen());
        ASSERT_NE(login, nullptr);
        login->btnSaveLogin()->setTag(1); // stay signed in
        typeAndSignIn("an", "secret");
        signInSends("secret");
        ASSERT_TRUE(server.send(ReplyBytes(3).int32(17).int64(5000).int16(-1).int32(300).received()));
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO_V2));
        ASSERT_TRUE(waitUntil([] { return UIController::myInfo() && UIController::myInfo()->IDDB() == 17; }));

        GlobalService::getInstance().updatePasswordWithOldPass("secret", "mới");
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_UPDATE_PASSWORD));
        ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_UPDATE_PASSWORD).boolean(true).received()));
        ASSERT_TRUE(waitUntil([this] { return driver.visibleAlert() != nullptr; }));
        EXPECT_EQ(platform::CredentialStore::shared().passwordForName(platform::CredentialStore::password), "mới");

        // Dropped, and signed in again from the sign-in screen as it was left.
        server.dropClient();
        ASSERT_TRUE(waitUntil([this] { return driver.navigationStack().size() == 1; }));
        driver.advance(1.0);
        while (driver.visibleAlert()) {
            ASSERT_TRUE(driver.tapAlertButton(driver.alertButtonTitles().front()));
            driver.advance(1.0);
        }
        EXPECT_EQ(login->txvPass()->text(), "mới");
        ASSERT_TRUE(driver.tap(*login->outletNamed("btnLogin")));
        signInSends("mới");
        expectPasswordNowhere("mới");
    }

    // The next launch signs in by itself with the new password.
    platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    platform::CredentialStore::shared().setPassword("secret", platform::CredentialStore::password);
    platform::UserDefaults::standardUserDefaults().setBool(false, "savednextLogin");
    relaunch();
    auto* login = dynamic_cast<LoginView*>(driver.topScreen());
    ASSERT_NE(login, nullptr);
    login->btnSaveLogin()->setTag(1);
    typeAndSignIn("an", "secret");
    signInSends("secret");
    ASSERT_TRUE(server.send(ReplyBytes(3).int32(17).int64(5000).int16(-1).int32(300).received()));
    ASSERT_TRUE(waitUntil([] { return UIController::myInfo() && UIController::myInfo()->IDDB() == 17; }));
    GlobalService::getInstance().updatePasswordWithOldPass("secret", "mới");
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_UPDATE_PASSWORD));
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_UPDATE_PASSWORD).boolean(true).received()));
    ASSERT_TRUE(waitUntil([] {
        return platform::CredentialStore::shared().passwordForName(platform::CredentialStore::loginOldPass) == "mới";
    }));
    relaunch();
    signInSends("mới");
}

// The server list's failures: the list stays empty, the spinner goes, no dialog
// is left waiting and nothing is kept, so the next showing asks again.
TEST_F(ApplicationTest, AServerListThatCannotBeUsedLeavesAnEmptyListAndKeepsNothing)
{
    struct Case {
        const char* name;
        std::function<void(testing_support::HttpTestServer&)> serve;
        double wait;
    };
    const std::vector<Case> cases = {
        {"no port in the only entry", [](auto& http) { http.respond("/servers.txt", 200, "Test|127.0.0.1"); }, 0},
        {"colon before the bar", [](auto& http) { http.respond("/servers.txt", 200, "A:1|h"); }, 0},
        {"not UTF-8", [](auto& http) { http.respond("/servers.txt", 200, "A|h\xff:1"); }, 0},
        {"an error page", [](auto& http) { http.respond("/servers.txt", 500, "A|h:1"); }, 0},
        {"never answers", [](auto& http) { http.neverAnswer("/servers.txt"); }, ServerList::kFetchTimeoutSeconds + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HttpTestServer http;
        http.respond("/probe", 200, "ok");
        c.serve(http);
        testing_support::ConfigurationOverride configuration(
            nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});
        // Signed in before with stay-signed-in: the launch opens the list by itself.
        auto& settings = platform::UserDefaults::standardUserDefaults();
        settings.setBool(true, "savednextLogin");
        settings.setString("an", "uname");
        settings.synchronize();
        platform::CredentialStore::shared().setPassword("secret", platform::CredentialStore::password);
        relaunch();

        ASSERT_TRUE(waitUntil([this] { return driver.navigationStack().size() == 2; }));
        driver.advance(1.0);
        auto* list = dynamic_cast<ServerView*>(driver.topScreen());
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitUntil([&http] { return http.requests().size() == 2; }));
        driver.advance(c.wait);
        ASSERT_TRUE(waitUntil(
            [list] { return list->view().subviewsOfKind<platform::ActivityIndicator>().empty(); }, c.wait + 5));
        EXPECT_TRUE(list->listServers().empty());
        EXPECT_EQ(driver.visibleAlert(), nullptr) << "the waiting dialog was closed";
        EXPECT_FALSE(settings.stringForKey("serverdata"));
        expectPasswordNowhere("secret");
    }
}

TEST_F(ApplicationTest, RegistrationTriesTheNextServerWhenOneRefusesTheConnection)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200,
        "Dead|127.0.0.1:" + std::to_string(testing_support::HttpTestServer::refusedPort()) + ";" + serverListText());
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    auto* registration = openRegistration(2);
    ASSERT_NE(registration, nullptr);
    fillRegistration("moi", "secret2");

    // The first server refuses; the second is asked without a word to the user.
    ASSERT_TRUE(server.waitForClient());
    EXPECT_EQ(registration->serverIndex(), 2);
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    auto request = server.expectRequest(LobbyCommand::CS_REGISTER);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readUTF(), "moi");
    EXPECT_EQ(request->readUTF(), "secret2");
    EXPECT_EQ(UIController::okValue(), DLG_REGISTERING);
    expectPasswordNowhere("secret2");
}

// Registering before the server list has come waits for it behind the
// registering dialog; a Cancel there ends the registration, so the list that
// comes afterwards connects to no server.
TEST_F(ApplicationTest, ACancelWhileTheServerListIsComingEndsTheRegistration)
{
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.neverAnswer("/servers.txt");
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    auto* login = dynamic_cast<LoginView*>(driver.topScreen());
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(driver.tap(*login->outletNamed("btnRegister1")));
    ASSERT_TRUE(waitUntil([this] { return driver.navigationStack().size() == 2; }));
    driver.advance(1.0);
    auto* registration = dynamic_cast<RegisterView*>(driver.topScreen());
    ASSERT_NE(registration, nullptr);
    ASSERT_TRUE(waitUntil([&http] {
        const auto asked = http.requests();
        return std::find(asked.begin(), asked.end(), "/servers.txt") != asked.end();
    }));
    fillRegistration("moi", "secret");
    EXPECT_EQ(UIController::okValue(), DLG_REGISTERING);
    const auto buttons = driver.alertButtonTitles();
    ASSERT_EQ(buttons, std::vector<std::string>{text("VURO_cancel")});
    driver.tapAlertButton(buttons.front());
    runUntilIdle();

    http.answerHeld("/servers.txt", 200, serverListText());
    ASSERT_TRUE(waitUntil([registration] { return registration->listServers().size() == 1; }));
    runUntilIdle();
    EXPECT_EQ(registration->serverIndex(), 0);
    EXPECT_FALSE(server.waitForClient(0.3));
    EXPECT_EQ(driver.visibleAlert(), nullptr);
}

TEST_F(ApplicationTest, ForgottenPasswordAsksTheUserNameAndReachesItsConfirmation)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setString(server.host(), "ipServer");
    settings.setInteger(server.port(), "portServer");
    settings.synchronize();
    auto* login = dynamic_cast<LoginView*>(driver.topScreen());
    ASSERT_NE(login, nullptr);

    driver.tapAt(testing_support::UiDriver::centreOf(*login->outletNamed("lblForgetPass")));
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CLIENT_INFO));
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_CLIENT_INFO_RESULT).byte(1).received()));
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_GET_INFO));

    const auto& dialog = login->inputDialog();
    ASSERT_TRUE(waitUntil([&dialog] { return dialog->rootView()->superview() != nullptr; }));
    driver.advance(1.0);
    driver.typeInto(*dialog->outletNamed("txtInput"), "an");
    driver.pressReturn();
    driver.advance(1.0);

    EXPECT_EQ(UIController::okValue(), DLG_GET_PASSWORD);
    auto* alert = driver.visibleAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), text("VURO_confirmGetPassword"));
    EXPECT_EQ(settings.stringForKey("VURO_FORGET_PASSWORD_USERNAME"), "an");
}

// Each road to the server, pointed at a server whose connection neither opens
// nor fails: the attempt has no time-out of its own and waits until the system
// gives it up or the user cancels its waiting dialog (the forgotten password
// shows none: its screen stays in use).
TEST_F(ApplicationTest, AServerThatNeverAnswersKeepsItsAttemptWaitingUntilTheUserCancels)
{
    testing_support::SilentServer silent;
    const std::string silentList = "Silent|" + silent.host() + ":" + std::to_string(silent.port());
    testing_support::HttpTestServer http;
    http.respond("/probe", 200, "ok");
    http.respond("/servers.txt", 200, silentList);
    testing_support::ConfigurationOverride configuration(
        nlohmann::json{{"InternetProbe", http.url("/probe")}, {"LinkServer", http.url("/servers.txt")}});

    struct Road {
        const char* name;
        bool waitingDialog;
        std::function<void()> start;
    };
    const std::vector<Road> roads = {
        {"forgotten password", false,
            [&] {
                auto& settings = platform::UserDefaults::standardUserDefaults();
                settings.setString(silent.host(), "ipServer");
                settings.setInteger(silent.port(), "portServer");
                settings.synchronize();
                auto* login = dynamic_cast<LoginView*>(driver.topScreen());
                ASSERT_NE(login, nullptr);
                driver.tapAt(testing_support::UiDriver::centreOf(*login->outletNamed("lblForgetPass")));
            }},
        {"registration", true,
            [&] {
                ASSERT_NE(openRegistration(1), nullptr);
                fillRegistration("moi", "secret");
            }},
        {"sign-in through the server list", true,
            [&] {
                typeAndSignIn("an", "secret");
                auto* list = waitForServerList(1);
                ASSERT_NE(list, nullptr);
                ASSERT_TRUE(driver.selectRow(*list->tableView(), {0, 0}));
            }},
    };
    const std::string failed = text("VURO_connectFail");
    const auto failureShown = [&] {
        auto* alert = driver.visibleAlert();
        return alert && alert->message() == failed;
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        relaunch();
        log.clear();
        road.start();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(transport::MobileClient::getInstance().connectStatus(), transport::MobileClient::Connecting);

        driver.advance(600.0);
        runUntilIdle();
        EXPECT_FALSE(failureShown());
        EXPECT_EQ(transport::MobileClient::getInstance().connectStatus(), transport::MobileClient::Connecting);
        expectPasswordNowhere("secret");
        const auto buttons = driver.alertButtonTitles();
        if (!road.waitingDialog) {
            EXPECT_TRUE(buttons.empty());
            continue;
        }
        ASSERT_EQ(buttons, std::vector<std::string>{text("VURO_cancel")});
        driver.tapAlertButton(buttons.front());
        runUntilIdle();
        EXPECT_EQ(transport::MobileClient::getInstance().connectStatus(), transport::MobileClient::ManuallyDisconnected);
        EXPECT_FALSE(failureShown());
    }
}


// Escape goes back as the top bar's back button does, but never from the main
// menu, where back leaves the signed-in screens: no key signs the user out.
TEST_F(ApplicationTest, EscapeGoesBackButNeverFromTheMainMenu)
{
    signIn("an", 7);
    ASSERT_NE(dynamic_cast<MainView*>(driver.topScreen()), nullptr);
    // A tap on the shown back button still goes back from there.
    EXPECT_FALSE(application->delegate().btnBack()->isHidden());
    EXPECT_EQ(BackKey::button(*application), nullptr);

    pushScreen(std::make_shared<MoneyView>());
    EXPECT_EQ(BackKey::button(*application), application->delegate().btnBack().get());
}

// How much what is drawn over `point` (window coordinates) after `under` and
// everything inside it but the popup's layer darkens that point: the
// translucent fills laid over it.
double dimmingOver(const platform::Window& window, platform::Point point, const platform::View& under,
    const platform::View& popup)
{
    const auto items = platform::DisplayList::build(window);
    const auto covers = [&](const platform::DisplayItem& item) {
        double left = item.corners[0].x, right = left, top = item.corners[0].y, bottom = top;
        for (const platform::Point& corner : item.corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        const bool clipped = item.clip && !item.clip->contains(point);
        return !clipped && point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    };
    std::size_t after = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const platform::View& view = *items[i].view;
        const bool inside = &view == &under || view.isDescendantOf(under);
        if (inside && &view != &popup && !view.isDescendantOf(popup) && covers(items[i]))
            after = i;
    }
    double seen = 1;
    for (std::size_t i = after + 1; i < items.size(); ++i) {
        const platform::Color& fill = items[i].view->backgroundColor();
        if (covers(items[i]) && !fill.isClear())
            seen *= 1 - fill.a * items[i].alpha;
    }
    return after == items.size() ? 0 : 1 - seen;
}

// A popup darkens nothing behind it, the top bar with its title, back and
// menu buttons included, and a tap on the bar goes to the popup as a tap
// anywhere outside its panel does: the bar's buttons do nothing while it is up
// (a popup that closes on a tap outside its panel closes). Once the popup has
// gone, the bar's buttons work.
TEST_F(ApplicationTest, APopupTakesTheTopBarsTaps)
{
    struct Case {
        const char* popup;
        bool closesOnATapOutside;
    };
    for (const Case& c : {Case{"AddFriendView", false}, Case{"PlayerInfo", true}}) {
        SCOPED_TRACE(c.popup);
        stop();
        start();
        signIn("an", 7);
        auto& shell = application->delegate();
        auto* screen = driver.topScreen();
        ASSERT_NE(dynamic_cast<MainView*>(screen), nullptr);
        ASSERT_FALSE(shell.btnBack()->isHidden());
        ASSERT_FALSE(shell.btnMenu()->isHidden());
        auto popup = ScreenRegistry::make(c.popup);
        ASSERT_NE(popup, nullptr);
        screen->view().addSubview(popup->rootView());
        popup->viewWillAppear(false);
        driver.advance(0.5);

        const platform::Window& window = driver.window();
        const platform::View& layer = *popup->rootView();
        const platform::Point back = testing_support::UiDriver::centreOf(*shell.btnBack());
        const platform::Point menu = testing_support::UiDriver::centreOf(*shell.btnMenu());
        const platform::Point title = testing_support::UiDriver::centreOf(*shell.viewTopBar());
        const platform::Point corner{2, screen->view().bounds().size.height - 2};
        EXPECT_DOUBLE_EQ(dimmingOver(window, corner, screen->view(), layer), 0) << "the screen";
        EXPECT_DOUBLE_EQ(dimmingOver(window, back, *shell.btnBack(), layer), 0) << "the back button";
        EXPECT_DOUBLE_EQ(dimmingOver(window, menu, *shell.btnMenu(), layer), 0) << "the menu button";
        EXPECT_DOUBLE_EQ(dimmingOver(window, title, *shell.viewTopBar(), layer), 0) << "the title";

        for (const platform::Point& tap : {back, menu}) {
            if (!layer.superview())
                break;
            driver.tapAt(tap);
            driver.advance(1.0);
            EXPECT_EQ(driver.topScreen(), screen) << "the back button ran";
            EXPECT_EQ(shell.btnMenu()->tag(), 0) << "the menu button opened the side menu";
            EXPECT_EQ(layer.superview() == nullptr, c.closesOnATapOutside);
        }

        popup->rootView()->removeFromSuperview();
        driver.runUntilIdle();
        EXPECT_TRUE(driver.tap(*shell.btnMenu()));
        driver.advance(1.0);
        EXPECT_EQ(shell.btnMenu()->tag(), 1) << "the side menu is open";
    }
}

// The user quits while the server keeps sending, a sign-in reply among its
// messages: the client ends at once and well (no thread of the connection
// left to reach the main run loop or the lobby once they are gone), even with
// the reading thread waiting for the main thread, which no longer runs its loop.
TEST_F(ApplicationTest, EndsAtOnceAndWellWhileTheServerKeepsSending)
{
    const auto quitDuringTraffic = [this] {
        lingerAtExit.armed = true;
        signIn("an", 7);
        const transport::Message notice = ReplyBytes(LobbyCommand::SC_ADMIN_COMMAND_RESPONSE).utf("tin").received();
        // A message every 5 ms until the connection is gone.
        std::thread([this, notice] {
            while (server.send(notice))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }).detach();
        const auto notices = [this] {
            const auto lines = log.lines();
            return std::count_if(lines.begin(), lines.end(),
                [](const std::string& line) { return line.find("message command 47") != std::string::npos; });
        };
        if (!waitUntil([&] { return notices() >= 20; }))
            std::exit(2);
        // From here the main thread no longer runs its loop, as when the program ends.
        log.clear();
        server.send(ReplyBytes(LobbyCommand::SC_LOGIN_SUCCESS).int32(7).int64(5000).int16(0).int32(0).received());
        for (int look = 0; look < 10000 && !log.contains("message command 3"); ++look)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Time for the reading thread to go from the reply's log line into its wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        const auto ending = std::chrono::steady_clock::now();
        application.reset();
        const bool atOnce = std::chrono::steady_clock::now() - ending < std::chrono::seconds(5);
        std::exit(atOnce ? 0 : 3);
    };
    // A fresh process that ends as the program does: the client goes, then exit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitDuringTraffic(), testing::ExitedWithCode(0), "");
}

} // namespace
