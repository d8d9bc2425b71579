/*
 * Follows popup panels as they slide in, come to rest and slide out, comparing the place seen on
 * screen with the place the panel is heading for. A popup is shown by putting its root view under
 * a common owner view and calling viewWillAppear, which starts the slide-in; the tests then move
 * time on by hand. A slide is over after 0.2 seconds, and a finished slide-out detaches the root
 * view. The game type is shared through UIController, so the fixture sets it back to 0 after each
 * test.
 */
#include "ShellTest.h"

#include "app/ui/CustomUIActionSheetViewController.h"
#include "app/ui/CustomUIActionSheetViewController2.h"
#include "app/ui/CustomUIMessageBox.h"

using platform::Rect;

namespace {

// A popup whose panel is made in code rather than by a layout file.
template <class Base>
class Popup : public Base {
public:
    explicit Popup(double panelHeight, double panelWidth = 480)
        : Base("LottoSubView"), m_height(panelHeight), m_width(panelWidth)
    {
    }
    void loadView() override
    {
        // The view gets no frame, so the layer frames checked after a showing are those the popup
        // sets itself. The panel is handed over without being added to the view, which is left to
        // the popup. Calls go through this-> because Base depends on the template parameter.
        this->setView(std::make_shared<platform::View>());
        this->setActionSheetView(std::make_shared<platform::View>(Rect{0, 0, m_width, m_height}));
    }

private:
    double m_height;
    double m_width;
};

// Its case in the table of places shows that a message box keeps the 480 by 320 layer under game
// type 8, where the other popups turn upright.
class MessageBox : public CustomUIMessageBox {
public:
    MessageBox() : CustomUIMessageBox("LottoSubView") {}
    void loadView() override
    {
        setView(std::make_shared<platform::View>());
        setActionSheetView(std::make_shared<platform::View>(Rect{0, 0, 480, 100}));
    }
};

class PopupTest : public ShellTest {
protected:
    PopupTest()
    {
        owner = std::make_shared<platform::View>(Rect{0, 0, 480, 320});
    }
    ~PopupTest() override { UIController::setGameType(0); }

    template <class P>
    void show(P& popup)
    {
        owner->addSubview(popup.rootView());
        popup.viewWillAppear(false);
    }
    // Reads the presentation frame, which moves during a slide. The panel's own frame jumps to the
    // target as the slide begins, so it cannot tell where the panel is seen.
    static double panelTop(const CustomUIActionSheetViewController& popup)
    {
        return popup.actionSheetView()->presentation().frame().origin.y;
    }
    // A popup halfway out still counts as on screen, until its root view is taken from its
    // superview.
    static bool onScreen(CustomUIActionSheetViewController& popup)
    {
        return popup.rootView()->superview() != nullptr;
    }

