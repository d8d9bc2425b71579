#pragma once

#include "app/ui/VuroViewController.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// A full screen of the shop with its slide menu: feedback, call for help, tell a
// friend, terms, guide and log out.
class ShopMenuScreen : public VuroViewController {
public:
    explicit ShopMenuScreen(std::string interfaceName) : VuroViewController(std::move(interfaceName)) {}

    ShellTraits shellTraits() const override { return {.balance = true}; }

    const std::shared_ptr<platform::ViewController>& sendAdminView() const { return m_sendAdminView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void showSendAdminView();
    void showTellFriendView();
    void callHotline();
    void clickQuyDinh();
    void clickHuongDan();

    static const platform::InterfaceTable& shopMenuInterfaceTable();

private:
    std::shared_ptr<platform::ViewController> m_sendAdminView;
    std::shared_ptr<platform::Label> m_lblGopY, m_lblGoiTroGiup, m_lblTangBanBe, m_lblDangXuat, m_lblHuongDan;
};
