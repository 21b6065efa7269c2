/*
 * Brings new tiles to their places on one arm. While there is no spinner, `Push` places just the
 * new tile, and `checkBounduaries` decides whether it goes straight on or turns a corner. Once
 * there is one, `Push` schedules a layout of the whole arm, which reads the chain of linked faces
 * outward from the spinner and sends each tile to its computed place. Corner tiles are marked as
 * tapped and the turns made are kept in `_crossed`, and later counts and bends rely on both.
 * Delayed steps belong to `_round`, so renewing it cancels them.
 */
#include "game/board/Tail.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"
#include "game/board/Bends.h"
#include "game/board/RunLayout.h"
#include "game/board/Table.h"
#include "game/board/TileMover.h"
#include "game/board/TileRotator.h"
#include "game/board/Zoom.h"
#include "game/flow/TurnController.h"
#include "game/rules/TileChecker.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {
namespace {

constexpr float TurnSeconds = 0.15F;
constexpr float RollDelaySeconds = 0.3F;
constexpr float ArrivalSeconds = 0.2F;
constexpr float CameraDelaySeconds = 0.13F;

/// Where a tile comes from that has no point on the screen to start at.
constexpr Vec2 DefaultStart{0, 5};

/// The last of an arm's turns leads nowhere new, and is neither reset nor restored.
constexpr int Corners = TurnsPerArm - 1;

/// Lists the tiles that hang together with this face's, depth first, without passing the spinner.
void cont_Tiles(const Face* face, std::vector<Tile*>& tiles) {
    Tile* tile = face ? &face->MyTile() : nullptr;
    // Links lead both ways, so without the check for listed tiles the walk would go back to where
    // it came from and never end.
    if (!tile || tile->IsSpinner() || std::ranges::count(tiles, tile) > 0) {
        return;
    }
    tiles.push_back(tile);
    for (const Ref<Face>& next : tile->faces()) {
        cont_Tiles(next->Link(), tiles);
    }
}

// The two tiles must be neighbours: whatever is not linked through `FaceA` is taken to be linked
// through `FaceB`.
int SlotTouching(const Tile& tile, const Tile& neighbour) {
    const Face* link = tile.FaceAt(FaceA).Link();
    return link && &link->MyTile() == &neighbour ? FaceA : FaceB;
}

}  // namespace

void Tail::SetupManager(TileMover& tileMover, Table& table, Zoom& zoom, TileChecker& tileChecker,
                        TurnController& turnController) {
    _tileMover = tileMover;
    _table = table;
    _zoom = zoom;
    _tileChecker = tileChecker;
    _turnController = turnController;
}

void Tail::PushFirst(Tile& tile, Vec2 startPoint) {
    tile.Follow_Mouse(_zoom->cam().ScreenToWorld(startPoint));
    _tileMover->MoveFirstTile(tile);
    _table->AddPiece(tile);
}

void Tail::Push(Face& joining, Face& end, Vec2 startPoint) {
    Tile& tile = joining.MyTile();
    if (tile.IsDouble() && !tile.IsSpinner()) {
        end.MyTile().SwitchSlotToSupportNormal(joining);
    }
    // A zero start point means that there is none. `DefaultStart` is used as it is, while a real
    // point is converted from the screen to the world.
    tile.Follow_Mouse(startPoint == Vec2() ? DefaultStart : _zoom->cam().ScreenToWorld(startPoint));
    // The tile has to be on the table before the bend is checked, since that check counts it.
    _table->AddPiece(tile);

    if (!_tileChecker->Spinner()) {
        checkBounduaries(joining, end);
        return;
    }
    // The spinner itself travels with the mover, which reports its arrival.
    if (tile.IsSpinner()) {
        GoPosition(joining, end);
        _tileChecker->AlignSpinnerOffsets();
    }
    StartRunLayout(0, !tile.IsSpinner());
}

void Tail::RollTail(Tail& other) {
    Reset();
    other.StartRunLayout(RollDelaySeconds, false);
}

void Tail::checkBounduaries(Face& joining, Face& end) {
    // The first turn not yet made. With all four flags set this is 4, and the arm just goes
    // straight on.
    const int corner = static_cast<int>(std::ranges::find(_crossed, false) - _crossed.begin());
    if (corner < TurnsPerArm) {
        _crossed[corner] = IsAtCorner({.Arm = _index,
                                       .Corner = corner,
                                       .TilesOnTable = _table->Count(),
                                       .Stretch = subTailLenth(corner),
                                       .EndCentre = end.MyTile().final_position(),
                                       .EndExtents = end.MyTile().Extents(),
                                       .AttachmentPoint = end.AttachmentPoint(),
                                       .NewExtents = joining.MyTile().Extents(),
                                       .Bounds = _zoom->Bounds(),
                                       .StartRow = _zoom->Object().Position().y});
    }
    // The fourth turn may be flagged above, but its tile is still laid straight on.
    if (corner < Corners && _crossed[corner]) {
        TurnCorner(corner, joining, end);
    } else {
        GoPosition(joining, end);
    }
}

