// The phone's record of the calls it receives: one line of JSON for each. Safe from any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/Descriptor.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::device {

/// Compact JSON. A float or double always shows a point; an object is written as "<its class>".
std::string ToJson(const sdk::JavaValue& value);

/// Whether a name, such as "Alert" or "com.example.Alert", means the receiver "com.example.Alert".
bool NamesReceiver(std::string_view name, std::string_view receiver);

class Journal {
public:
    /// A file that would grow beyond this loses its older half.
    static constexpr std::size_t LargestFileBytes = 1 << 20;
    /// What a stand-in writes in place of a secret.
    static constexpr std::string_view Masked = "***";

    using Observer =
        std::function<void(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments)>;

    Journal(std::filesystem::path file, Observer observer);

    /// A journal that cannot be written is reported once, and the game goes on without it.
    void Write(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments);

private:
    void Append(std::string_view line);
    void Open();
    void DropOlderHalf();

    const std::filesystem::path _file;
    const Observer _observer;
    std::mutex _mutex;
    Descriptor _out;
    std::size_t _bytes = 0;
    bool _broken = false;
};

}  // namespace zezavedi::device
