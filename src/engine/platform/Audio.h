// The program's one audio source. A clip is a WAV file, named by its resource path: "sounds/click.wav".
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace zezavedi {

/// Where the sound goes. Without one the program is silent.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void Start(const std::string& clip, float volume) = 0;
    virtual void StopAll() = 0;
};

namespace Audio {

/// Cuts off whatever is playing. A clip that does not exist is logged as an error.
void Play(const std::string& clip, float volume = 1);
/// Plays over whatever is playing.
void PlayOneShot(const std::string& clip, float volume = 1);
void Stop();

/// What applies to every clip when it starts. One that starts during a pause is not heard.
struct Master {
    float Volume = 1;
    bool IsPaused = false;
};

Master GetMaster();
void SetMaster(Master master);
/// Stops everything, and puts the master settings back to what they were at the launch.
void Reset();

/// Raised for every clip that starts, heard or not.
Event<const std::string&>& Started();

/// For the window; null takes the output away.
void SetOutput(IAudioOutput* output);

}  // namespace Audio

}  // namespace zezavedi
