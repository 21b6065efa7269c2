// Whatever the queue file holds, the events read from it make well-formed requests and survive being stored.
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "analytics/vantor/client/PackageRequest.h"
#include "analytics/vantor/client/QueueFile.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zezavedi::analytics::corvanta;
    zezavedi::Log::SetEcho(false);

    EventQueue events = ReadEvents({reinterpret_cast<const char*>(data), size}, {});
    // The first reading may already drop part of the input, so it is the written form that has to
    // come back the same.
    const std::string written = WriteEvents(events);
    if (WriteEvents(ReadEvents(written, {})) != written) {
        std::abort();
    }
    // TakePackage draws from this same queue. Each call has to take at least one event, both for
    // the loop to end and for package.front() to exist.
    while (!events.empty()) {
        const Package package = TakePackage(events, 3);
        if (!nlohmann::json::accept(BuildBody(package, package.front().GlobalParametersJson, 0)) ||
            package.front().Keys.ApiKey.Reveal().find_first_of("\r\n") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
