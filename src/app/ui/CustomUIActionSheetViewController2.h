#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

// A popup that moves out only once per showing: slideOut() does nothing unless
// the panel was moved in since the last one, so an owner may send it at every
// screen change. In landscape its panel rises from y 320.
class CustomUIActionSheetViewController2 : public CustomUIActionSheetViewController {
public:
    explicit CustomUIActionSheetViewController2(std::string interfaceName);

    bool isSliding() const { return m_isSliding; }

    void viewWillAppear(bool animated) override;
    void slideIn() override;
    void slideOut() override;

protected:
    double slideInStartY() const override;

private:
    bool m_isSliding = false;
};
