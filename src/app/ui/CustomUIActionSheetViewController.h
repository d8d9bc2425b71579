#pragma once

#include "platform/ui/Size.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// A popup: a panel (`actionSheetView`, from the popup's layout file) that moves
// in over the current screen and out again. The popup's own view is a layer the
// size of the screen that holds the panel while it is shown.
//
// An owner makes the popup once and keeps it; to show it, the owner adds the
// popup's view over its own view and calls viewWillAppear(false). The popup
// closes itself with slideOut(), and its view leaves the owner's view when the
// movement ends.
//
// The panel comes to rest with its corner at x 0 (a panel is laid out as wide as
// the screen, its plate in the middle), centred down the screen or with its top
// edge at the height its owner asked for (a popup over a table rests between the
// seats).
class CustomUIActionSheetViewController : public platform::ViewController {
public:
    // Loads `interfaceName`, with "-iPad" on a tablet.
    explicit CustomUIActionSheetViewController(std::string interfaceName);

    const std::shared_ptr<platform::View>& actionSheetView() const { return m_actionSheetView; }
    void setActionSheetView(std::shared_ptr<platform::View> panel) { m_actionSheetView = std::move(panel); }

    void viewWillAppear(bool animated) override;
    virtual void slideIn();
    virtual void slideOut();
    // The end of a movement; only the one that takes the popup away matters.
    void animationDidStop(const std::string& animationName, bool finished);
    // The waiting state, over the panel (its layout's `actionSheetView`), while the
    // popup waits for the server.
    void showLoadingScreen();
    void hideLoadingScreen();
    bool isLoading() const;
    // Where the panel's top edge comes to rest; nothing centres it down the
    // screen. A panel that would not fit on the screen there is centred down it
    // all the same.
    void setRestingTop(std::optional<double> top) { m_restingTop = top; }

    // The frontmost popup shown in `root` (its layer and everything holding it
    // inside `root` neither hidden nor faded out), if any.
    static CustomUIActionSheetViewController* frontmostIn(platform::View& root);

    static const platform::InterfaceTable& customUIActionSheetInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return customUIActionSheetInterfaceTable(); }

    static constexpr const char* kPresentAnimation = "presentWithSuperview";
    static constexpr const char* kRemoveAnimation = "removeFromSuperviewWithAnimation";

protected:
    // Loads `interfaceName` unchanged.
    struct ExactName {};
    CustomUIActionSheetViewController(std::string interfaceName, ExactName);

    // The screen the popup covers: landscape, or upright while the current game
    // is the falling-block game (also over lobby screens).
    virtual platform::Size popupScreenSize() const;
    // Where the panel's top edge starts before it moves to its resting height.
    virtual double slideInStartY() const { return 30; }

private:
    std::shared_ptr<platform::View> m_actionSheetView;
    // Counts slide-ins, so that the end of a slide-out that a new slide-in cut
    // short does not take the popup away again.
    std::uint64_t m_slideIns = 0;
    std::optional<double> m_restingTop;
};
