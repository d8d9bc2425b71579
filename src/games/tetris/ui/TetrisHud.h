#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Label;
class View;
} // namespace platform

// What the falling-block table says about its own marks while a game runs: a
// framed box with its caption round the next piece, "lines" over each
// player's count of cleared rows, and the opponent's name for the gauge of
// his height beside the well. Laid on the upright stage, in its points.
class TetrisHud {
public:
    // Adds the box just above `well` (the well's rim), under the cells drawn
    // later, and the captions.
    TetrisHud(platform::View& stage, const platform::View* well);

    // Shows the box and the gauge's caption while a game runs.
    void showGame(bool running);
    // A player's count shows its caption only beside a number.
    void countChanged(bool mine, const std::string& count);

    const std::shared_ptr<platform::View>& previewBox() const { return m_previewBox; }

private:
    static std::shared_ptr<platform::Label> caption(
        platform::View& on, double x, double y, double width, std::string_view key, bool centred);

    std::shared_ptr<platform::View> m_previewBox;
    std::shared_ptr<platform::Label> m_nextCaption;
    std::shared_ptr<platform::Label> m_gaugeCaption;
    std::shared_ptr<platform::Label> m_myCountCaption;
    std::shared_ptr<platform::Label> m_ownerCountCaption;
};
