// The base of the rows that a debug page is made of. Each builds its parts under the object that its
// constructor is given; a page then sets it up.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

using TextGetter = std::function<std::string()>;

class Control : public Component {
public:
    /// The distance between two controls, in canvas units.
    static constexpr float Spacing = 20;

    /// Makes a control as the last child of `parent`.
    template <class T>
    static T& Create(SceneObject& parent) {
        SceneObject& object = parent.AddChild("Control");
        return object.Add<T>(object);
    }
};

class IRefreshableControl {
public:
    virtual ~IRefreshableControl() = default;
    virtual void Refresh() = 0;
};

}  // namespace zezavedi
