#pragma once

#include <string>

#include "app/ui/CustomUIActionSheetViewController.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Control;
class ImageView;
class Label;
class TextField;
} // namespace platform

// The amount of money the user types: a table's stake (or a player's own bet in
// Ba cây and Xì dách, or a Poker bet or raise), or on the lottery screen the
// stake on the number picked there. The lottery screen makes it by class name.
class menuCuoc : public CustomUIActionSheetViewController {
public:
    // The falling-block table loads its upright variant of the layout.
    explicit menuCuoc(std::string interfaceName = "menuCuoc") : CustomUIActionSheetViewController(std::move(interfaceName)) { }

    static constexpr int32_t kLottoMinimum = 500;

    // The field's text read as an amount: leading blanks and a sign, then the
    // digits up to the first other character; 0 when none; clamped to 32 bits.
    static int32_t amountOf(std::string_view text);

    void viewWillAppear(bool animated) override;
    void textFieldBeginEditting(platform::Control& field);
    void textFieldDoneEditting(platform::Control& field);
    void doSave();
    void doCancel() { slideOut(); }

    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }
    void setLblTitle(std::shared_ptr<platform::Label> label) { m_lblTitle = std::move(label); }
    const std::shared_ptr<platform::TextField>& txtMoney() const { return m_txtMoney; }

    static const platform::InterfaceTable& menuCuocInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuCuocInterfaceTable(); }

private:
    void saveAmount();

    std::shared_ptr<platform::TextField> m_txtMoney;
    std::shared_ptr<platform::ImageView> m_imgBg, m_imgTextField;
    std::shared_ptr<platform::Label> m_lblTitle;
};
