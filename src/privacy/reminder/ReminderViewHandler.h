// Puts the reminder's pop-up on the screen, and keeps the ads away for as long as it is there.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::privacy {

struct ReminderViewSettings {
    std::string TemplatePath;
    std::string AppIcon;
    std::string AppName;
    Action OpenSettings;
};

class ReminderViewHandler final : public Owner {
public:
    explicit ReminderViewHandler(ReminderViewSettings settings) : _settings(std::move(settings)) {}

    void Show();
    void Hide() const;

private:
    const ReminderViewSettings _settings;
    Ref<SceneObject> _view;
};

}  // namespace zezavedi::privacy
