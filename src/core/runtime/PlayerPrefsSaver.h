// Turns any number of requests to write the preferences into at most one write a frame.
#pragma once

namespace zezavedi::PlayerPrefsSaver {

/// Has the preferences written in the next post-late-update stage. Main thread only.
void Save();

}  // namespace zezavedi::PlayerPrefsSaver
