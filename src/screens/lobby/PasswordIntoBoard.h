#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

class BoardView;

namespace platform {
class Button;
class Control;
class Label;
class TextField;
} // namespace platform

// The panel that asks for the password of a locked board and joins it. It acts
// only for the board grid that opened it, and only while that grid is on top:
// a grid that has gone, or that another screen now covers, is left alone.
class PasswordIntoBoard : public CustomUIActionSheetViewController {
public:
    PasswordIntoBoard() : CustomUIActionSheetViewController("PasswordIntoBoard") {}

    void setBoardGrid(std::weak_ptr<BoardView> grid) { m_grid = std::move(grid); }
    const std::shared_ptr<platform::TextField>& txtPassword() const { return m_txtPassword; }

    void viewWillAppear(bool animated) override;
    void textFieldBeginEditting();
    // The return key: the field gives up the keyboard, then OK.
    void textFieldDoneEditting(platform::Control& sender);
    void doOK();

    static const platform::InterfaceTable& passwordInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return passwordInterfaceTable(); }

private:
    // Lifts the panel clear of the keyboard: on the phone this far above where
    // it stands, on the tablet to a fixed height.
    void moveUp();
    static constexpr double kPhoneLift = 30;
    static constexpr double kTabletTop = 200;

    std::weak_ptr<BoardView> m_grid;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::TextField> m_txtPassword;
};
