/*
 * Holds the client's shared state behind one instance: the signed-in player, the switches, the
 * background music, the open dialog and the mailbox. Each start...Dlg function goes through raise,
 * which numbers the dialog and passes it to the presenter; the answer returns through
 * onDialogButton, which gives the stored kind and object to a DialogKindHandler. Callers therefore
 * store the kind before they raise a question. Mailbox edits change the list in memory and then
 * write it whole under the current player's id. The player and the game title sit behind a mutex
 * and the switches are atomic, while dialogs and mailbox use no lock.
 */
#include "platform/foundation/ResourceDirectory.h"
#include "app/UIController.h"

#include "app/AlertDialogPresenter.h"
#include "app/DialogKindHandler.h"
#include "app/LobbyLink.h"
#include "app/Resources.h"
#include "app/ScreenStack.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"

#include "platform/foundation/KeyedArchive.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NamedException.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/UrlOpener.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/foundation/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Covers only the creation and dropping of the instance, not the use of its members.
std::mutex instanceMutex;
// Shared, so that the connection can hold it as its connect-OK listener.
std::shared_ptr<UIController> instance;

// loadSettings fills in these keys when absent but reads each one by its own line, so a new switch
// needs both places.
const char* const settingKeys[] = { "savedRung", "savedInviting", "savedSound" };

platform::UserDefaults& defaults() { return platform::UserDefaults::standardUserDefaults(); }

} // namespace

UIController& UIController::getInstance()
{
    // The constructor runs under this lock, which is not recursive: nothing it calls may go
    // through getInstance(), or the first call would block forever.
    std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = std::shared_ptr<UIController>(new UIController());
    return *instance;
}

void UIController::resetForTesting()
{
    // References from getInstance() must not be kept across this call, since the object they point
    // to may be gone.
    std::lock_guard lock(instanceMutex);
    instance.reset();
}

UIController::UIController()
    : m_myInfo(std::make_shared<Player>())
    , m_alertPresenter(std::make_unique<AlertDialogPresenter>())
    , m_presenter(m_alertPresenter.get())
{
    createMusicPlayer(nullptr);
}

UIController::~UIController() = default;

void UIController::createMusicPlayer(std::shared_ptr<platform::SoundBackend> backend)
{
    // Replaces the whole player, so music that was playing is not started again here; the caller
    // has to do that.
    m_music = std::make_unique<platform::AudioPlayer>(platform::ResourceDirectory::root() / "sounds" / "Bonus_Vuro.m4a",
        std::move(backend));
}

void UIController::setSoundBackend(std::shared_ptr<platform::SoundBackend> backend)
{
    // Effects and music share the backend, so it is copied here first and moved only in the last
    // use below.
    platform::SystemSound::shared().setBackend(backend);
    getInstance().createMusicPlayer(std::move(backend));
}

void UIController::playMusicBackground()
{
    auto& self = getInstance();
    // The switch is consulted only at the start; setSound(false) on its own leaves running music
    // alone, and stopMusicBackgrond ends it.
    if (!sound())
        return;
    // The loop count goes first: our player reads it when it starts.
    self.m_music->setNumberOfLoops(-1);
    self.m_music->play();
}

void UIController::stopMusicBackgrond() { getInstance().m_music->stop(); }

bool UIController::isMusicPlaying() { return getInstance().m_music->isPlaying(); }

// Compares numbers part by part, not as text, so "10.0" is at least "9.0". For "4.3.1" against
// "4.0" the lists are {4,3,1} and {4,0}; the second is padded to {4,0,0}, and 3 > 0 decides.
bool UIController::isVersionAtLeast(const std::string& version, const std::string& minimum)
{
    auto parts = [](const std::string& text) {
        std::vector<long> numbers;
        std::size_t at = 0;
        // The <= gives empty text one part, and text ending in a dot a last empty part; strtol
        // turns both into 0.
        while (at <= text.size()) {
            std::size_t dot = std::min(text.find('.', at), text.size());
            numbers.push_back(std::strtol(text.substr(at, dot - at).c_str(), nullptr, 10));
            at = dot + 1;
        }
        return numbers;
    };
    auto have = parts(version);
    auto need = parts(minimum);
    // Padding with zeros makes "5" equal to "5.0"; without it the shorter list would count as the
    // smaller one.
    const std::size_t count = std::max(have.size(), need.size());
    have.resize(count, 0);
    need.resize(count, 0);
    return have >= need;
}

