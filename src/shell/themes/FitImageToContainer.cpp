/*
 * Waits a frame, then enlarges or shrinks the picture by a single factor, taken from the side with
 * more room, and centres it in the container.
 */
#include "shell/themes/FitImageToContainer.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

void FitImageToContainer::OnStart() {
    if (innerImage) {
        FitNextFrame();
    } else {
        Log::Error("Please assign the inner Image component.");
    }
}

Task<> FitImageToContainer::FitNextFrame() {
    const Task<> frame = Wait::NextFrame();
    co_await frame;

    const Vec2 container = parentRectTransform->Size();
    const Vec2 picture = innerImage->GetSprite().NativeSize();
    const Vec2 room = container - picture;
    // A container of 600 by 1000 and a picture of 500 by 500 leave room of 100 and 500, so the
    // height decides: the factor is 2, and the picture of 1000 by 1000 overlaps the sides.
    const float scale = room.x <= room.y ? container.y / picture.y : container.x / picture.x;

    SceneObject& inner = innerImage->Object();
    inner.SetAnchors(Anchor::Center, Anchor::Center);
    inner.SetSizeDelta(picture * scale);
    inner.SetAnchoredPosition({});
}

}  // namespace zezavedi::game
