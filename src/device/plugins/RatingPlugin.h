// The plug-in with the star-rating dialog and the store's review flow.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::device {

class Phone;

class RatingPlugin : public Owner {
public:
    explicit RatingPlugin(Phone& phone);

private:
    Ref<SceneObject> _dialog;
};

}  // namespace zezavedi::device
