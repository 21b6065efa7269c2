// The preference store: one integer, float or string for each key. Safe from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zezavedi::Preferences {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// A key that is absent, or holds a value of another kind, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

Values Snapshot();
/// The values as the file holds them: one JSON object on one line.
std::string ToJson(const Values& values);

/// Has the values as they are now written on another thread. Of several waiting saves the latest wins.
void Save();
/// Saves, and waits until the file is on the disk. False if the write failed, which is logged.
bool Flush();

/// Deletes every value and the copies of files once set aside, and waits for the disk. For the rest of the
/// launch nothing more is written, so no late save can bring the player's data back. False if it failed.
bool WipeAndSeal();
bool IsSealed();

/// For the engine: reads the file, and sets it aside under another name if it cannot be understood.
void Open(const std::filesystem::path& file);

}  // namespace zezavedi::Preferences
