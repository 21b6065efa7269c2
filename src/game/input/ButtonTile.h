// A tile in a hand. The human plays one by dragging it onto the table, or by tapping it and then the table.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"

namespace zezavedi {
class Image;
class ScrollView;
}  // namespace zezavedi

namespace zezavedi::game {

class ClickerInput;
class Tile;
class TileChecker;
class TurnController;

/// Points are screen pixels.
class ButtonTile final : public Selectable, public IClickHandler, public IDragHandler {
public:
    struct Surroundings {
        Ref<ClickerInput> Input;
        Ref<TurnController> Turns;
        Ref<TileChecker> Checker;
        /// Holds the human's row.
        Ref<ScrollView> Scroller;
        /// Where a lifted tile hangs, while the placeholder keeps its place in the row.
        Ref<SceneObject> CanvasUI;
        Ref<SceneObject> button_tile_image;
    };

    /// Makes one that shows its tile's face and takes no touches yet.
    static ButtonTile& Create(Tile& piece, SceneObject& parent, const Surroundings& surroundings);
    ButtonTile(Tile& piece, Image& faceImage, SceneObject& sheen, Surroundings surroundings);

    Tile& Piece() const { return *_piece; }
    void SetPiece(Tile& piece);

    Image& FaceImage() const { return *_faceImage; }
    /// Tints the face of the selected tile, or makes it white again.
    void ShowSelected(bool selected);
    void ShowBack();
    /// Shows the face at full size and in full colour, wherever the tile was, for the end of a round.
    void Reveal();

    /// Where the tile was let go, which decides the end that it joins, and where its flight starts.
    Vec2 DragPoint() const { return _dragPoint; }
    Vec2 StaticPosition() const { return _staticPosition; }

    bool IsPlayableTile() const;
    /// Decides whether the button takes touches.
    void CheckPlayable(bool forceDisable = false);
    /// Plays the tile if it is legal and the point is above the hand, or wherever it is with `playAnyway`.
    /// False when the tile stays in the hand.
    bool TryToPlay(Vec2 point, bool playAnyway);
    /// Ends at once the way back into the row of a tile that was let go.
    void FinishReturn();
    /// Drops the selection, with every glow and hint.
    void LetGoOfTile();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnPointerClick(const PointerEvent& event) override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void SelectPiece(Vec2 pointer);
    void Lift(Vec2 pointer);
    /// Show the ends that the tile fits: all alike, or with the one nearest to the drag standing out.
    void select_options();
    void select_options_near();
    void SetOldPos();
    void SetParentToCanvas();
    void ResetOldPos();
    void SetSiblings();
    void ReleasePlaceholder();
    void CheckDisabledColor(bool matchingEnabled);
    /// Grey says that a tile does not fit, which means nothing for one that is not there to be played.
    void NeverGrey();

    Ref<Tile> _piece;
    Ref<Image> _faceImage;
    Ref<SceneObject> _sheen;
    Surroundings _around;

    Vec2 _startPos{};
    Vec2 _dragPoint{};
    Vec2 _staticPosition{};
    bool _scrolled = false;
    bool _isMoved = false;
    bool _holdsPlaceholder = false;
    bool _greysOut = true;
    Vec3 _inHandPos{};
    Tween _return;
};

}  // namespace zezavedi::game
