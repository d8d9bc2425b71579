#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/TableChatPopup.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Control;
class ImageView;
class TableView;
class TextField;
} // namespace platform

// The table chat: a line to write, emoticons that add their codes to it, and
// the table's chat history, newest line first. A finished line goes to the
// table of the current game, which sends and shows it.
class boardChat : public CustomUIActionSheetViewController,
                  public TableChatPopup,
                  public platform::TableViewDataSource,
                  public platform::TableViewDelegate {
public:
    // The falling-block table loads its upright variant of the layout.
    explicit boardChat(std::string interfaceName = "boardChat") : CustomUIActionSheetViewController(std::move(interfaceName)) { }

    // UTF-16 units: what typing keeps, and what is sent at most.
    static constexpr std::size_t kTypingLimit = 50;
    static constexpr std::size_t kSendLimit = 100;
    static constexpr int kEmoticonTagBase = 1000;
    static constexpr double kHistoryRowHeight = 15;
    // The emoticons: 24-point squares 30 apart across and 24 down, 13 a row
    // from (30, 80) on the phone and 26 a row from (30, 320) on the tablet,
    // between the line and the history on the phone, under the history on the
    // tablet.
    static constexpr double kIconSide = 24;
    static constexpr double kGridLeft = 30;
    static constexpr double kGridStep = 30;
    static constexpr double kGridRowStep = 24;
    static constexpr int kPhonePerRow = 13;
    static constexpr double kPhoneGridTop = 80;
    static constexpr int kPadPerRow = 26;
    static constexpr double kPadGridTop = 320;

    // Where emoticon `n` of the grid goes, and the side of its square.
    static platform::Point emoticonOrigin(int n, bool tetris, bool pad);
    static double emoticonSide(bool tetris, bool pad);

    std::vector<Chat>& historyChat() override { return m_historyChat; }
    void setHistoryChat(std::vector<Chat> lines) { m_historyChat = std::move(lines); }

    void viewDidLoad() override;
    void initChatView();
    void viewWillAppear(bool animated) override;
    void onClickEmotion(platform::Control& button);
    void beginEdit(platform::Control& field);
    void doBeginEditText(platform::Control&) { }
    void changedEditing(platform::Control& field);
    void endEditing(platform::Control& field);
    void textFieldDoneEditting(platform::Control& field);
    void doCancel() { slideOut(); }
    void doSend();

    const std::shared_ptr<platform::TextField>& txtChat() const { return m_txtChat; }
    const std::shared_ptr<platform::TableView>& tblHistoryChat() const { return m_tblHistoryChat; }
    const std::shared_ptr<platform::ImageView>& imgTextField() const { return m_imgTextField; }
    const std::shared_ptr<platform::ImageView>& imgBg() const { return m_imgBg; }

    int tableViewNumberOfRowsInSection(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    std::optional<platform::IndexPath> tableViewWillSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& boardChatInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return boardChatInterfaceTable(); }

protected:
    platform::Size popupScreenSize() const override;

private:

    std::shared_ptr<platform::TextField> m_txtChat;
    std::shared_ptr<platform::ImageView> m_imgTextField, m_imgBg;
    std::shared_ptr<platform::TableView> m_tblHistoryChat;
    platform::Point m_oldPoint;
    std::vector<Chat> m_historyChat;
    bool m_istouchMove = false;
};
