#pragma once

#include "games/common/ui/CardViewPhom.h"

#include <cstdint>
#include <memory>

class BCCardTable;

namespace platform {
class ImageView;
}

// A card of the Ba cây and Xì dách tables. The user's Ba cây cards lie under a
// cover (the card back) although they know their ids; the user's Xì dách cards
// are face up from the start; every other player's card shows the back until
// the server names it. Turning a card face up lays its face over it.
class BCCardView : public CardViewPhom {
public:
    BCCardView(int8_t cardID, bool isPhom, int32_t playerID, bool isBaiCao);

    std::string_view className() const override { return "BCCardView"; }

    // The card reacts to taps: exactly the user's own cards.
    bool isTouch() const { return m_isTouch; }
    bool hasCover() const { return m_cover != nullptr; }
    // Whether a face has been laid over the card.
    bool showsFace() const { return m_face != nullptr; }

    // Marks the card shown and lays the face of `faceId` over it (and over the
    // cover); the 3-D turn, each game's own, runs only where the system of old
    // did it.
    void turnFaceUp(int8_t faceId);

    // The table the card tells of a tap: the user's card is played, another
    // player's hand is looked at. A card with none ignores taps.
    void setTable(BCCardTable* table) { m_table = table; }
    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;

    static constexpr double kTurnSeconds = 0.3;
    static constexpr double kTurnRadians = -3.16;
    static constexpr double kPerspective = -0.001;

private:
    std::shared_ptr<platform::ImageView> layPicture(const std::string& name);

    BCCardTable* m_table = nullptr;
    bool m_isBaiCao;
    bool m_isTouch = false;
    std::shared_ptr<platform::ImageView> m_cover;
    std::shared_ptr<platform::ImageView> m_face;
};
