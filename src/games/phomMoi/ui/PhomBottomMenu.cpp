/*
 * Decides what the two buttons beside the hand offer and passes a tap on to the table. The turn
 * flow calls show with a menu kind, which sets the main button's kind on the table and shows or
 * hides both buttons. A tap later reads that kind back from the table, while the second button's
 * meaning is kept here in m_config. Menu kinds and button kinds are separate numberings and must
 * not be mixed.
 */
#include "games/phomMoi/ui/PhomBottomMenu.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/common/ui/CardTableReadiness.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

std::string phomText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Falls back to -1 without user info; pressMain compares the result with the table's owner.
int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

} // namespace

// An empty optional means the kind has no title at all, which differs from a text that is empty.
std::optional<std::string> PhomBottomMenu::titleForKind(int32_t kind)
{
    switch (kind) {
    case kStart: return phomText("VURO_start");
    case kReady: return phomText("VURO_ready");
    case kUnready: return phomText("VURO_noReady");
    case kDiscard: return phomText("VURO_discard");
    case kLayDown: return phomText("VURO_haPhom");
    case kEat: return phomText("VURO_eat");
    case kDraw: return phomText("VURO_get");
    case kContinue: return phomText("VURO_continuee");
    case kSend: return phomText("VURO_guiPhom");
    default: return std::nullopt;
    }
}

StartButton::Kind PhomBottomMenu::roleOfKind(int32_t kind)
{
    // Phỏm's continue is its 8; its 5, the continue of the other card tables,
    // lays melds down.
    switch (kind) {
    case kContinue: return StartButton::Kind::Continue;
    case kLayDown: return StartButton::Kind::GameOwn;
    default: return CardTableReadiness::roleOf(kind);
    }
}

// Menu kind 4 becomes button kind 8, 7 becomes 5 and 8 becomes 9. Menu kind 5 has no case and
// hides the main button.
void PhomBottomMenu::show(int32_t menuKind)
{
    auto config = m_table.btnConfigButton();
    const auto showMain = [this] {
        if (m_table.btnStart())
            m_table.btnStart()->setHidden(false);
    };
    bool configShown = false;
    switch (menuKind) {
    case 1:
        m_table.setKindOfStart(kStart);
        showMain();
        showConfig(Config::Settings);
        configShown = true;
        break;
    case 2: m_table.setKindOfStart(kReady); showMain(); break;
    case 3: m_table.setKindOfStart(kDiscard); showMain(); break;
    case 4: m_table.setKindOfStart(kContinue); showMain(); break;
    case 6:
        m_table.setKindOfStart(kEat);
        showMain();
        showConfig(Config::Draw);
        configShown = true;
        break;
    case 7: m_table.setKindOfStart(kLayDown); showMain(); break;
    case 8: m_table.setKindOfStart(kSend); showMain(); break;
    default:
        if (m_table.btnStart())
            m_table.btnStart()->setHidden(true);
        break;
    }
    // The second button stays visible only for menu kinds 1 and 6, so a draw or settings offer
    // from an earlier turn disappears.
    if (config)
        config->setHidden(!configShown);
}

// The main button does what it offers.
void PhomBottomMenu::pressMain()
{
    if (!m_table.btnStart())
        return;
    switch (m_table.startKind()) {
    case StartButton::Kind::Start:
        // A tap by someone other than the owner does nothing.
        if (m_table.ownerID() == signedInUserId())
            m_table.doStartGame();
        break;
    case StartButton::Kind::Ready:
    case StartButton::Kind::Unready:
        m_table.doReady();
        // Hidden after the tap until a later menu shows it again.
        m_table.btnStart()->setHidden(true);
        break;
    case StartButton::Kind::Continue:
        m_table.doContinue();
        m_table.resetCard(1);
        break;
    case StartButton::Kind::GameOwn: pressOwn(m_table.startOwnKind()); break;
    default: break;
    }
}

void PhomBottomMenu::pressOwn(int32_t kind)
{
    // Drawing has no case because the second button handles it.
    switch (kind) {
    case kLayDown: m_table.doHaPhom(); break;
    case kSend: m_table.doAddCard(); break;
    case kEat: m_table.doEat(); break;
    case kDiscard: m_table.doFire(); break;
    default: break;
    }
}

// The second button draws while a draw is due, else opens the table's settings.
void PhomBottomMenu::pressConfig()
{
    if (m_table.btnConfigButton() && m_config == Config::Draw) {
        m_table.doNhan();
        return;
    }
    m_table.clickConfig();
}

void PhomBottomMenu::showConfig(Config kind)
{
    if (auto config = m_table.btnConfigButton()) {
        // Title and meaning change together, and only if the button exists, so pressConfig acts on
        // what the title says.
        config->setTitle(phomText(kind == Config::Draw ? "VURO_get" : "VURO_option"));
        m_config = kind;
    }
}

void PhomBottomMenu::showAboveButtons(bool shown)
{
    for (const char* name : { "btnNapZel", "btnLotto" }) {
        // A layout without one of these outlets is accepted and the other is still switched.
        if (auto button = m_table.outletNamed(name))
            button->setHidden(!shown);
    }
}
