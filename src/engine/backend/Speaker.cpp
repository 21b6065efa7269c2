/*
 * Plays clips by adding up voices in SDL's audio callback. `Start` opens the device if need be,
 * decodes a clip at its first use and adds a voice, which is a view into the cached samples; `Mix`
 * shortens that view until nothing is left. The mutex guards only the voices, so everything else
 * here relies on its callers not running at once.
 */
#include "engine/backend/Speaker.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/backend/Sdl.h"
#include "engine/base/Log.h"
#include "engine/platform/Resources.h"

namespace zezavedi {
namespace {

constexpr int SamplesPerSecond = 44100;
constexpr SDL_AudioFormat SampleFormat = AUDIO_S16SYS;
constexpr Uint8 ChannelCount = 2;
constexpr Uint16 BufferSamples = 1024;
constexpr std::size_t MaxVoices = 16;
/// Long enough for the device to play out its buffer, and to span the pause between two moves.
constexpr std::chrono::seconds SilenceBeforeClosing{2};

/// In the device's format.
std::optional<std::vector<std::uint8_t>> DecodeWav(const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format,
                        &decoded, &length)) {
        return std::nullopt;
    }
    const SdlPointer<Uint8, SDL_FreeWAV> owned(decoded);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, SampleFormat,
                          ChannelCount, SamplesPerSecond) < 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> work(decoded, decoded + length);
    // The conversion works in place, so the buffer needs room for its largest stage; `len_cvt`
    // then tells how much is sound. A mono 16-bit clip at 22050 Hz comes out about four times as
    // long.
    work.resize(work.size() * conversion.len_mult);
    conversion.buf = work.data();
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0) {
        return std::nullopt;
    }
    return std::vector(work.begin(), work.begin() + conversion.len_cvt);
}

}  // namespace

void Speaker::Start(const std::string& clip, float volume) {
    if (!Open()) {
        return;
    }
    // Found before the lock is taken, so that decoding never holds up the audio thread.
    const Voice voice{SamplesOf(clip), std::clamp(volume, 0.0F, 1.0F)};
    _lastSound = std::chrono::steady_clock::now();
    const std::scoped_lock lock(_voicesMutex);
    if (_voices.size() == MaxVoices) {
        _voices.erase(_voices.begin());
    }
    _voices.push_back(voice);
}

void Speaker::StopAll() {
    const std::scoped_lock lock(_voicesMutex);
    _voices.clear();
}

void Speaker::CloseIfSilent() {
    if (_device == 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The silence is counted from the last call that still found a voice.
    if (const std::scoped_lock lock(_voicesMutex); !_voices.empty()) {
        _lastSound = now;
    }
    if (now - _lastSound >= SilenceBeforeClosing) {
        Close();
    }
}

std::optional<std::chrono::steady_clock::time_point> Speaker::ClosesAt() const {
    if (_device == 0) {
        return std::nullopt;
    }
    return _lastSound + SilenceBeforeClosing;
}

void Speaker::Close() {
    if (_device != 0) {
        // Closing waits for a running callback, which may need the voices' lock, so `StopAll`
        // takes that lock only afterwards.
        SDL_CloseAudioDevice(std::exchange(_device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        StopAll();
    }
}

bool Speaker::Open() {
    // A failure is remembered, so later starts neither try nor log again.
    if (_device != 0 || _hasFailed) {
        return _device != 0;
    }
    SDL_AudioSpec wanted{
        .freq = SamplesPerSecond, .format = SampleFormat, .channels = ChannelCount, .samples = BufferSamples};
    wanted.userdata = this;
    wanted.callback = [](void* speaker, Uint8* output, int length) {
        static_cast<Speaker*>(speaker)->Mix({output, static_cast<std::size_t>(length)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // With no changes allowed, SDL converts for a device that differs, and the cached clips
        // always fit.
        _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (_device == 0) {
        _hasFailed = true;
        Log::Info("There is no sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

const std::vector<std::uint8_t>& Speaker::SamplesOf(const std::string& clip) {
    // A clip that fails to decode keeps its empty entry, so it is reported once. Entries are never
    // erased, and a map does not move them, so the voices' views stay valid.
    const auto [entry, isNew] = _clips.try_emplace(clip);
    if (isNew) {
        if (auto samples = DecodeWav(Resources::LoadBytes(clip).value_or(""))) {
            entry->second = std::move(*samples);
        } else {
            Log::Error("The sound {} is malformed.", clip);
        }
    }
    return entry->second;
}

void Speaker::Mix(std::span<std::uint8_t> output) {
    std::fill(output.begin(), output.end(), 0);
    const std::scoped_lock lock(_voicesMutex);
    for (Voice& voice : _voices) {
        const std::size_t length = std::min(output.size(), voice.Remaining.size());
        // Adds to what is already there, hence the zeroing above. A volume of 0.5 becomes 64 of
        // SDL's 128.
        SDL_MixAudioFormat(output.data(), voice.Remaining.data(), SampleFormat, static_cast<Uint32>(length),
                           static_cast<int>(voice.Volume * SDL_MIX_MAXVOLUME));
        voice.Remaining = voice.Remaining.subspan(length);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.Remaining.empty(); });
}

}  // namespace zezavedi
