#include "core/runtime/PlayerPrefsSaver.h"

#include <utility>

#include "core/runtime/PlayerLoopCallbacks.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::PlayerPrefsSaver {
namespace {

struct Saver : Owner {
    Saver() {
        PlayerLoopCallbacks::Instance().AddLateTick(*this, [this] {
            if (std::exchange(Dirty, false)) {
                Preferences::Save();
            }
        });
    }

    bool Dirty = false;
};

}  // namespace

void Save() {
    PerLaunch<Saver>().Dirty = true;
}

}  // namespace zezavedi::PlayerPrefsSaver
