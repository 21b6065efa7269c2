// Whatever the preference file holds, it is either set aside or read as values that survive being written.
#include "engine/platform/Preferences.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "support/Paths.h"

namespace {

zezavedi::Preferences::Values Read(std::string_view text) {
    const zezavedi::test::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.json";
    std::ofstream(file) << text;
    zezavedi::Log::SetEcho(false);
    const zezavedi::Engine engine({.PreferencesFile = file});
    return zezavedi::Preferences::Snapshot();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto values = Read({reinterpret_cast<const char*>(data), size});
    if (Read(zezavedi::Preferences::ToJson(values)) != values) {
        std::abort();
    }
    return 0;
}
