// The load hook that lets the platform itself say how high the footer banner usually is.
#pragma once

namespace zezavedi::QvFooterAdHeightInitializer {

void BeforeSceneLoad();

}  // namespace zezavedi::QvFooterAdHeightInitializer
