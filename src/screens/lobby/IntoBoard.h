#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class Control;
class Label;
class TextField;
} // namespace platform

// The panel for joining a board by its room and board numbers, with the
// board's password when it has one.
class IntoBoard : public CustomUIActionSheetViewController {
public:
    IntoBoard() : CustomUIActionSheetViewController("IntoBoard") {}

    // The refusals are shown in Vietnamese whatever the language.
    static constexpr const char* kMissingInput = "Bạn chưa nhập đủ thông tin cần thiết";
    static constexpr const char* kBadNumber = "Bạn chỉ có thể nhập số bàn trong giới hạn từ 0 đến 124";
    static constexpr int32_t kHighestBoard = 124;

    int32_t selectedGameId() const { return m_selectedGameId; }
    void setSelectedGameId(int32_t gameId) { m_selectedGameId = gameId; }

    void viewWillAppear(bool animated) override;
    void ok();
    void textFieldDidBeginEditing(platform::Control& field);
    void textFieldDidEndEditing(platform::Control& field);
    void textFieldDone() {}
    void backGroundHidden();

    static const platform::InterfaceTable& intoBoardInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return intoBoardInterfaceTable(); }

private:
    // How far the panel rises while `field` is edited, to stay above the keyboard.
    double liftFor(const platform::Control& field) const;
    void moveBy(double dy);
    static void refuse(const std::string& message);

    int32_t m_selectedGameId = 0;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::TextField> m_txtRoom;
    std::shared_ptr<platform::TextField> m_txtBoard;
    std::shared_ptr<platform::TextField> m_txtPass;
    std::shared_ptr<platform::Button> m_btnOK;
};
