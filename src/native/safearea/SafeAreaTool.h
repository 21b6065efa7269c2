// A developer's aid off the device: draws the safe area, and a picture of the bezel, of a device from a list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/description/Description.h"
#include "native/safearea/SafeAreaObjectVisualizer.h"

namespace zezavedi {

class Image;

class SafeAreaTool final : public Component {
public:
    struct Orientation {
        std::string orientation;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    struct Device {
        std::string deviceName;
        std::string overlayPath;
        int width = 0;
        int height = 0;
        int dpi = 0;
        /// Portrait, then landscape.
        std::vector<Orientation> safeArea;
    };

    struct Devices {
        std::vector<Device> devices{1};
    };

    /// The image lies under a canvas of its own.
    explicit SafeAreaTool(Image& overlay);

    /// Lists "None" and then the devices of the database in the data folder. Throws if that cannot be read.
    void LoadDatabase();
    const std::vector<Device>& DevicesList() const { return _devicesList; }

    /// Each takes `deviceChoice` into use and returns the safe area to show.
    Rect DefaultNoneDevice();
    Rect DeviceWithSafeArea();
    Rect SetSafeArea();

    void LoadOverlay(const std::filesystem::path& path);
    void SetOverlayRotation();

    std::size_t deviceChoice = 0;
    bool isLandscape = false;
    bool showSafeArea = false;
    bool showOverlay = false;
    Color lineColor = SafeAreaObjectVisualizer::LineColor;
    float lineThickness = SafeAreaObjectVisualizer::LinePixels;

private:
    void OnCreate() override;
    void Update() override;
    void LoadOverlayOfCurrentDevice();

    Ref<Image> _overlay;
    std::vector<Device> _devicesList;
    Device _currentDevice;
    Rect _safeArea;
    bool _prevShowOverlay = false;
};
ZZ_RECORD(SafeAreaTool::Orientation, (), (orientation, x, y, w, h));
ZZ_RECORD(SafeAreaTool::Device, (), (deviceName, overlayPath, width, height, dpi, safeArea));
ZZ_RECORD(SafeAreaTool::Devices, (), (devices));

}  // namespace zezavedi