bool UIController::checkVersioniOS4()
{
    return isVersionAtLeast(platform::DeviceInfo::currentDevice().systemVersion(), "4.0");
}

bool UIController::checkVersioniOS5()
{
    return isVersionAtLeast(platform::DeviceInfo::currentDevice().systemVersion(), "5.0");
}

bool UIController::checkVersionToSendSMS()
{
    std::string model = platform::DeviceInfo::currentDevice().model();
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
    // The whole model name must match, so a longer name that merely begins with "iphone" is
    // refused.
    return checkVersioniOS4() && model == "iphone";
}

bool UIController::checkApStore()
{
    return Resources::getInstance().configBool("AppStore") && VuroOnlineAppDelegate::switchOnSMS();
}

void UIController::setLobbyLink(LobbyLink* lobby) { getInstance().m_lobby = lobby; }
void UIController::setGameTables(GameTables* tables) { getInstance().m_tables = tables; }
void UIController::setScreenStack(ScreenStack* screens) { getInstance().m_screens = screens; }
ScreenStack* UIController::screenStack() { return getInstance().m_screens; }
void UIController::setDialogPresenter(DialogPresenter* presenter)
{
    auto& self = getInstance();
    // Null brings back the built-in alert presenter, so after this call there is a presenter
    // again.
    self.m_presenter = presenter ? presenter : self.m_alertPresenter.get();
}

std::shared_ptr<platform::Button> UIController::btnAlertMessage() { return getInstance().m_btnAlertMessage; }

void UIController::setBtnAlertMessage(std::shared_ptr<platform::Button> button)
{
    getInstance().m_btnAlertMessage = std::move(button);
}

void UIController::removeBtnAlertMessage()
{
    // The slot is emptied before the button leaves its parent view, so a second call finds nothing
    // and does nothing.
    if (auto button = std::exchange(getInstance().m_btnAlertMessage, nullptr))
        button->removeFromSuperview();
}

// Fixed landscape sizes chosen by device class, not measured from the actual screen.
int UIController::screenWidth() { return platform::Device::isPad() ? 1024 : 480; }
int UIController::screenHeight() { return platform::Device::isPad() ? 768 : 320; }

std::shared_ptr<Player> UIController::myInfo()
{
    auto& self = getInstance();
    // The lock covers the pointer, not the Player: the caller's copy keeps that object alive even
    // if setMyInfo replaces it meanwhile.
    std::lock_guard lock(self.m_mutex);
    return self.m_myInfo;
}

void UIController::setMyInfo(std::shared_ptr<Player> player)
{
    auto& self = getInstance();
    std::lock_guard lock(self.m_mutex);
    // Null becomes a blank player, so users of myInfo() can dereference the result without a test.
    self.m_myInfo = player ? std::move(player) : std::make_shared<Player>();
}

int UIController::gameType() { return getInstance().m_gameType.load(); }
void UIController::setGameType(int gameType) { getInstance().m_gameType.store(gameType); }

std::string UIController::gameTitle()
{
    auto& self = getInstance();
    std::lock_guard lock(self.m_mutex);
    return self.m_gameTitle;
}

void UIController::setGameTitle(std::string title)
{
    auto& self = getInstance();
    std::lock_guard lock(self.m_mutex);
    self.m_gameTitle = std::move(title);
}

// These setters change only the value in memory; none of them writes to the user defaults.
bool UIController::rung() { return getInstance().m_rung.load(); }
void UIController::setRung(bool on) { getInstance().m_rung.store(on); }
bool UIController::inviting() { return getInstance().m_inviting.load(); }
void UIController::setInviting(bool on) { getInstance().m_inviting.store(on); }
bool UIController::sound() { return getInstance().m_sound.load(); }
void UIController::setSound(bool on) { getInstance().m_sound.store(on); }

