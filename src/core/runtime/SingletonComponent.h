// The base of a component that must exist once: the first is the instance, and later copies destroy their
// scene objects as they are created.
#pragma once

#include "engine/base/PerLaunch.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

template <class T>
class SingletonComponent : public Component {
public:
    /// Null when there is none.
    static T* Instance() { return static_cast<T*>(Registered().Get()); }

    /// Read at creation, so set it while the scene is being built, or in the constructor.
    bool DontDestroyOnSceneLoad = false;

protected:
    /// Called on the instance alone, never on a copy.
    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    void OnCreate() override {
        if (Registered()) {
            Object().Destroy();
            return;
        }
        Registered() = this;
        if (DontDestroyOnSceneLoad) {
            if (Object().Parent()) {
                Object().SetParent(nullptr);
            }
            Object().KeepAcrossScenes();
        }
        OnAwake();
    }

    // The registration is a reference, so it ends with the component whatever the hook does.
    void OnDestroy() override {
        if (Registered() == this) {
            OnDestruction();
        }
    }

private:
    struct Registration {
        Ref<SingletonComponent> Instance;
    };

    static Ref<SingletonComponent>& Registered() { return PerLaunch<Registration>().Instance; }
};

}  // namespace zezavedi
