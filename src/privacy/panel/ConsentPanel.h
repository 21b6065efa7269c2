// Builds the consent panel, for the scene that waits for the gate before gameplay.
#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace zezavedi::privacy {

/// What the scene contributes to each country's view.
struct ConsentPanelTrimmings {
    /// Fills the room above the card.
    std::function<void(SceneObject& header)> AddHeader;
    /// Makes the links of a label open.
    std::function<void(SceneObject& text)> AddLinkHandler;
};

/// Fills a canvas that is at least as large as the reference size.
SceneObject& AddConsentPanel(SceneObject& canvas, const ConsentPanelTrimmings& trimmings);

}  // namespace zezavedi::privacy