    std::shared_ptr<platform::View> owner;
};

TEST_F(PopupTest, APanelMovesInFromUnderTheTopBarToTheMiddleAndOutAgain)
{
    Popup<CustomUIActionSheetViewController> popup(100);
    show(popup);
    // The rest place is (320 - 100) / 2 = 110. On the way out the panel heads for 320 - 30 = 290,
    // which leaves 30 points of it inside the layer, so it is the removal of the root view that
    // makes it vanish.
    EXPECT_EQ(popup.view().frame(), (Rect{0, 0, 480, 320}));
    EXPECT_DOUBLE_EQ(panelTop(popup), 30);
    EXPECT_EQ(popup.actionSheetView()->frame(), (Rect{0, 110, 480, 100})) << "the model is centred at once";
    advance(0.2);
    EXPECT_DOUBLE_EQ(panelTop(popup), 110);

    popup.slideOut();
    EXPECT_EQ(popup.actionSheetView()->frame(), (Rect{0, 290, 480, 100}));
    advance(0.1);
    EXPECT_TRUE(onScreen(popup));
    advance(0.1);
    EXPECT_FALSE(onScreen(popup));
}

TEST_F(PopupTest, APanelNarrowerThanTheScreenMovesInAndOutAtXZero)
{
    // Layouts widen their panels to the screen with the plate in the middle; a
    // panel left narrow stands at the left edge rather than being centred.
    Popup<CustomUIActionSheetViewController> popup(100, 240);
    show(popup);
    EXPECT_DOUBLE_EQ(popup.actionSheetView()->presentation().frame().origin.x, 0);
    EXPECT_EQ(popup.actionSheetView()->frame(), (Rect{0, 110, 240, 100}));
    advance(0.2);
    popup.slideOut();
    EXPECT_EQ(popup.actionSheetView()->frame(), (Rect{0, 290, 240, 100}));
}

TEST_F(PopupTest, PanelPlacesByKindOfPopupScreenAndGame)
{
    struct Case {
        const char* what;
        std::function<std::shared_ptr<CustomUIActionSheetViewController>()> make;
        int gameType;
        Rect layer;
        double start;
        double centred;
    };
    // Rest places are (layer height - panel height) / 2: 190 for a 100-point panel in the upright
    // 480-point layer, and (320 - 400) / 2 = -40 for the tall panel, which is not held at the top
    // edge. The second base starts at 320, the layer's bottom edge, except under game type 8,
    // where it starts at 30 like the first.
    const std::vector<Case> cases = {
        {"first base", [] { return std::make_shared<Popup<CustomUIActionSheetViewController>>(100); }, 0,
            {0, 0, 480, 320}, 30, 110},
        {"first base, falling-block game", [] { return std::make_shared<Popup<CustomUIActionSheetViewController>>(100); },
            8, {0, 0, 320, 480}, 30, 190},
        {"second base", [] { return std::make_shared<Popup<CustomUIActionSheetViewController2>>(100); }, 0,
            {0, 0, 480, 320}, 320, 110},
        {"second base, falling-block game",
            [] { return std::make_shared<Popup<CustomUIActionSheetViewController2>>(100); }, 8, {0, 0, 320, 480}, 30,
            190},
        {"taller than the screen", [] { return std::make_shared<Popup<CustomUIActionSheetViewController>>(400); }, 0,
            {0, 0, 480, 320}, 30, -40},
        {"message box", [] { return std::make_shared<MessageBox>(); }, 8, {0, 0, 480, 320}, 30, 110},
    };
    for (const auto& c : cases) {
        // Set before the popup is made and shown, because the size of its layer depends on the
        // game type.
        UIController::setGameType(c.gameType);
        auto popup = c.make();
        show(*popup);
        EXPECT_EQ(popup->view().frame(), c.layer) << c.what;
        EXPECT_DOUBLE_EQ(panelTop(*popup), c.start) << c.what;
        advance(0.2);
        EXPECT_DOUBLE_EQ(panelTop(*popup), c.centred) << c.what;
        popup->slideOut();
        advance(0.2);
        EXPECT_FALSE(onScreen(*popup)) << c.what;
    }
}

TEST_F(PopupTest, TheTabletCentresInItsOwnScreen)
{
    // Set before the popup is made, as its interface name must take the tablet ending. The layer
    // is 1024 by 768 although the owner stays at 480 by 320, and the rest place is (768 - 400) / 2
    // = 184.
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    Popup<CustomUIActionSheetViewController2> popup(400);
    EXPECT_EQ(popup.interfaceName(), "LottoSubView-iPad");
    show(popup);
    EXPECT_EQ(popup.view().frame(), (Rect{0, 0, 1024, 768}));
    EXPECT_DOUBLE_EQ(panelTop(popup), 320) << "the same start as on the phone";
    advance(0.2);
    EXPECT_DOUBLE_EQ(panelTop(popup), 184);
}

TEST_F(PopupTest, TwoSlideInsLeaveOnePanelCentred)
{
    Popup<CustomUIActionSheetViewController> popup(100);
    show(popup);
    // Showing has already begun one slide-in. This second one comes before any time has passed and
    // must reuse the panel instead of adding it again.
    popup.slideIn();
    advance(0.2);
    EXPECT_EQ(popup.view().subviews().size(), 1u);
    EXPECT_DOUBLE_EQ(panelTop(popup), 110);
}

TEST_F(PopupTest, TheSecondBaseMovesOutOnlyOncePerShowing)
{
    Popup<CustomUIActionSheetViewController2> popup(100);
    // Asked to leave before it was ever shown. The check below allows a null panel, since the
    // popup may not have loaded one yet.
    popup.slideOut();
    EXPECT_FALSE(popup.isSliding());
    EXPECT_TRUE(popup.actionSheetView() == nullptr || !popup.actionSheetView()->isAnimating())
        << "nothing moves when the popup is not shown";

    show(popup);
    EXPECT_TRUE(popup.isSliding());
    advance(0.2);
    popup.slideOut();
    // The flag falls when the slide-out begins, not when it ends: the panel is still on its way.
    EXPECT_FALSE(popup.isSliding());
    advance(0.1);
    // Halfway through, a repeated call must not restart the move. If it did, the popup would still
    // be on screen 0.1 seconds later.
    popup.slideOut();
    EXPECT_EQ(popup.actionSheetView()->frame(), (Rect{0, 290, 480, 100}));
    advance(0.1);
    EXPECT_FALSE(onScreen(popup));
}

TEST_F(PopupTest, TheFirstBaseMovesOutEvenWhenNotShown)
{
    Popup<CustomUIActionSheetViewController> popup(100);
    popup.slideOut();
    advance(0.2);
    EXPECT_FALSE(onScreen(popup));
    // The panel is moved to the bottom here even without a showing, unlike with the second base.
    // The height is read from the view because no showing has sized the layer.
    EXPECT_EQ(popup.actionSheetView()->frame().origin.y, popup.view().frame().size.height - 30);
}

TEST_F(PopupTest, ShowingAgainWhileMovingOutKeepsThePopupOnScreen)
{
    Popup<CustomUIActionSheetViewController> popup(100);
    show(popup);
    advance(0.2);
    popup.slideOut();
    advance(0.1);
    show(popup);
    // Waits past both the 0.1 seconds the slide-out had left and the 0.2 of the new slide-in, so a
    // late removal by the first would be noticed.
    advance(0.3);
    EXPECT_TRUE(onScreen(popup)) << "the cut-short slide-out does not take the popup away";
    EXPECT_DOUBLE_EQ(panelTop(popup), 110);
}

} // namespace
