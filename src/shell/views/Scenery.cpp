/*
 * Builds the scenery that scenes share: a cloth with the current theme's picture, a table that
 * shows it on a camera canvas, a plain camera and a logo.
 */
#include "shell/views/Scenery.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {

using namespace style;

Image& AddCloth(SceneObject& parent, std::string name) {
    const Sprite picture = ThemeAt(ShippedThemes(), LayoutVessra::CurrentLayout()).ThemeBackground;
    auto& cloth = AddBox(parent, std::move(name)).Add<Image>(picture);
    cloth.SetMode(ImageMode::Cover);
    return cloth;
}

Image& AddTable() {
    Canvas& canvas = AddCanvas("CanvasTable", Layers::Background, CanvasFit::Height);
    canvas.SetMode(CanvasMode::Camera);
    Image& cloth = AddCloth(canvas.Object(), "Cloth");
    // Otherwise the cloth, which covers its canvas, could take touches.
    cloth.SetTouchable(false);
    return cloth;
}

void AddStillCamera() {
    SceneObject::Create("Camera").Add<Camera>().SetBackground(StartBackground);
}

SceneObject& AddLogo(SceneObject& canvas, Vec2 position) {
    constexpr Vec2 FullSize{520, 232};
    // On a canvas narrower than 520 plus both paddings the width shrinks, while the height stays
    // 232.
    const float width = std::min(FullSize.x, canvas.Size().x - 2 * Sizes::Padding);
    return AddPicture(canvas, "Logo", "logo", Centered({width, FullSize.y}, position)).Object();
}

}  // namespace zezavedi::game
