// The board tables' stake, password and invitation popups, loaded from their
// framed layouts ("menuCuocBoard", ...), made by those names.
#include "app/ScreenRegistry.h"
#include "games/common/popups/menuCuoc.h"
#include "games/common/popups/menuMoiBan.h"
#include "games/common/popups/menuPassword.h"

#include <memory>

namespace {

template <class Popup>
bool addFramed(const char* name)
{
    return ScreenRegistry::add(name, [name] { return std::make_shared<Popup>(name); });
}

[[maybe_unused]] const bool registeredBoardPopups = addFramed<menuCuoc>("menuCuocBoard")
    && addFramed<menuPassword>("menuPasswordBoard") && addFramed<menuMoiBan>("menuMoiBanBoard");

} // namespace
