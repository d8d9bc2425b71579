#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Label;
class View;
} // namespace platform

// What the falling-block table says about the game while it runs, in framed
// boxes beside the well: on the left, about my own board, the next piece and
// my cleared rows and speed; on the right, beside the gauge of his height,
// the opponent's height and cleared rows. The two counts are the table's own
// labels, which the boxes take in. Laid on the upright stage, in its points.
class TetrisHud {
public:
    // Adds the boxes just above `well` (the well's rim), under the cells drawn
    // later, and their captions.
    TetrisHud(platform::View& stage, const platform::View* well);

    // Shows the boxes while a game runs.
    void showGame(bool running);
    // The opponent's height in rows, as the gauge shows it, and my speed level.
    void heightChanged(int rows);
    void speedChanged(int level);

    // Where the table's labels of my and the opponent's cleared rows stand.
    static platform::Rect myCountFrame();
    static platform::Rect opponentCountFrame();
    // How the counts are written.
    static platform::Color countColour();
    static platform::Font countFont();

    const std::shared_ptr<platform::View>& previewBox() const { return m_previewBox; }
    const std::shared_ptr<platform::View>& opponentBox() const { return m_opponentBox; }
    std::string heightShown() const;
    std::string speedShown() const;

private:
    std::shared_ptr<platform::View> box(platform::View& stage, const platform::View* well, const platform::Rect& frame);
    static std::shared_ptr<platform::Label> caption(
        platform::View& on, double x, double y, double width, std::string_view key);
    static std::shared_ptr<platform::Label> number(platform::View& on, double x, double y, double width);

    std::shared_ptr<platform::View> m_previewBox;
    std::shared_ptr<platform::View> m_myBox;
    std::shared_ptr<platform::View> m_opponentBox;
    std::shared_ptr<platform::Label> m_height;
    std::shared_ptr<platform::Label> m_speed;
};
