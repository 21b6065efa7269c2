// Mixes clips onto the desktop's sound device, which is open only while something plays. Where there is no
// device it stays silent.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace zezavedi {

class Speaker final : public IAudioOutput {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override { Close(); }

    void Start(const std::string& clip, float volume) override;
    void StopAll() override;

    /// Once a frame: lets go of the device after a short silence.
    void CloseIfSilent();
    /// While the device is open: when `CloseIfSilent` may next let go of it.
    std::optional<std::chrono::steady_clock::time_point> ClosesAt() const;
    void Close();

private:
    struct Voice {
        std::span<const std::uint8_t> Remaining;
        float Volume = 1;
    };

    bool Open();
    const std::vector<std::uint8_t>& SamplesOf(const std::string& clip);
    /// Runs on the device's thread.
    void Mix(std::span<std::uint8_t> output);

    std::map<std::string, std::vector<std::uint8_t>> _clips;
    std::uint32_t _device = 0;
    bool _hasFailed = false;
    std::chrono::steady_clock::time_point _lastSound;

    std::mutex _voicesMutex;
    std::vector<Voice> _voices;
};

}  // namespace zezavedi
