/*
 * Decides what a tap on ready should ask for, checking the running game, then the seat, then the
 * money; the first check that fails ends it without a request.
 */
#include "games/common/ui/ReadyRequest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "platform/foundation/Log.h"

std::optional<bool> ReadyRequest::next(bool playing, const Player* mine, int64_t stake, const char* noMoneyKey)
{
    const auto text = [](const char* key) { return Resources::getInstance().textOrEmpty(key); };
    if (playing) {
        UIController::startOKDlg(Util::format("%@", { text("VURO_boardPlayingNoReady") }));
        return std::nullopt;
    }
    if (!mine) {
        platform::Log::print("ready without a seat of the user ignored");
        return std::nullopt;
    }
    const bool ready = !mine->isReady();
    auto me = UIController::myInfo();
    // Only getting ready needs the money: withdrawing skips this check. With a stake of 500, 500
    // is enough and 499 is refused, as is a user whose info is not there.
    if (ready && (!me || me->money() < stake)) {
        UIController::startOKDlg(text(noMoneyKey));
        return std::nullopt;
    }
    return ready;
}
