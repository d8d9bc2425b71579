#pragma once

#include <cstdint>

// Plays the short table sounds, only while the sound setting is on.
class PlaySound {
public:
    static void playSoundWithSource(uint32_t soundId);

    static void playSoundMove();
    static void playSoundClick();
    static void playSoundEat();
    static void playSoundChieuTuog();
    static void playSoundWin();
    static void playTetrisBingo();
    static void playTetrisRotate();
    static void playTetrisDrop();
};
