#include "games/phomMoi/ui/PhomBottomMenu.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

std::string phomText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

} // namespace

std::optional<std::string> PhomBottomMenu::titleForKind(int32_t kind)
{
    switch (kind) {
    case 0: return phomText("VURO_start");
    case 1: return phomText("VURO_ready");
    case 2: return phomText("VURO_noReady");
    case 3: return phomText("VURO_discard");
    case 5: return phomText("VURO_haPhom");
    case 6: return phomText("VURO_eat");
    case 7: return phomText("VURO_get");
    case 8: return phomText("VURO_continuee");
    case 9: return phomText("VURO_guiPhom");
    default: return std::nullopt;
    }
}

StartButton::Kind PhomBottomMenu::roleOfKind(int32_t kind)
{
    switch (kind) {
    case 0: return StartButton::Kind::Start;
    case 1: return StartButton::Kind::Ready;
    case 2: return StartButton::Kind::Unready;
    case 8: return StartButton::Kind::Continue;
    default: return StartButton::Kind::GameOwn;
    }
}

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
        m_table.setKindOfStart(0);
        showMain();
        if (config)
            config->setTitle(phomText("VURO_option"));
        configShown = true;
        break;
    case 2: m_table.setKindOfStart(1); showMain(); break;
    case 3: m_table.setKindOfStart(3); showMain(); break;
    case 4: m_table.setKindOfStart(8); showMain(); break;
    case 6:
        m_table.setKindOfStart(6);
        showMain();
        if (config)
            config->setTitle(phomText("VURO_get"));
        configShown = true;
        break;
    case 7: m_table.setKindOfStart(5); showMain(); break;
    case 8: m_table.setKindOfStart(9); showMain(); break;
    default:
        if (m_table.btnStart())
            m_table.btnStart()->setHidden(true);
        break;
    }
    if (config)
        config->setHidden(!configShown);
}

// The main button does what its title says.
void PhomBottomMenu::pressMain()
{
    if (!m_table.btnStart())
        return;
    const std::string title = m_table.btnStart()->titleLabel().text();
    if (title == phomText("VURO_start")) {
        if (m_table.ownerID() == signedInUserId())
            m_table.doStartGame();
    } else if (title == phomText("VURO_ready") || title == phomText("VURO_noReady")) {
        m_table.doReady();
        m_table.btnStart()->setHidden(true);
    } else if (title == phomText("VURO_haPhom")) {
        m_table.doHaPhom();
    } else if (title == phomText("VURO_guiPhom")) {
        m_table.doAddCard();
    } else if (title == phomText("VURO_eat")) {
        m_table.doEat();
    } else if (title == phomText("VURO_discard")) {
        m_table.doFire();
    } else if (title == phomText("VURO_continuee")) {
        m_table.doContinue();
        m_table.resetCard(1);
    }
}

// The second button draws while a draw is due, else opens the table's settings.
void PhomBottomMenu::pressConfig()
{
    auto config = m_table.btnConfigButton();
    if (config && config->titleForState(platform::ControlStates::Normal).value_or("") == phomText("VURO_get")) {
        m_table.doNhan();
        return;
    }
    m_table.clickConfig();
}

void PhomBottomMenu::showAboveButtons(bool shown)
{
    for (const char* name : { "btnNapZel", "btnLotto" }) {
        if (auto button = m_table.outletNamed(name))
            button->setHidden(!shown);
    }
}
