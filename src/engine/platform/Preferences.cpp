/*
 * Keeps the preferences in memory behind one mutex and hands copies of them to a background writer
 * that saves them as a JSON object. Opening loads the file and creates the writer; until then, or
 * if an unreadable file could not be moved away, values can be set and read but are not saved.
 * Setting only marks the store as changed, and saving submits a copy if there is something new or
 * the last write failed. Wiping empties the store, writes it once more and refuses later values.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Engine.h"

namespace zezavedi::Preferences {
namespace {

constexpr std::string_view SetAsideSuffix = ".unreadable-";
/// A few hundred keys and the saved matches take some KiB; a file far larger is not one that the store wrote.
constexpr std::size_t LargestFileBytes = 8 << 20;

// With `float` as its number type a float is written in its shortest form, and always with a point.
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// All of it is guarded by Mutex. Changed means that the entries differ from what was last
// submitted, not from what has reached the disk.
struct Store {
    std::mutex Mutex;
    Values Entries;
    bool Changed = false;
    bool Sealed = false;
    std::filesystem::path File;
    /// Empty while there is no file that may be written.
    std::shared_ptr<BackgroundWriter> Writer;
};

// The mutex is not recursive, so the access must not call anything that comes back here. Results
// are returned by value, so no reference into the store outlives the lock.
template <class Access>
auto WithStore(Access access) {
    Store& store = PerLaunch<Store>();
    const std::scoped_lock lock(store.Mutex);
    return access(store);
}

// A value of another type counts as missing: after SetInt with 3, GetFloat for the same key
// returns the fallback, not 3.0.
template <class T>
T Get(std::string_view key, T fallback) {
    return WithStore([&](Store& store) {
        const auto found = store.Entries.find(key);
        const T* value = found == store.Entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    });
}

void Set(std::string_view key, Value value) {
    WithStore([&](Store& store) {
        if (store.Sealed) {
            return;
        }
        const auto [entry, added] = store.Entries.try_emplace(std::string(key));
        // A new key is a change even if its value equals the empty one just inserted, as with
        // SetInt to 0. Changes that are not yet saved stay marked, whatever is set afterwards.
        store.Changed |= added || entry->second != value;
        entry->second = std::move(value);
    });
}

// JSON has no infinity and no NaN, and a file that could not be read back would cost the player everything.
float Finite(float value) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // NaN is handled apart because clamp would let it through; an infinity becomes the largest
    // float of its sign.
    return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
}

// The point in the text decides the type: 1.0 comes back as a float and 1 as an int. Unsigned
// numbers are asked about first, since the library counts them as integers too. A number beyond
// int, such as 3000000000, and a bool, null, array or object give nothing.
std::optional<Value> ValueOf(const Json& json) {
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_number_float()) {
        return json.get<float>();
    }
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    return fits ? std::optional<Value>(json.get<int>()) : std::nullopt;
}

std::optional<Values> ReadValues(const std::filesystem::path& file) {
    // A file that cannot be read becomes empty text, which does not parse. With exceptions turned
    // off, the result is then a discarded value, which is no object either.
    const Json json = Json::parse(Files::Read(file, LargestFileBytes).value_or(""), nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, member] : json.items()) {
        std::optional<Value> value = ValueOf(member);
        if (!value) {
            // One bad member rejects the whole file. If it were skipped, the next save would write
            // the file without it and the value would be lost.
            return std::nullopt;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

bool SetAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside;
    // Finds the first free number, so earlier copies are kept: with -1 and -2 present, the file
    // becomes -3. The status is that of the name itself, so a link that leads nowhere counts as
    // taken.
    for (int number = 1; aside.empty() || exists(symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}{}{}", file.string(), SetAsideSuffix, number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("{} cannot be read or set aside ({}); nothing will be saved.", file.string(),
                   error.message());
    } else {
        Log::Error("{} cannot be read; it has been set aside as {}.", file.string(),
                   aside.filename().string());
    }
    return !error;
}

bool RemoveSetAsideCopies(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string().append(SetAsideSuffix);
    try {
        // The path is made absolute first, because a bare file name has no parent folder to list.
        for (const auto& entry : std::filesystem::directory_iterator(absolute(file).parent_path())) {
            if (entry.path().filename().string().starts_with(prefix)) {
                remove_all(entry.path());
            }
        }
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Exception(error);
        return false;
    }
}

// The caller holds the lock and has checked that there is a writer. The entries are copied now, so
// the text can be made later without the lock, and values set meanwhile do not get into it.
void Submit(Store& store) {
    store.Changed = false;
    store.Writer->Submit([values = store.Entries] { return ToJson(values) + '\n'; });
}

// The shared pointer keeps the writer alive for a caller that waits on it, even if StopWriter
// takes it out of the store meanwhile.
std::shared_ptr<BackgroundWriter> CurrentWriter() {
    return WithStore([](Store& store) { return store.Writer; });
}

// The writer logs its failures and a listener may read a preference, so it is never awaited under the lock.
bool WaitForWriter() {
    const auto writer = CurrentWriter();
    // Having no writer counts as success, as nothing is waiting to be written.
    return !writer || writer->Wait();
}

void StopWriter() {
    // The pointer is moved out under the lock and released after it, so a writer that is destroyed
    // here does not hold up the store or lock it twice.
    WithStore([](Store& store) { return std::move(store.Writer); }).reset();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, Finite(value));
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return WithStore([&](Store& store) { return store.Entries.contains(key); });
}

void DeleteKey(std::string_view key) {
    WithStore([&](Store& store) { store.Changed |= store.Entries.erase(std::string(key)) > 0; });
}

void DeleteAll() {
    WithStore([](Store& store) {
        store.Changed |= !store.Entries.empty();
        store.Entries.clear();
    });
}

Values Snapshot() {
    return WithStore([](Store& store) { return store.Entries; });
}

std::string ToJson(const Values& values) {
    Json json = Json::object();
    for (const auto& entry : values) {
        // Each value is stored as the type it holds, so an int is written without a point and a
        // float with one.
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handling would throw
    // and nothing would be saved.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Save() {
    WithStore([](Store& store) {
        // Submitting clears Changed before the write has succeeded, so a failed write must be
        // asked about separately, or its values would wait for the next change.
        if (store.Writer && !store.Sealed && (store.Changed || store.Writer->HasFailed())) {
            Submit(store);
        }
    });
}

bool Flush() {
    // A write that is under way may yet fail, and then deserves another try.
    WaitForWriter();
    Save();
    return WaitForWriter();
}

bool WipeAndSeal() {
    const std::filesystem::path file = WithStore([](Store& store) {
        store.Entries.clear();
        store.Sealed = true;
        if (store.Writer) {
            // Submitted directly, since Save does nothing once the store is sealed. Clearing,
            // sealing and submitting share one lock, so no value can slip in between, and the file
            // becomes an empty object.
            Submit(store);
        }
        return store.File;
    });
    const bool written = WaitForWriter();
    // The result of the write comes last, so the copies are removed even if the write failed.
    return (file.empty() || RemoveSetAsideCopies(file)) && written;
}

bool IsSealed() {
    return WithStore([](Store& store) { return store.Sealed; });
}

void Open(const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    // Else what a killed write left would stay until the next write, which a launch that changes nothing
    // never makes.
    Files::ClearInterruptedWrite(file);
    std::error_code ignored;
    // A missing file is a fresh start with no values, while one that exists but cannot be used
    // gives nothing and is set aside. A link that leads nowhere counts as existing.
    const std::optional<Values> values = exists(symlink_status(file, ignored)) ? ReadValues(file) : Values();
    if (!values && !SetAside(file)) {
        // Leaves before a file or writer is set, so nothing later overwrites the file that could
        // not be moved.
        return;
    }
    WithStore([&](Store& store) {
        store.Entries = values.value_or(Values());
        store.File = file;
        store.Writer = std::make_shared<BackgroundWriter>(file);
    });
    Engine::AddStopHook(StopWriter);
}

}  // namespace zezavedi::Preferences
