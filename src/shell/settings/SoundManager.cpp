/*
 * Checks the sound option before each clip, so switching it off silences later sounds but doesn't
 * stop a playing one.
 */
#include "shell/settings/SoundManager.h"

#include "engine/platform/Audio.h"
#include "shell/settings/Configurations.h"

namespace zezavedi::game {

bool SoundManager::IsSoundOn() {
    return Configurations::Instance()->IsSoundEnabled();
}

void SoundManager::Play(const char* clip) {
    if (IsSoundOn()) {
        Audio::Play(clip);
    }
}

}  // namespace zezavedi::game
