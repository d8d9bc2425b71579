#pragma once

#include "screens/community/TypingPopup.h"

// The add-friend popup: the typed nick is looked for, and the lobby asks the
// player of that exact nick to become a friend.
class AddFriendView : public TypingPopup {
public:
    AddFriendView() : TypingPopup("AddFriendView") {}

    const std::shared_ptr<platform::TextField>& txtName() const { return typedField(); }

    void viewDidLoad() override;
    void viewWillAppear(bool) override { appearWithTitle("VURO_addFriend"); }
    void confirm() override { doAddFriend(); }
    void doAddFriend();
    void onCancel() { slideOut(); }

    static const platform::InterfaceTable& addFriendViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return addFriendViewInterfaceTable(); }

    static constexpr std::size_t kMinimumNickLength = 4;

private:
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::TextField> m_txtName;
};
