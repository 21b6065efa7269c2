// Large drawings, kept rasterised in the cache folder, so that a later launch shows its backdrop at once.
// A file is used only when it is whole and was made from the same drawing at the same size. Safe from any
// thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi::PictureCache {

/// Tells the text of one drawing from that of another.
std::uint64_t FingerprintOf(std::string_view drawing);

/// Nothing unless the cache holds the picture of that path, rasterised from that drawing at that size.
std::optional<Bitmap> Find(const std::string& path, std::uint64_t drawing, glm::ivec2 size);
/// Writes it from the thread pool, in place of whatever the cache held for that path. Without a cache
/// folder, nothing is kept.
void Keep(const std::string& path, std::uint64_t drawing, const Bitmap& bitmap);

/// For tests, until the engine ends: runs on the thread of `Find` once it has measured a file and before it
/// reads it, which is where another program could cut the file short.
void BeforeReading(std::function<void(const std::filesystem::path&)> hook);

}  // namespace zezavedi::PictureCache
