/*
 * Supplies the edge sizes from one of two sources: computed on each call from the screen's safe
 * area, or fixed values read once from a JSON file in the editor. If that file is missing, empty
 * or rejected by the codec, the live source is used, so callers get a provider rather than null.
 */
#include "native/safearea/NotchProviders.h"

#include "core/storage/RecordCodec.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "native/device/Native.h"

namespace zezavedi {
namespace {

constexpr std::string_view NotchesFilePath = "notches.json";
/// A list of screens and their cut-outs.
constexpr std::size_t LargestNotchesBytes = 1 << 20;

/// Measured with the device in portrait.
struct RawNotchData {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};
ZZ_RECORD(RawNotchData, (), (Top, Right, Bottom, Left));

class SafeAreaProvider final : public INotchProvider {
    Insets Notches() const override {
        const Rect safe = Screen::SafeArea();
        // The origin is the lower left corner. On a 1080 x 2400 screen with a safe area of 1080 x
        // 2240 at (0, 60), the far corner is (1080, 2300), which leaves 100 at the top and 60 at
        // the bottom.
        const Vec2 beyond = Screen::Size() - safe.Max();
        return {.Left = safe.X, .Right = beyond.x, .Top = beyond.y, .Bottom = safe.Y};
    }
};

class RawDataProvider final : public INotchProvider {
public:
    explicit RawDataProvider(const RawNotchData& data) : _data(data) {}

private:
    Insets Notches() const override {
        if (Screen::Width() < Screen::Height()) {
            return {.Left = _data.Left, .Right = _data.Right, .Top = _data.Top, .Bottom = _data.Bottom};
        }
        // Models a clockwise quarter turn: the device's top edge is now on the right and its left
        // edge on top, so a portrait Top of 100 is reported as Right 100. A square screen also
        // takes this path.
        return {.Left = _data.Bottom, .Right = _data.Top, .Top = _data.Left, .Bottom = _data.Right};
    }

    RawNotchData _data;
};

}  // namespace

std::unique_ptr<INotchProvider> NotchProviderFactory::CreateNotchProvider() {
    const std::string text =
        Native::IsEditor()
            ? Files::Read(Application::Info().DataFolder / NotchesFilePath, LargestNotchesBytes).value_or("")
            : "";
    if (!text.empty()) {
        try {
            return std::make_unique<RawDataProvider>(ReadAsset<RawNotchData>(text, NotchesFilePath));
        } catch (const RecordError& error) {
            // Logged and not passed on, so a broken file leads to the live provider below.
            Log::Exception(error);
        }
    }
    return std::make_unique<SafeAreaProvider>();
}

}  // namespace zezavedi
