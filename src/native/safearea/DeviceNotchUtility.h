// How much of each edge of the screen lies outside the safe area, in pixels.
#pragma once

#include <string>

namespace zezavedi {

class Camera;

namespace DeviceNotchUtility {

float TopNotchHeight();
float BottomNotchHeight();
float LeftNotchWidth();
float RightNotchWidth();

bool HasTopNotch();
bool HasBottomNotch();
bool HasLeftNotch();
bool HasRightNotch();
bool HasNotch();

float TopNotchHeightInWorldUnits(const Camera& camera);
float BottomNotchHeightInWorldUnits(const Camera& camera);
float LeftNotchWidthInWorldUnits(const Camera& camera);
float RightNotchWidthInWorldUnits(const Camera& camera);

std::string DebugString();

}  // namespace DeviceNotchUtility

}  // namespace zezavedi
