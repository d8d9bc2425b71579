// The falling-block table's popups: the table popups of every game, loaded from
// their upright layouts ("menuCuocTetris", ...), made by those names.
#include "app/ScreenRegistry.h"
#include "games/common/popups/boardChat.h"
#include "games/common/popups/menuCuoc.h"
#include "games/common/popups/menuMoiBan.h"
#include "games/common/popups/menuPassword.h"

namespace {

template <class Popup>
bool addUpright(const char* name)
{
    return ScreenRegistry::add(name, [name] { return std::make_shared<Popup>(name); });
}

[[maybe_unused]] const bool registeredTetrisPopups = addUpright<menuCuoc>("menuCuocTetris")
    && addUpright<menuPassword>("menuPasswordTetris") && addUpright<menuMoiBan>("menuMoiBanTetris")
    && addUpright<boardChat>("boardChatTetris");

} // namespace
