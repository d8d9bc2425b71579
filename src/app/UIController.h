#pragma once

#include "app/ConnectOKListener.h"
#include "app/DialogKind.h"
#include "app/DialogPresenter.h"
#include "app/model/MatchResultInfo.h"
#include "app/model/Player.h"
#include "app/model/VuroMessage.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class AudioPlayer;
class Button;
class SoundBackend;
}

class GameTables;
class LobbyLink;
class ScreenStack;

// The class-level state of the running client: the signed-in player, the chosen
// game, the three user settings, the dialogs with their kinds, and the mailbox.
// One instance exists; it is the delegate of every dialog.
class UIController : public ConnectOKListener, public std::enable_shared_from_this<UIController> {
public:
    // The context a dialog kind acts on: the invitation (a dictionary with
    // "gameid", "roomid", "boardid", "password"), an address or SMS text, or the
    // friend request's mailbox entry.
    using DialogObject = std::variant<std::monostate, std::string, nlohmann::json, std::shared_ptr<VuroMessage>>;
    using MessageList = std::vector<std::shared_ptr<VuroMessage>>;

    static UIController& getInstance();
    // Starts afresh: empty state, no collaborators, no open dialog. Tests only.
    static void resetForTesting();
    ~UIController() override;

    // Collaborators built above the application shell. Dialogs show as alerts of
    // the key window unless another presenter is set.
    static void setLobbyLink(LobbyLink* lobby);
    static void setGameTables(GameTables* tables);
    static void setScreenStack(ScreenStack* screens);
    // The navigation stack, for the popups that open a full screen; null before
    // the application registers it.
    static ScreenStack* screenStack();
    static void setDialogPresenter(DialogPresenter* presenter);

    // Signed-in state. myInfo is replaced whole at each sign-in and changed on the
    // main thread, where the screens read it; only its money (one atomic unit) may
    // change on the reading thread.
    static std::shared_ptr<Player> myInfo();
    static void setMyInfo(std::shared_ptr<Player> player);
    static int gameType();
    static void setGameType(int gameType);
    // The chosen game's name as its message handler stores it; no screen shows it.
    static std::string gameTitle();
    static void setGameTitle(std::string title);
    // The unread-mail badge shown on the current screen, or none: the top bar's
    // count of unseen mail or the lobby's button of unread private messages, never
    // both, since each takes the place of the other.
    static std::shared_ptr<platform::Button> btnAlertMessage();
    static void setBtnAlertMessage(std::shared_ptr<platform::Button> button);
    // Takes the badge, if any, off its screen and forgets it.
    static void removeBtnAlertMessage();

    // 1024 x 768 on a tablet, 480 x 320 on a phone.
    static int screenWidth();
    static int screenHeight();

    // Settings: plain reads and writes of the fields, the user settings untouched.
    static bool rung();
    static void setRung(bool on);
    static bool inviting();
    static void setInviting(bool on);
    static bool sound();
    static void setSound(bool on);
    // At launch: stores on for each of the three settings not yet stored, then
    // reads all three into the fields.
    static void loadSettings();

    // Background music: plays, looping, only while the sound setting is on.
    static void playMusicBackground();
    static void stopMusicBackgrond();
    // Where the music and short sounds are heard; none plays nothing.
    static void setSoundBackend(std::shared_ptr<platform::SoundBackend> backend);
    static bool isMusicPlaying();

    // Platform and store-review checks.
    static bool checkVersioniOS4();
    static bool checkVersioniOS5();
    // Whether the message composer is offered for SMS: a phone at version 4.0 or above.
    static bool checkVersionToSendSMS();
    // While true the client offers no top-up list and no SMS registration or invitation.
    static bool checkApStore();
    // Compares dotted versions part by part, as numbers ("4.10" is above "4.9").
    static bool isVersionAtLeast(const std::string& version, const std::string& minimum);

    // Hotline: opens "telprompt:" with the number; where the system cannot call,
    // asks the server for its hotline number (connecting first when needed).
    static void callHotline(const std::string& number);
    static void callHotlineFromServer(const std::string& number);
    void onConnectOK() override;

    // Dialog kinds.
    static void setOkValue(int kind);
    static int okValue();
    static void setObject(DialogObject object);
    static DialogObject object();
    static void setKinkOfDialog(int marker);
    static int kindOfDialog();

    // Dialogs. Each closes the open dialog first; at most one is shown.
    static void closeDialog();
    // Closes the open dialog only while `kind` is the stored kind: a question
    // whose moment has passed (the turn it would skip is over).
    static void closeDialogOfKind(int kind);
    static void startOKDlg(const std::string& message);
    static void startCancelDlg(const std::string& message);
    static void startNilDlg(const std::string& message);
    static void startCancelOkDlg(const std::string& message, const std::string& cancelTitle, const std::string& okTitle);
    static void startReportDlg(const MatchResultInfo& result);
    // An OK dialog (kind DLG_NONE) that follows the open one once a button of
    // it is pressed, or at once when none is open. A dialog raised over the open
    // one drops it.
    static void startOKDlgAfterOpen(const std::string& message);
    void turnInviteOff();
    // A button of dialog `dialogId` was pressed (the dialog's delegate call).
    void onDialogButton(uint64_t dialogId, bool cancel);

    // The mailbox, newest first.
    static MessageList& listMessage();
    static void setListMessage(MessageList list);
    static void addItemIntoListMessage(std::shared_ptr<VuroMessage> message);
    static void removeItemIntoListMessage(const std::shared_ptr<VuroMessage>& message);
    static void removeItemsIntoListMessage(const MessageList& messages);
    static void removeAllAddFriendMessagesIntoListMessage();
    static MessageList listMessageWithFilter(int type);
    // Sign-in: the mailbox becomes the list stored for that user, or an empty one.
    static void loadListMessageOfUser(int32_t iddb);
    static std::string mailboxSettingsKey(int32_t iddb);

private:
    friend class DialogKindHandler;

    // The dialog on screen.
    struct OpenDialog {
        uint64_t id = 0;
        // It has both a Cancel and an OK button: it asked the user.
        bool asks = false;
        // The OK dialog shown once this one is answered.
        std::optional<std::string> followedBy;
    };

    UIController();
    void createMusicPlayer(std::shared_ptr<platform::SoundBackend> backend);
    void raise(DialogPresenter::Dialog dialog);
    void storeMailbox();

    mutable std::mutex m_mutex;
    std::shared_ptr<Player> m_myInfo;
    std::atomic<int> m_gameType { 0 };
    std::string m_gameTitle;
    std::atomic<bool> m_rung { true };
    std::atomic<bool> m_inviting { true };
    std::atomic<bool> m_sound { true };

    LobbyLink* m_lobby = nullptr;
    // Main thread: the hotline number that could not be dialled, shown when the
    // server has none to give.
    std::string m_hotlineTried;
    GameTables* m_tables = nullptr;
    ScreenStack* m_screens = nullptr;
    std::unique_ptr<DialogPresenter> m_alertPresenter;
    DialogPresenter* m_presenter = nullptr;
    std::shared_ptr<platform::Button> m_btnAlertMessage;

    // Dialogs live on the main thread only.
    std::optional<OpenDialog> m_open;
    int m_okValue = 0;
    DialogObject m_object;
    int m_kindOfDialog = 0;
    uint64_t m_nextDialogId = 1;

    MessageList m_listMessage;
    std::unique_ptr<platform::AudioPlayer> m_music;
};