void UIController::loadSettings()
{
    auto& settings = defaults();
    // What is missing starts on, written in one go.
    std::vector<std::string> missing;
    for (const char* key : settingKeys) {
        // The test is for presence, not value, so a switch the user stored as off is not turned
        // back on.
        if (!settings.hasValue(key))
            missing.emplace_back(key);
    }
    // The defaults are written before the reads below, so a first start reads true for all three
    // switches.
    settings.setBools(true, missing);
    settings.synchronize();
    setRung(settings.boolForKey("savedRung"));
    setInviting(settings.boolForKey("savedInviting"));
    setSound(settings.boolForKey("savedSound"));
}

void UIController::callHotline(const std::string& number)
{
    auto& self = getInstance();
    // A successful open ends the matter; only a failed one goes on to ask the server for a number.
    if (platform::UrlOpener::shared().openURL(Util::format("telprompt:%@", { number })))
        return;
    // Kept for callHotlineFromServer, which shows it when the server's answer is empty.
    self.m_hotlineTried = number;
    if (!self.m_lobby) {
        platform::Log::print("callHotline: no lobby to ask for the hotline");
        return;
    }
    // With a connection the request goes out at once; otherwise onConnectOK sends it later. The
    // lobby gets a weak pointer, which works only because a shared_ptr owns the instance.
    if (self.m_lobby->isConnected())
        self.onConnectOK();
    else
        self.m_lobby->connectWithListener(self.weak_from_this());
}

void UIController::callHotlineFromServer(const std::string& number)
{
    // An empty number is never dialled; it goes straight on to the fallback.
    if (!number.empty() && platform::UrlOpener::shared().openURL(Util::format("telprompt:%@", { number })))
        return;
    // Where nothing can place a call (the desktop), the user gets the number to
    // call by hand: the server's, or else the one tried first.
    const std::string shown = number.empty() ? getInstance().m_hotlineTried : number;
    if (shown.empty()) {
        platform::Log::print("callHotlineFromServer: no number to show");
        return;
    }
    startOKDlg(Util::format("%@: %@", { Resources::getInstance().textOrEmpty("VURO_callHelp"), shown }));
}

void UIController::onConnectOK()
{
    // Tested again because the lobby may have been taken away with setLobbyLink(nullptr) while the
    // connection was being made.
    if (m_lobby)
        m_lobby->getInfoWithKey(2);
}

// Dialog kinds. One kind is stored at a time, and it is the kind of whatever
// dialog is answered next: a dialog raised over an open question (a match
// report, a notice) takes over the question's kind.

void UIController::setOkValue(int kind)
{
    platform::Log::format("Value: %d", kind);
    getInstance().m_okValue = kind;
}

int UIController::okValue() { return getInstance().m_okValue; }

// Travels with the kind: onDialogButton hands both to the handler, but resets only the kind
// afterwards.
void UIController::setObject(DialogObject object) { getInstance().m_object = std::move(object); }

UIController::DialogObject UIController::object() { return getInstance().m_object; }

void UIController::setKinkOfDialog(int marker) { getInstance().m_kindOfDialog = marker; }
int UIController::kindOfDialog() { return getInstance().m_kindOfDialog; }

void UIController::closeDialog()
{
    // The stored kind survives closing, which lets a caller set the kind first and raise the
    // dialog next. A message waiting in followedBy is dropped with the dialog.
    auto& self = getInstance();
    if (self.m_presenter)
        self.m_presenter->dismissAll();
    self.m_open.reset();
}

void UIController::closeDialogOfKind(int kind)
{
    auto& self = getInstance();
    // Both tests are needed: the kind can outlive its dialog, and an open dialog may belong to
    // another kind.
    if (self.m_open && self.m_okValue == kind)
        closeDialog();
}

void UIController::raise(DialogPresenter::Dialog dialog)
{
    // One dialog at a time: the previous one is dismissed without running its OK or Cancel action.
    closeDialog();
    OpenDialog open;
    open.id = m_nextDialogId++;
    // Only a dialog with both buttons counts as a question; onDialogButton relies on this before
    // it runs a purchase.
    open.asks = dialog.cancelTitle.has_value() && dialog.okTitle.has_value();
    // Replaces the 0 that callers pass. A late press on an earlier dialog carries an older id and
    // is ignored.
    dialog.id = open.id;
    // Recorded before presenting, so an answer that arrives from within present() already finds
    // its dialog open.
    m_open = std::move(open);
    if (m_presenter)
        m_presenter->present(dialog);
    else
        platform::Log::format("Dialog without a presenter: %s", dialog.message.c_str());
}

