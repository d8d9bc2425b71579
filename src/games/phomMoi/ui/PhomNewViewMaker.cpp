#include "app/ScreenRegistry.h"
#include "games/common/ui/CardTableIntents.h"
#include "games/phomMoi/ui/PhomNewView.h"

#include <memory>

// The Phỏm table, made with its shared requests going to the lobby.
namespace {

std::shared_ptr<platform::ViewController> makePhomNewView()
{
    auto table = std::make_shared<PhomNewView>();
    table->setTableIntents(CardTableIntents::throughLobby(*table));
    return table;
}

[[maybe_unused]] const bool registeredPhomNewView = ScreenRegistry::add("PhomNewView", makePhomNewView);

} // namespace
