// The screens are laid out for a 16:9 phone. These say how the real one differs, and help to make up for it.
#pragma once

#include "engine/scene/Transform.h"

namespace zezavedi::game {

inline constexpr float TallAspect = 1.78F;
inline constexpr Vec2 TallFootButtonScale{0.84F, 0.88F};
/// Off every screen.
inline constexpr Vec3 FarAwayPosition{-10000, 0, 0};

/// Height over width.
float ScreenAspect();
bool IsTallScreen();
/// The factor that shrinks an element by as much as the screen is taller than 16:9.
float TallScreenScale();
/// In the editor a tall screen stands in for a notched one.
bool CountsAsNotched();

/// Where the preloader leaves the logo and the menu has it.
Vec2 MenuLogoPosition();

void SetAnchoredX(Transform& rect, float x);
void SetAnchoredY(Transform& rect, float y);
void MoveDown(Transform& rect, float distance);
void ShrinkForTallScreen(Transform& rect);

}  // namespace zezavedi::game