void UIController::startOKDlg(const std::string& message)
{
    getInstance().raise({ 0, message, std::nullopt, Resources::getInstance().textOrEmpty("VURO_OK") });
}

void UIController::startCancelDlg(const std::string& message)
{
    getInstance().raise({ 0, message, Resources::getInstance().textOrEmpty("VURO_cancel"), std::nullopt });
}

void UIController::startNilDlg(const std::string& message)
{
    try {
        // Without a button the user has no answer to give, so the notice normally goes when
        // closeDialog runs or another dialog is raised.
        getInstance().raise({ 0, message, std::nullopt, std::nullopt });
    } catch (const std::exception& failure) {
        platform::Log::format("Exception - startNilDlg: %s", platform::NamedException::nameOf(failure).c_str());
    }
}

void UIController::startCancelOkDlg(const std::string& message, const std::string& cancelTitle, const std::string& okTitle)
{
    getInstance().raise({ 0, message, cancelTitle, okTitle });
}

void UIController::startReportDlg(const MatchResultInfo& result)
{
    auto& texts = Resources::getInstance();
    // Any result other than 0 and -1 reads as won.
    const char* outcome = result.result() == 0 ? "VURO_draw" : result.result() == -1 ? "VURO_lose" : "VURO_won";
    const std::string first = Util::format("%@: %@", { result.name(), texts.textOrEmpty(outcome) });
    std::string second;
    std::string third;
    // Both changes must be zero for the short form; if only the money changed, the level line
    // still appears, as +0%.
    if (result.d_exp() == 0 && result.d_money() == 0) {
        second = texts.textOrEmpty("VURO_noChangeMoney");
        third = texts.textOrEmpty("VURO_money");
    } else {
        const int percent = result.d_exp_percent();
        // The pattern supplies the plus, while a negative number brings its own minus: 5 ends in
        // "+5%", -3 in "-3%". The percent sign is added outside, away from the format pattern.
        second = Util::format(percent >= 0 ? "%@+%d" : "%@%d", { texts.textOrEmpty("VURO_level"), percent }) + "%";
        const std::string money = Util::format(result.d_money() >= 0 ? "%@+%@" : "%@%@",
            { texts.textOrEmpty("VURO_money"), Util::formatNumber(result.d_money()) });
        third = Util::format("%@%@.", { money, texts.textOrEmpty("VURO_zel") });
    }
    getInstance().raise({ 0, Util::format("%@\n%@\n%@", { first, second, third }), std::nullopt,
        texts.textOrEmpty("VURO_OK") });
}

void UIController::startOKDlgAfterOpen(const std::string& message)
{
    auto& self = getInstance();
    if (!self.m_open) {
        setOkValue(DLG_NONE);
        startOKDlg(message);
        return;
    }
    // There is one slot, so a later message replaces an earlier one still waiting. onDialogButton
    // shows it once the open dialog is answered.
    self.m_open->followedBy = message;
}

void UIController::turnInviteOff()
{
    auto& texts = Resources::getInstance();
    // Set before the dialog goes up, because raise leaves the kind alone and the answer is judged
    // by it.
    setOkValue(DLG_TURN_OFF_INVITATIONS);
    startCancelOkDlg(texts.textOrEmpty("VURO_turnOffInviteFeature"), texts.textOrEmpty("VURO_no"),
        texts.textOrEmpty("VURO_yes"));
}

namespace {

// The purchases that a notice may find stored (the present notices store the
// avatar purchase's kind; a withdrawn invitation leaves the item purchase's):
// they spend the user's money, so only a question the user answered runs them.
bool spendsMoney(int kind) { return kind == DLG_BUY_AVATAR || kind == DLG_BUY_ITEM; }

} // namespace

