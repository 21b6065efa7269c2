// The base of a data asset that is reached through its class: the first one loaded is the instance.
#pragma once

#include "engine/base/PerLaunch.h"
#include "engine/base/Ref.h"

namespace zezavedi {

template <class T>
class PreloadedSingletonAsset : public Owner {
public:
    /// Null when there is none.
    static T* Instance() { return static_cast<T*>(PerLaunch<Registration>().Instance.Get()); }

protected:
    PreloadedSingletonAsset() {
        if (auto& registered = PerLaunch<Registration>().Instance; !registered) {
            registered = this;
        }
    }

private:
    struct Registration {
        Ref<PreloadedSingletonAsset> Instance;
    };
};

}  // namespace zezavedi
