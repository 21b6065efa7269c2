// Large drawings, kept rasterised in the cache folder, so that a later launch shows its backdrop at once.
// Each size of a drawing that a launch draws at rest is kept, whether or not later launches draw it, for as
// long as the folder holds no more than `MostPictures` and `MostBytes` in all: a picture that would pass a
// bound takes the place of those that have gone unused the longest. A size that may last only a frame is held
// until its drawer knows that it lasts, and written only then. A file is used only when it is whole and was
// made from the same drawing at the same size. Safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/rendering/Bitmap.h"

namespace zezavedi::PictureCache {

/// Kept in all, at most, headers included; and by one launch, which is never left with less. The pictures
/// that a launch draws first, such as its backdrops, fit well within.
inline constexpr std::size_t MostPictures = 24;
inline constexpr std::size_t MostBytes = std::size_t{32} << 20U;

/// Tells the text of one drawing from that of another.
std::uint64_t FingerprintOf(std::string_view drawing);

/// Nothing unless the cache holds the picture of that path, rasterised from that drawing at that size.
std::optional<Bitmap> Find(const std::string& path, std::uint64_t drawing, glm::ivec2 size);
/// Writes it from the thread pool, in place of whatever the cache held for that path at that size. Without
/// a cache folder, once this launch has found or kept it, or past the bounds of what one launch keeps,
/// nothing is written: the first pictures of a launch are the ones kept.
void Keep(const std::string& path, std::uint64_t drawing, const Bitmap& bitmap);
/// As `Keep`, but nothing is written until `KeepHeld`: a drawing at rest in one frame may be at the top of a
/// swing, at a size that only this launch's timing gives it. Held, it counts towards the bounds as kept.
void Hold(const std::string& path, std::uint64_t drawing, const Bitmap& bitmap);
bool IsHeld(const std::string& path, glm::ivec2 size);
/// Writes what is held for that path at that size, if anything, as `Keep` does.
void KeepHeld(const std::string& path, glm::ivec2 size);
/// For the drawer, after each frame: the held pictures that the frame drew at rest. A close writes those of
/// the last frame, since the screen rests on them and the next launch is likely to show them first.
void HeldOnScreen(const std::vector<std::pair<std::string, glm::ivec2>>& pictures);

/// For the engine, when a launch starts: removes what writes of earlier launches that were killed left, which
/// would stay through any number of killed launches until a close.
void Open();
/// For the engine, when a launch closes: writes what the last frame held, lets go of the rest, and removes
/// what no launch would read, such as the temporaries of writes that were killed and files named as no
/// version of the cache names them now.
void Close();

/// For tests, until the engine ends: runs on the thread of `Find` once it has measured a file and before it
/// reads it, which is where another program could cut the file short.
void BeforeReading(std::function<void(const std::filesystem::path&)> hook);
/// For tests, until the engine ends: runs on the thread of `Find` whenever it looks in a file and finds
/// nothing usable there, as when the file is missing or holds another size.
void AfterMissing(std::function<void(const std::filesystem::path&)> hook);

}  // namespace zezavedi::PictureCache