void Tail::GoPosition(Face& joining, Face& end) {
    TileRotator::RotateAcoordingTo(joining, end);
    _tileMover->MoveTile(joining.MyTile(), end);
}

void Tail::TurnCorner(int corner, Face& joining, Face& end) {
    // For the left arm's first corner, `before` is left and the new run goes down, so the joining
    // face has to point up, back to the line.
    const Heading before = Turned(Shape().Start, corner);
    Tile& tile = joining.MyTile();
    tile.SetTapped(true);
    end.SetLongCurve(before);
    tile.SetOrientation(Pointing(joining.Slot(), Opposite(Turned(before))), TurnSeconds);
    _tileMover->MoveTile(tile, end);
}

// Both delays count from this call. With no delay the tiles set off before the arrival sound at
// 0.2 seconds; after `RollTail` the sound comes first and the layout follows at 0.3. The flags are
// cleared here and set again by the layout.
void Tail::StartRunLayout(float delaySeconds, bool reportArrival) {
    _crossed = {};
    Tweens::After(_round, delaySeconds, [this] { SetTilePositions(); });
    Tweens::After(_round, ArrivalSeconds, [this, reportArrival] { move_tile(reportArrival); });
}

void Tail::move_tile(bool reportArrival) {
    SoundManager::Instance()->PlayEnterTile();
    if (reportArrival) {
        _turnController->TryScore();
    }
}

// There must be a spinner by the time this runs.
void Tail::SetTilePositions() {
    const Tile& spinner = *_tileChecker->Spinner();
    const std::vector<Tile*> tiles = GetAllTail();

    std::vector<ArmTile> chain;
    const Tile* previous = &spinner;
    for (const Tile* tile : tiles) {
        // `std::exchange` hands over the tile before this one and moves `previous` on, so the
        // first tile is matched with the spinner. This needs the outward order of `GetAllTail`.
        chain.push_back({tile->IsDouble(), SlotTouching(*tile, *std::exchange(previous, tile))});
    }

    const std::vector<TilePlacement> places = LayOutArm(Shape(), spinner.final_position(), chain);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const TilePlacement& place = places[index];
        if (place.IsCorner) {
            // Run 1 starts after the first turn, hence the shift by one. Runs end at 3, so the
            // fourth flag stays clear.
            _crossed[place.Run - 1] = true;
        }
        // Tiles that are no longer corners lose their mark here, as a longer arm may bend
        // elsewhere.
        tiles[index]->SetTapped(place.IsCorner);
        tiles[index]->GoTo(place.Centre);
        tiles[index]->SetOrientation(place.Orientation, TurnSeconds);
    }

    if (Shape().IsHorizontal()) {
        Tweens::After(_round, CameraDelaySeconds, [this] { _zoom->MoveBoard(); });
    }
}

std::vector<Tile*> Tail::GetAllTail() const {
    std::vector<Tile*> tiles;
    if (const Tile* spinner = _tileChecker->Spinner()) {
        cont_Tiles(spinner->FaceAt(_index).Link(), tiles);
    }
    return tiles;
}

int Tail::TotalLength() const {
    return _tileChecker->Spinner() ? static_cast<int>(GetAllTail().size()) : _table->Count();
}

int Tail::TotalSubTails() const {
    return static_cast<int>(std::ranges::count_if(GetAllTail(), &Tile::isTapped));
}

int Tail::subTailLenth(int corner) const {
    if (!_tileChecker->Spinner()) {
        std::vector<Tile*> line;
        cont_Tiles(_final ? _final->getOpositeFace().Link() : nullptr, line);
        // Counts the tiles listed before the first corner tile. With no corner that is the whole
        // list, and with no open end it is 0.
        return static_cast<int>(std::ranges::find_if(line, &Tile::isTapped) - line.begin());
    }
    int cornersPassed = 0;
    int length = 0;
    for (const Tile* tile : GetAllTail()) {
        // Counting the corner first makes a corner tile part of the run that it starts. If the
        // fourth and seventh of eight tiles are corners, runs 0, 1 and 2 have 3, 3 and 2 tiles.
        cornersPassed += tile->isTapped() ? 1 : 0;
        length += cornersPassed == corner ? 1 : 0;
    }
    return length;
}

void Tail::Reset() {
    std::fill_n(_crossed.begin(), Corners, false);
}

void Tail::SetCrossedBounduaries(const std::vector<bool>& saved) {
    // `saved` holds four flags per arm, in the order of the arms. Arm 2 reads entries 8 to 10 and
    // passes over 11, so the list must reach at least that far.
    std::copy_n(saved.begin() + _index * TurnsPerArm, Corners, _crossed.begin());
}

}  // namespace zezavedi::game
