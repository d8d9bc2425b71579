#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The draw offer and the resignation of the two-player tables: the user's taps
// on the column's two buttons, whether an offer or a resignation is under way,
// and the answers to the questions they raise.
class TwoPlayerDrawResign {
public:
    struct Steps {
        // Whether the user is on turn, the only time he may offer a draw.
        std::function<bool()> myTurn;
        std::function<void()> sendDrawOffer;
        std::function<void(int8_t roomId, int8_t boardId, bool accept)> sendDrawAnswer;
        std::function<void(int8_t roomId, int8_t boardId)> sendResignation;
        std::function<void(const std::string&)> setDrawTitle;
    };

    explicit TwoPlayerDrawResign(Steps steps) : m_steps(std::move(steps)) { }

    // Read by the reading thread as well.
    bool isDrawing() const { return m_drawing.load(); }
    void setDrawing(bool drawing) { m_drawing.store(drawing); }
    bool isLosing() const { return m_losing.load(); }
    void setLosing(bool losing) { m_losing.store(losing); }

    void clickDraw();
    void clickLose();
    void answerDraw(int8_t roomId, int8_t boardId, bool accept);
    void resign(int8_t roomId, int8_t boardId);
    // Closes an open draw or resignation question: a join seats the players
    // between games, where they ask about nothing.
    static void closeQuestions();

private:
    Steps m_steps;
    std::atomic<bool> m_drawing { false };
    std::atomic<bool> m_losing { false };
};
