#pragma once

#include "games/common/Card.h"
#include "platform/ui/View.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace platform {
class Image;
}

// A card of the Tiến lên tables (and the base of the ace-low card views): the
// face picture filling the view, the card's id, suit, rank and colour, and the
// raise-and-lower toggle that tells the table that made it.
class CardView : public platform::View, public games::Card {
public:
    using RankTable = std::array<uint8_t, games::CardId::kRanks>;

    // The Tiến lên card of that id, centred on the table.
    explicit CardView(int8_t cardID, bool withRankTable = false);

    std::string_view className() const override { return "CardView"; }

    // 60 × 80 points on a phone, 120 × 160 on a tablet; half that on the Poker table.
    static platform::Size cardSize();
    // Poker's cards at this part of the full size.
    static constexpr double kPokerScale = 0.5;
    // The size outside the Poker table.
    static platform::Size fullSize();
    static double cardWidth() { return cardSize().width; }
    static double cardHeight() { return cardSize().height; }
    // Where a new card stands: the middle of the table.
    static platform::Point tableCentre();

    static constexpr double kRaise = 15;
    static constexpr double kToggleSeconds = 0.1;

    // The user's toggle: moves the card 15 points up or down (the flag changes
    // at once, the movement takes 0.1 s), then tells the card's table.
    void setSelected() override;
    // What the toggle tells the table that made the card; nothing by default.
    void setOnToggle(std::function<void()> onToggle) { m_onToggle = std::move(onToggle); }

    const std::optional<RankTable>& cardMapping() const { return m_cardMapping; }
    const std::shared_ptr<const platform::Image>& picture() const { return m_picture; }
    platform::Point oldCenter() const { return m_oldCenter; }
    void setOldCenter(platform::Point centre) { m_oldCenter = centre; }

protected:
    // For the ace-low views: a card whose picture is chosen by the subclass.
    CardView(int8_t cardID, std::shared_ptr<const platform::Image> picture, double scale, bool withRankTable);

    void moveForToggle();
    // Tells the card's table after a toggle.
    void didToggle();

private:
    void build(std::shared_ptr<const platform::Image> picture, double scale, bool withRankTable);

    std::shared_ptr<const platform::Image> m_picture;
    std::optional<RankTable> m_cardMapping;
    std::function<void()> m_onToggle;
    platform::Point m_oldCenter {};
};
