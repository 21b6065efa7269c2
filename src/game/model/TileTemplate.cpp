/*
 * Builds the object tree of one tile: body, shadow, glow, flash, and four faces with their pips
 * and hints. The Tile component is made before its faces, because each face refers to it, and
 * receives the finished parts last, through Assemble. Hints hang from the tile itself and not from
 * a face, so their positions count from the tile's centre.
 */
#include "game/model/TileTemplate.h"

#include <fmt/format.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "game/model/Dot.h"

namespace zezavedi::game {
namespace {

/// Sorting orders. A body and its pips share one, so that a tile in flight covers both of another.
enum Order { ShadowOrder = 1, HaloOrder, BodyOrder, HintOrder };

constexpr Vec2 BodySize{2 * Tile::HalfWidth, 2 * Tile::HalfLength};
constexpr Vec2 ShadowSize{2, 1.34F};
constexpr Vec2 FlashSize{1.3F, 1.96F};
constexpr Vec2 HaloSize{1.2F, 1.88F};

/// A hint is laid out in hundredths of a world unit.
constexpr float HintScale = 0.01F;
// Scaled, this is 0.64 world units across, a little less than a tile's width.
constexpr Vec2 HintSize{64};
constexpr Shape HintBadge{.Radius = Shape::Round,
                          .Fill = Color::Hex(0x0A1A1E, 0.96F),
                          .OutlineWidth = 3.5F,
                          .Outline = Color::White(),
                          .DropShadow = {Color::Hex(0x000000, 0.45F), {2, -3}, 6}};

constexpr std::array<const char*, FacesPerTile> FaceNames{"FaceA", "FaceB", "FaceC", "FaceD"};
// Each end sits in the middle of its half, and both sides sit at the tile's centre.
constexpr std::array<Vec2, FacesPerTile> FaceCentres{{{0, Tile::HalfWidth}, {0, -Tile::HalfWidth}, {}, {}}};

std::vector<Vec2> PipPlaces(int value) {
    constexpr Vec2 Rising{0.175F, 0.18F};
    constexpr Vec2 Falling{0.175F, -0.18F};
    constexpr Vec2 Level{0.175F, 0};
    std::vector<Vec2> places;
    for (const Vec2 pair : {Rising, Falling, Level}) {
        // Pairs are taken while they fit: 5 takes Rising and Falling and then the centre, 6 takes
        // all three pairs, and 1 has the centre alone. The two of a pair mirror each other through
        // the centre, so the pattern survives a half turn.
        if (std::ssize(places) + 2 <= value) {
            places.insert(places.end(), {pair, -pair});
        }
    }
    if (value % 2 == 1) {
        places.emplace_back(0, 0);
    }
    return places;
}

void SetDots(SceneObject& face, int value, std::vector<Ref<Dot>>& dots) {
    for (const Vec2 place : PipPlaces(value)) {
        SceneObject& pip = face.AddChild("Dot");
        pip.SetAnchoredPosition(place);
        dots.emplace_back(pip.Add<Dot>(BodyOrder));
    }
}

SceneObject& CreateHint(SceneObject& tile) {
    SceneObject& hint = tile.AddChild("Hint");
    // It stays inactive until there is a score to show, which is why Face searches inactive
    // objects for the label.
    hint.SetActive(false);
    hint.SetLocalScale(HintScale);
    hint.SetSize(HintSize);
    Image& badge = hint.Add<Image>(HintBadge);
    badge.SetTouchable(false);
    badge.SetSortingOrder(HintOrder);

    SceneObject& number = hint.AddChild("t_score_value");
    number.Stretch();
    Label& label = number.Add<Label>();
    label.SetFontSize(38);
    label.SetBold(true);
    label.SetAlignment(Anchor::Center);
    label.SetSortingOrder(HintOrder);
    return hint;
}

}  // namespace

Tile& CreateTile(int id, const Sprite& body, SceneObject& parent) {
    // An id outside the set makes at() throw here, before any object has been added.
    const Pips pips = TileSet.at(id);
    SceneObject& object = parent.AddChild(fmt::format("Piece{}|{} id: {}", pips.A, pips.B, id));

    Tile::Parts parts{.spriteRenderer = object.Add<SpriteRenderer>(body, BodySize, BodyOrder),
                      .shadow = object.AddChild("Shadow")};
    parts.shadow->Add<SpriteRenderer>(Sprite("tiles/shadow"), ShadowSize, ShadowOrder);
    parts.Halo = object.AddChild("Halo").Add<SpriteRenderer>(Sprite("tiles/flash"), HaloSize, HaloOrder);
    parts.Sheen = object.AddChild("Sheen").Add<SpriteRenderer>(Sprite("tiles/sheen"), BodySize, BodyOrder);
    Graphic& flash =
        object.AddChild("Flash").Add<SpriteRenderer>(Sprite("tiles/flash"), FlashSize, HaloOrder);
    Tile& tile = object.Add<TileVessra>(id, flash);

    // The sides start at 0 and so get no pips; setup_to_spinner later changes their value but adds
    // none.
    const std::array<int, FacesPerTile> values{pips.A, pips.B, 0, 0};
    for (int slot = 0; slot < FacesPerTile; ++slot) {
        SceneObject& face = object.AddChild(FaceNames[slot]);
        face.SetAnchoredPosition(FaceCentres[slot]);
        // Tile 7, for example, gives its faces the ids 28 to 31.
        parts.faces[slot] = face.Add<Face>(tile, FaceIdOf(id, slot), values[slot], CreateHint(object));
        SetDots(face, values[slot], parts.mydots);
    }
    tile.Assemble(std::move(parts));
    return tile;
}

}  // namespace zezavedi::game
