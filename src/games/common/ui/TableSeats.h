#pragma once

#include "app/model/Player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Button;
class Control;
class Image;
class ImageView;
class Label;
} // namespace platform

// A seat's widgets at a table: the avatar, the owner or ready mark, the name,
// the money, and the clear button over the seat that carries the user's id.
// What the two table families do differently is their `Look`.
class TableSeats {
public:
    struct Seat {
        std::shared_ptr<platform::ImageView> avatar;
        std::shared_ptr<platform::ImageView> mark;
        std::shared_ptr<platform::Label> name;
        std::shared_ptr<platform::Label> money;
        std::shared_ptr<platform::Button> idButton;
    };
    struct Look {
        std::function<std::shared_ptr<const platform::Image>(std::string_view)> picture;
        // The id goes into the button's title (else only into its label).
        bool idAsTitle = false;
        // A seat that is neither the owner's nor ready still gets the ready
        // picture, hidden (else its mark keeps no picture).
        bool markPictureWhenHidden = false;
        // An emptied seat drops its mark's picture.
        bool clearsMarkPicture = false;
    };

    // Shows the player on the seat, emptied first by the table; `ownerId` gets
    // the owner's mark.
    static void show(const Seat& seat, const Player& player, int32_t ownerId, const Look& look);
    // Empties the seat; `dropAvatar` drops its avatar's picture too.
    static void clear(const Seat& seat, const Look& look, bool dropAvatar = false);
    // The user id a seat's id button carries in its title; none for a button of
    // an empty seat, or a sender that carries no id (logged).
    static std::optional<int32_t> idOn(const platform::Control& idButton);
};
