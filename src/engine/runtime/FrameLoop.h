// The steps of a frame, as a tree that can be read, changed and installed again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace zezavedi {

/// A step runs its own action, if it has one, and then its sub-steps in order.
struct FrameStep {
    std::string Tag;
    Action Run;
    std::vector<FrameStep> Steps;
};

/// The tags of the root's steps, in the order in which they run.
namespace FrameStage {

inline constexpr std::string_view Input = "Input";
inline constexpr std::string_view PostedWork = "PostedWork";
inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view FixedUpdate = "FixedUpdate";
inline constexpr std::string_view Update = "Update";
inline constexpr std::string_view LateUpdate = "LateUpdate";
inline constexpr std::string_view PostLateUpdate = "PostLateUpdate";
inline constexpr std::string_view Cleanup = "Cleanup";
inline constexpr std::string_view Layout = "Layout";

}  // namespace FrameStage

namespace FrameLoop {

FrameStep Current();
/// Takes effect at once: a frame that is running goes on with the new loop's next stage.
void Install(FrameStep root);
/// Adds a step at the end of a stage.
void Append(std::string_view stage, FrameStep step);

/// For the engine: runs every step once, logging what each throws.
void Run();

}  // namespace FrameLoop

}  // namespace zezavedi
