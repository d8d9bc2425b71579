#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace platform {
class Button;
} // namespace platform

// The game menu of the game list: join by rooms, play now, entry by number,
// and the strongest and richest players of the chosen game.
class menuGame : public CustomUIActionSheetViewController {
public:
    menuGame() : CustomUIActionSheetViewController("menuGame") {}

    int32_t selectedGameId() const { return m_selectedGameId; }
    void setSelectedGameId(int32_t gameId) { m_selectedGameId = gameId; }
    // From a play-now tap until the menu is shown next; while set, invitations
    // to a table are not shown. Read on the reading thread.
    static bool findAutoPress() { return autoPress().load(); }
    static void setFindAutoPress(bool pressed) { autoPress().store(pressed); }

    void viewWillAppear(bool animated) override;
    void joinBoard();
    void findAuto();
    void intoBoard();
    void getTopLevel();
    void getTopRich();

    static const platform::InterfaceTable& menuInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuInterfaceTable(); }

private:
    static std::atomic<bool>& autoPress();
    void openRanking(int32_t rankingType, const char* titleKey);

    int32_t m_selectedGameId = 0;
    std::shared_ptr<platform::Button> m_btnJoinBoard;
    std::shared_ptr<platform::Button> m_btnAuto;
    std::shared_ptr<platform::Button> m_btnIntoBoard;
    std::shared_ptr<platform::Button> m_btnTopLevel;
    std::shared_ptr<platform::Button> m_btnTopRich;
};
