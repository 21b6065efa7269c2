// The base of components that show something in the current language.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi {

/// It refreshes when it is enabled, and follows changes of language only while it is.
class ALocalizedComponent : public Component {
protected:
    virtual void OnLocalizationUpdate() = 0;

    void OnEnable() override;
    void OnDisable() override { _registration.Renew(); }

private:
    Owner _registration;
};

}  // namespace zezavedi
