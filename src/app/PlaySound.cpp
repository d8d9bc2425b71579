/*
 * Each named method reads one sound id from Resources and hands it to playSoundWithSource, the
 * single place that checks the sound setting before the system plays it.
 */
#include "app/PlaySound.h"

#include "app/Resources.h"
#include "app/UIController.h"

#include "platform/media/SystemSound.h"

void PlaySound::playSoundWithSource(uint32_t soundId)
{
    // The setting is read at each call, so a change takes effect from the next sound.
    if (UIController::sound())
        platform::SystemSound::shared().playSystemSound(soundId);
}

void PlaySound::playSoundMove() { playSoundWithSource(Resources::getInstance().ct_move_soundID); }
void PlaySound::playSoundClick() { playSoundWithSource(Resources::getInstance().ct_click_soundID); }
void PlaySound::playSoundEat() { playSoundWithSource(Resources::getInstance().ct_eat_soundID); }
void PlaySound::playSoundChieuTuog() { playSoundWithSource(Resources::getInstance().ct_chieu_soundID); }
void PlaySound::playSoundWin() { playSoundWithSource(Resources::getInstance().ct_win_soundID); }
void PlaySound::playTetrisBingo() { playSoundWithSource(Resources::getInstance().t_bingo_soundID); }
void PlaySound::playTetrisRotate() { playSoundWithSource(Resources::getInstance().t_rotate_soundID); }
void PlaySound::playTetrisDrop() { playSoundWithSource(Resources::getInstance().t_drop_soundID); }
