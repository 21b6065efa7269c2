/*
 * Previews another phone on this screen, from a database of devices with their safe areas and
 * screen pictures. LoadDatabase has to run first, because the other calls pick devices from its
 * list by index. DeviceWithSafeArea then applies deviceChoice and isLandscape, loads the picture
 * and stores the rectangle, while Update follows the two show switches. A file that cannot be read
 * ends the call with an exception.
 */
#include "native/safearea/SafeAreaTool.h"

#include "core/storage/RecordCodec.h"
#include "core/util/scene/ScreenExtensions.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
namespace {

constexpr std::string_view AndroidDatabase = "Hollin/Utilities/SafeArea/AndroidDatabase.json";
constexpr std::string_view AndroidOverlays = "Hollin/Utilities/SafeArea/Overlays/Android/";
/// The list of phones and their safe areas, or the picture of one phone's screen.
constexpr std::size_t LargestFileBytes = 16 << 20;

std::string ReadOrThrow(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::Read(file, LargestFileBytes);
    if (!bytes) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return std::move(*bytes);
}

SafeAreaTool::Device CreateEmptyDevice() {
    constexpr int BaselineDpi = 160;
    // Both orientations are filled in because SetSafeArea reads index 0 or 1 with at(), which
    // would throw on a shorter list.
    return {.deviceName = "None", .dpi = BaselineDpi, .safeArea = {{"Portrait"}, {"Landscape"}}};
}

}  // namespace

SafeAreaTool::SafeAreaTool(Image& overlay) : _overlay(overlay) {}

void SafeAreaTool::OnCreate() {
    Object().KeepAcrossScenes();
}

void SafeAreaTool::LoadDatabase() {
    const std::string text = ReadOrThrow(Application::Info().DataFolder / AndroidDatabase);
    _devicesList = ReadAsset<Devices>(text, AndroidDatabase).devices;
    // "None" takes index 0, so the first device of the database is choice 1. The list was replaced
    // just before, so loading again does not add a second "None".
    _devicesList.insert(_devicesList.begin(), CreateEmptyDevice());
}

// Goes back to no device: it also clears the public switches and hides the picture, and gives the
// whole screen as the area. Throws std::out_of_range if no database was loaded.
Rect SafeAreaTool::DefaultNoneDevice() {
    _currentDevice = _devicesList.at(0);
    isLandscape = showSafeArea = showOverlay = false;
    _overlay->SetSprite({});
    _overlay->Object().SetActive(false);
    return Rect::Between({}, Screen::Size());
}

Rect SafeAreaTool::SetSafeArea() {
    _currentDevice = _devicesList.at(deviceChoice);
    // Portrait is expected at index 0 and landscape at 1, so the database has to list them in that
    // order.
    const Orientation& area = _currentDevice.safeArea.at(isLandscape ? 1 : 0);
    // Turns a position and size into two corners: x 0, y 60, w 1080, h 2240 becomes (0, 60) to
    // (1080, 2300).
    return Rect::Between({area.x, area.y}, {area.x + area.w, area.y + area.h});
}

Rect SafeAreaTool::DeviceWithSafeArea() {
    _safeArea = SetSafeArea();
    LoadOverlayOfCurrentDevice();
    return _safeArea;
}

void SafeAreaTool::LoadOverlayOfCurrentDevice() {
    if (!_currentDevice.overlayPath.empty()) {
        // Only the last part of the stored path is used, so "a/b/phone.png" is looked up as
        // "phone.png" in the overlay folder.
        const std::filesystem::path fileName = std::filesystem::path(_currentDevice.overlayPath).filename();
        LoadOverlay(Application::Info().DataFolder / AndroidOverlays / fileName);
    }
}

void SafeAreaTool::LoadOverlay(const std::filesystem::path& path) {
    // Bytes that cannot be decoded give a 2 x 2 texture in place of the picture, whereas an
    // unreadable file throws.
    _overlay->SetSprite(Sprite::FromTexture(Texture::Decode(ReadOrThrow(path)).value_or(Texture(2, 2))));
    SetOverlayRotation();
}

void SafeAreaTool::SetOverlayRotation() {
    const Ref<Canvas> canvas = _overlay->Object().GetInParents<Canvas>();
    CanvasScaler scaler = canvas->Scaler();
    // The canvas is measured in the chosen device's pixels, not this screen's, before the picture
    // is set to its native size.
    scaler.ReferenceResolution = Vec2(_currentDevice.width, _currentDevice.height);
    canvas->SetScaler(scaler);
    _overlay->Object().SetLocalRotation(isLandscape ? 90 : 0);
    _overlay->SetNativeSize();
}

void SafeAreaTool::Update() {
    // Acts only when the switch flips. The new value is stored before the picture is loaded, so a
    // load that throws is not tried again every frame.
    if (std::exchange(_prevShowOverlay, showOverlay) != showOverlay) {
        if (showOverlay) {
            LoadOverlayOfCurrentDevice();
        }
        _overlay->Object().SetActive(showOverlay);
    }
    if (showSafeArea) {
        // Outlines the area stored by the last DeviceWithSafeArea; SetSafeArea on its own returns
        // a rectangle without storing it.
        RectExtensions::OutlineRect(_safeArea, lineColor, lineThickness);
    }
}

}  // namespace zezavedi
