/*
 * Declares a popup whose text is filled in from outside and whose close button slides it out.
 */
#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>
#include <string>

namespace platform {
class TextView;
} // namespace platform

// The top-up guide popup: the text the server supplies for information key 13.
class TopupGuide : public CustomUIActionSheetViewController {
public:
    TopupGuide() : CustomUIActionSheetViewController("TopupGuide") {}

    // Null until the interface has connected the `tview` outlet; showInfo drops its text in that
    // case.
    const std::shared_ptr<platform::TextView>& tview() const { return m_tview; }

    void viewWillAppear(bool animated) override;
    void showInfo(const std::string& info);
    // Bound to the interface as the `close` action.
    void close() { slideOut(); }

    static const platform::InterfaceTable& topupGuideInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return topupGuideInterfaceTable(); }

private:
    std::shared_ptr<platform::TextView> m_tview;
};
