#pragma once

#include "app/model/Chat.h"
#include "app/model/Player.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Control;
class ImageView;
class TableView;
class TextField;
class View;
} // namespace platform

// What a chat panel tells the screen that holds it.
class ChatViewOwner {
public:
    virtual ~ChatViewOwner() = default;
    virtual void removeViewOfUsername(const std::string& name) = 0;
};

// One private conversation: the lines as speech bubbles, oldest first, and an
// input bar with an emoticon grid. Each typed line goes out as a private chat
// and shows at once. A panel inside the friend screen, not a screen of its own:
// it has no side menu.
class ChatView : public platform::ViewController, public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    ChatView();

    const Player& player() const { return m_player; }
    void setPlayer(Player player) { m_player = std::move(player); }
    std::vector<Chat>& arrChat() { return m_arrChat; }
    void setArrChat(std::vector<Chat> lines) { m_arrChat = std::move(lines); }
    void setParentViewController(ChatViewOwner* owner) { m_parentViewController = owner; }
    const std::shared_ptr<platform::ImageView>& imgAvatar() const { return m_imgAvatar; }
    const std::shared_ptr<platform::TextField>& txtChat() const { return m_txtChat; }
    const std::shared_ptr<platform::TableView>& tblContent() const { return m_tblContent; }
    const std::shared_ptr<platform::View>& viewChat() const { return m_viewChat; }
    bool isEdit() const { return m_isEdit; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void reloadChats();
    void hideView();
    void sendMessage();
    void onClickEmotion(platform::Control& sender);
    void beginEdit();
    void endEditing();
    void changedEditing();
    void onClose();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;

    static const platform::InterfaceTable& chatViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return chatViewInterfaceTable(); }

    static constexpr double kRowHeight = 60;
    static constexpr double kPadding = 20;
    static constexpr std::size_t kMaxLength = 50;
    static constexpr int kEmoticonTag = 1000;
    static constexpr double kEmoticonSize = 22;
    static constexpr double kEmoticonGap = 4;
    static constexpr double kEmoticonLeft = 10;
    static constexpr double kEmoticonTop = 2;
    static constexpr int kEmoticonsPerRow = 17;
    static constexpr int kTabletEmoticonsPerRow = 40;
    // A bubble's text starts this far down its row; the user's own lines end
    // their bubbles' text 20 short of this x.
    static constexpr double kTextTop = 25;
    static constexpr double kOwnLineEnd = 390;
    static constexpr double kTabletOwnLineEnd = 800;

private:
    void buildEmoticonGrid();

    std::shared_ptr<platform::TextField> m_txtChat;
    std::shared_ptr<platform::TableView> m_tblContent;
    std::shared_ptr<platform::ImageView> m_imgAvatar;
    std::shared_ptr<platform::View> m_viewChat;
    std::shared_ptr<platform::Button> m_btnClose;
    std::shared_ptr<platform::Button> m_btnSend;
    std::vector<Chat> m_arrChat;
    ChatViewOwner* m_parentViewController = nullptr;
    Player m_player;
    bool m_isEdit = false;
};
