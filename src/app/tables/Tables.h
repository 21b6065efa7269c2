// The ordered tables that wire the layers into one game. Each has a file of its own in this folder.
#pragma once

namespace zezavedi {
class Engine;
}

namespace zezavedi::app {

void AddLoadHooks(Engine& engine);
void RegisterScenes();
void RegisterTemplates();

}  // namespace zezavedi::app
