// The game scene's caption of the mode and its target. It hides the counters that the mode has no use for.
#pragma once

#include "engine/graphics/Label.h"

namespace zezavedi::game {

class ModeText final : public Component {
public:
    Ref<Label> myText;
    Ref<Label> t_board;
    Ref<Label> t_board_count;
    Ref<Label> t_boneyard;
    Ref<Label> t_boneyard_count;

    void SetText(int target);

private:
    void OnStart() override;
};

}  // namespace zezavedi::game
