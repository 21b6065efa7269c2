// The menu's entrance: the modes' pictures are drawn, their names typed, and the buttons below pop up.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/runtime/SingletonComponent.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {

/// Uncovers pictures as if by crayon, by lowering their cut-off a little in every frame.
class CrayonMaterialAnimation final : public SingletonComponent<CrayonMaterialAnimation> {
public:
    static constexpr float min = 0.34F;
    static constexpr float speed = 0.001F;

    CrayonMaterialAnimation() { DontDestroyOnSceneLoad = true; }

    void AnimateMaterial(Image* image);

private:
    void Update() override;
    /// The frames until the next step that changes a picture; none when no step that is left shows.
    std::optional<int> FramesUntilSeen() const;
    /// A step is taken only in a frame, so the frames go on while the next one shows; a run of steps that
    /// shows nothing lets the window sleep until the frame that ends it. Steps that nothing would show are
    /// left to the next frame that comes, which takes them all.
    void KeepFramesComing();

    std::vector<Ref<Image>> _revealing;
    Tween _wake;
};

class LayoutVessraMenu final : public LayoutVessra {
public:
    struct ModeEntry {
        Ref<Image> Picture;
        Ref<Label> Name;
    };

    /// In the order of the modes.
    std::array<ModeEntry, 3> Modes;
    std::vector<Ref<Image>> buttons_foot;

private:
    void OnStart() override;

    void Reveal(Image& picture, float delay);
    void Type(Label& label, float delay);
    void PopUpFootButtons();
};

}  // namespace zezavedi::game
