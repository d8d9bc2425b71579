#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

// A message panel with a delegate, laid out for the phone only: it loads its file
// as named and always covers 480 x 320.
class CustomUIMessageBox : public CustomUIActionSheetViewController {
public:
    explicit CustomUIMessageBox(std::string interfaceName);

    // The owner's object the panel reports to; not owned.
    platform::ViewController* delegate() const { return m_delegate; }
    void setDelegate(platform::ViewController* delegate) { m_delegate = delegate; }

    void viewWillAppear(bool animated) override;

protected:
    platform::Size popupScreenSize() const override { return {480, 320}; }

private:
    platform::ViewController* m_delegate = nullptr;
};
