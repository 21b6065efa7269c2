/*
 * Takes the device id from the application info, not from a stored setting.
 */
#include "core/config/CoreConfiguration.h"

#include "engine/runtime/Application.h"

namespace zezavedi {

const std::string& CoreConfiguration::DeviceId() {
    return Application::Info().DeviceId;
}

}  // namespace zezavedi
