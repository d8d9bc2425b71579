/*
 * Fills and empties a seat's widgets, each of which may be missing, and reads a user id back from
 * the button over the seat. Writing and reading meet in the button's title: idOn looks nowhere
 * else, so it finds the id that show wrote only when the look sets idAsTitle.
 */
#include "games/common/ui/TableSeats.h"

#include "app/Resources.h"
#include "games/common/ui/MoneyLabel.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <exception>
#include <string>

namespace {

// An empty id clears the place that the look uses, so show and clear must be given the same
// idAsTitle or the old id stays behind.
void setId(const std::shared_ptr<platform::Button>& button, const std::string& id, bool asTitle)
{
    if (!button)
        return;
    if (asTitle)
        button->setTitle(id);
    else
        button->titleLabel().setText(id);
}

} // namespace

void TableSeats::show(const Seat& seat, const Player& player, int32_t ownerId, const Look& look)
{
    if (seat.avatar) {
        // A picture not yet at hand is asked for and fills the view when it comes.
        Resources::getInstance().assignAvatarId(player.avatar(), seat.avatar);
        seat.avatar->setHidden(false);
    }
    setId(seat.idButton, std::to_string(player.IDDB()), look.idAsTitle);
    if (seat.name) {
        seat.name->setText(player.name());
        seat.name->setHidden(false);
    }
    if (seat.money) {
        seat.money->setText(MoneyLabel::text(player.money()));
        seat.money->setHidden(false);
    }
    if (!seat.mark)
        return;
    const bool owner = player.IDDB() == ownerId;
    // Being the owner outranks being ready, so an owner who is ready gets boss.png. When neither
    // holds and the look does not ask for a picture, the mark keeps whatever it had and is just
    // hidden.
    if (owner || player.isReady() || look.markPictureWhenHidden)
        seat.mark->setImage(look.picture(owner ? "boss.png" : "ready.png"));
    seat.mark->setHidden(!owner && !player.isReady());
}

void TableSeats::clear(const Seat& seat, const Look& look, bool dropAvatar)
{
    setId(seat.idButton, {}, look.idAsTitle);
    for (const auto& label : { seat.name, seat.money }) {
        if (label) {
            label->setText({});
            label->setHidden(true);
        }
    }
    if (seat.mark) {
        if (look.clearsMarkPicture)
            seat.mark->setImage(nullptr);
        seat.mark->setHidden(true);
    }
    if (seat.avatar) {
        seat.avatar->setHidden(true);
        if (dropAvatar)
            seat.avatar->setImage(nullptr);
    }
}

std::optional<int32_t> TableSeats::idOn(const platform::Control& idButton)
{
    const auto* button = dynamic_cast<const platform::Button*>(&idButton);
    const auto title = button ? button->titleForState(platform::ControlStates::Normal) : std::nullopt;
    if (!title || title->empty())
        return std::nullopt;
    try {
        // Leading digits are enough: "12ab" gives 12. Text that starts with no number, or a number
        // too large for an int, throws and ends as no id.
        return std::stoi(*title);
    } catch (const std::exception&) {
        platform::Log::print("information button without a user id ignored");
        return std::nullopt;
    }
}