void UIController::onDialogButton(uint64_t dialogId, bool cancel)
{
    // Covers a second press on the same dialog as well, since the first press clears m_open.
    if (!m_open || m_open->id != dialogId) {
        platform::Log::format("Button of dialog %llu, which is no longer open", static_cast<unsigned long long>(dialogId));
        return;
    }
    // The dialog is taken out before the handler runs, so the handler may raise another one, and
    // m_open afterwards tells whether it did.
    const OpenDialog pressed = std::move(*m_open);
    m_open.reset();
    // Kind and object are copied because the handler may store new ones while it works.
    const int kind = m_okValue;
    const DialogObject object = m_object;
    DialogKindHandler handler(*this);
    if (cancel) {
        handler.onCancel(kind, object);
        // Cancel on an invitation has stored the kind of its own next question.
        if (kind == DLG_INVITATION)
            return;
    } else if (spendsMoney(kind) && !pressed.asks) {
        // For example, an OK-only notice raised while DLG_BUY_AVATAR is stored ends here: nothing
        // is bought, and the kind is still cleared below.
        platform::Log::format("Dialog kind %d is a purchase; this notice only informs", kind);
    } else {
        handler.onOK(kind, object);
    }
    m_okValue = DLG_NONE;
    // A dialog raised by the handler takes precedence; showing the waiting message now would close
    // it at once.
    if (!m_open && pressed.followedBy) {
        setOkValue(DLG_NONE);
        startOKDlg(*pressed.followedBy);
    }
}

// The mailbox.

std::string UIController::mailboxSettingsKey(int32_t iddb) { return Util::format("SAVED_OLD_MESSAGE_OF_%d", { iddb }); }

// Hands out the live list; changes made through this reference are not stored until one of the add
// or remove functions runs.
UIController::MessageList& UIController::listMessage() { return getInstance().m_listMessage; }

void UIController::setListMessage(MessageList list) { getInstance().m_listMessage = std::move(list); }

void UIController::storeMailbox()
{
    // Every entry is encoded again on each call and dereferenced untested, so the list must hold
    // no null. The key comes from myInfo(), which must already be the list's owner.
    std::vector<platform::KeyedCoder> records(m_listMessage.size());
    for (std::size_t i = 0; i < m_listMessage.size(); ++i)
        m_listMessage[i]->encodeWithCoder(records[i]);
    // Stored after every change, on the main thread: many mails come at a
    // sign-in, and none may wait for the disk.
    defaults().setDataInBackground(
        platform::KeyedArchive::archivedDataWithRecords(records), mailboxSettingsKey(myInfo()->IDDB()));
}

void UIController::addItemIntoListMessage(std::shared_ptr<VuroMessage> message)
{
    auto& self = getInstance();
    if (!message)
        return;
    // Newest first; storing and loading keep this order.
    self.m_listMessage.insert(self.m_listMessage.begin(), std::move(message));
    self.storeMailbox();
}

void UIController::removeItemIntoListMessage(const std::shared_ptr<VuroMessage>& message)
{
    auto& self = getInstance();
    // Matches by pointer, not content: an equal message held in another object stays.
    std::erase(self.m_listMessage, message);
    self.storeMailbox();
}

void UIController::removeItemsIntoListMessage(const MessageList& messages)
{
    auto& self = getInstance();
    std::erase_if(self.m_listMessage, [&messages](const std::shared_ptr<VuroMessage>& entry) {
        return std::find(messages.begin(), messages.end(), entry) != messages.end();
    });
    self.storeMailbox();
}

void UIController::removeAllAddFriendMessagesIntoListMessage()
{
    auto& self = getInstance();
    std::erase_if(self.m_listMessage, [](const std::shared_ptr<VuroMessage>& entry) {
        // Both conditions must hold, so other entries of type 3 remain.
        return entry->type() == 3 && entry->isRequestAddFriend();
    });
    self.storeMailbox();
}

UIController::MessageList UIController::listMessageWithFilter(int type)
{
    // A separate list sharing the same messages: removing from it leaves the mailbox as it was,
    // but editing a message shows in both.
    MessageList filtered;
    for (const auto& entry : getInstance().m_listMessage) {
        if (entry->type() == type)
            filtered.push_back(entry);
    }
    return filtered;
}

void UIController::loadListMessageOfUser(int32_t iddb)
{
    // Starts empty, so a user with nothing stored gets an empty mailbox instead of the previous
    // user's mails.
    MessageList list;
    if (auto data = defaults().dataForKey(mailboxSettingsKey(iddb))) {
        for (const auto& record : platform::KeyedArchive::recordsWithData(*data))
            list.push_back(std::make_shared<VuroMessage>(record));
    }
    // Only memory changes here; nothing is written back, so loading does not depend on myInfo()
    // being set yet.
    setListMessage(std::move(list));
}
