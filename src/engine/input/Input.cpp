#include "engine/input/Input.h"

#include <deque>
#include <utility>

#include "engine/base/PerLaunch.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphic.h"
#include "engine/input/Dispatch.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Scenes.h"

namespace zezavedi {
namespace {

int SortingOrderOf(const SceneObject& overlay) {
    const auto* canvas = overlay.GetInParents<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

enum class Kind { Down, Move, Up, Leave, Wheel, Back, Text, Key };

struct RawEvent {
    Kind What;
    Vec2 Vector{};
    std::string Text{};
    EditKey Key{};
};

struct Modal {
    Ref<SceneObject> Overlay;
    Action OnBack;
};

struct FrameFlags {
    bool Pressed = false;
    bool Released = false;
    bool Back = false;
};

/// The topmost object that takes a touch at this point; with an overlay, of its objects alone.
SceneObject* HitTest(Vec2 point, const SceneObject* overlay) {
    const std::vector<PlacedGraphic> graphics = GraphicsTouchedAt(point);
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        SceneObject& object = placed->Source->Object();
        if (!overlay || object.IsWithin(*overlay)) {
            return &object;
        }
    }
    return nullptr;
}

/// Changes whenever an object appears, disappears or is resized.
std::uint64_t SceneRevision() {
    std::uint64_t revision = Scenes::Roots().size();
    for (const SceneObject* root : Scenes::Roots()) {
        revision += root->LayoutRevision();
    }
    return revision;
}

class InputState {
public:
    std::deque<RawEvent> Queue;
    std::vector<Modal> Modals;
    Ref<SceneObject> Selection;
    PointerRouter Router;
    /// What the game may know of this frame: nothing that went to an overlay, even one that is gone by now.
    FrameFlags Reported;
    bool PressIsTheGames = false;

    void Process() {
        Reported = {};
        _handled = {};
        _hasTested = false;
        FollowCapture();
        while (!Queue.empty() && !MustWait(Queue.front().What)) {
            const RawEvent event = std::move(Queue.front());
            Queue.pop_front();
            // Of moves that follow one another, only where the pointer ends up matters to a frame.
            if (event.What == Kind::Move && !Queue.empty() && Queue.front().What == Kind::Move) {
                continue;
            }
            Handle(event);
            FollowCapture();
        }
        FollowScene();
    }

    void Interrupt() {
        Queue.clear();
        _hovering = false;
        Router.Interrupt();
    }

    const Modal* TopModal() const {
        const Modal* top = nullptr;
        for (const Modal& modal : Modals) {
            if (modal.Overlay && modal.Overlay->IsActiveInHierarchy() &&
                (!top || SortingOrderOf(*modal.Overlay) >= SortingOrderOf(*top->Overlay))) {
                top = &modal;
            }
        }
        return top;
    }

private:
    SceneObject* Overlay() const {
        const Modal* modal = TopModal();
        return modal ? modal->Overlay.Get() : nullptr;
    }

    /// Whoever polls once a frame must see every press, and every release at its own position.
    bool MustWait(Kind kind) const {
        switch (kind) {
            case Kind::Down: return _handled.Pressed || _handled.Released;
            case Kind::Move: return _handled.Released;
            case Kind::Back: return _handled.Back;
            default: return false;
        }
    }

    void Handle(const RawEvent& event) {
        switch (event.What) {
            case Kind::Down: return Press(event.Vector);
            case Kind::Move: MoveTo(event.Vector); return;
            case Kind::Up: return Release(event.Vector);
            case Kind::Leave: _hovering = false; return Router.Hover(nullptr);
            case Kind::Wheel: return Router.Wheel(event.Vector, HitTest(Router.Position(), Overlay()));
            case Kind::Back: return Back();
            case Kind::Text: return Dispatch(TypingTarget(), &ISelectionHandler::OnText, event.Text);
            case Kind::Key: return Dispatch(TypingTarget(), &ISelectionHandler::OnKey, event.Key);
        }
    }

    Ref<SceneObject> MoveTo(Vec2 point) {
        _hoveredRevision = SceneRevision();
        _hasTested = true;
        Ref<SceneObject> hit = HitTest(point, Overlay());
        _hovering = true;
        Router.Move(point, hit);
        return hit;
    }

    void Press(Vec2 point) {
        if (Router.IsPressed()) {
            Router.Interrupt();
        }
        const Ref<SceneObject> hit = MoveTo(point);
        _pressOverlay = Overlay();
        PressIsTheGames = !_pressOverlay;
        _handled.Pressed = true;
        Reported.Pressed = PressIsTheGames;

        SceneObject* selectable = FindHandling<ISelectionHandler>(hit.Get());
        const bool selects = selectable && selectable->Get<ISelectionHandler>()->IsSelectedByPress();
        Input::Select(selects ? selectable : nullptr);
        Router.Press(hit);
    }

    void Release(Vec2 point) {
        const Ref<SceneObject> hit = MoveTo(point);
        if (Router.IsPressed()) {
            _handled.Released = true;
            Reported.Released = PressIsTheGames;
            Router.Release(hit);
        }
    }

    void Back() {
        _handled.Back = true;
        const Ref<SceneObject> target = TypingTarget();
        auto* selected = target ? target->Get<ISelectionHandler>() : nullptr;
        if (selected && selected->OnBack()) {
            return;
        }
        if (const Modal* modal = TopModal()) {
            if (const Action onBack = modal->OnBack) {
                Guarded(onBack);
            }
            return;
        }
        Reported.Back = true;
    }

    Ref<SceneObject> TypingTarget() const {
        const SceneObject* overlay = Overlay();
        return Selection && (!overlay || Selection->IsWithin(*overlay)) ? Selection : nullptr;
    }

    /// An overlay that comes up during a press takes the pointer away from what lies beneath.
    void FollowCapture() {
        if (Router.IsPressed() && Overlay() && _pressOverlay != Overlay()) {
            Router.Interrupt();
        }
    }

    /// What the pointer is over can change while it rests. A frame in which it moved has found that already,
    /// and what the handlers have changed since is found in the next: one walk of the scene a frame.
    void FollowScene() {
        if (!_hovering || _hasTested) {
            return;
        }
        const std::uint64_t revision = SceneRevision();
        if (std::exchange(_hoveredRevision, revision) != revision) {
            Router.Hover(HitTest(Router.Position(), Overlay()));
        }
    }

    FrameFlags _handled;
    Ref<SceneObject> _pressOverlay;
    std::uint64_t _hoveredRevision = 0;
    bool _hasTested = false;
    bool _hovering = false;
};

InputState& State() {
    return PerLaunch<InputState>();
}

}  // namespace

namespace InputFeed {

void PointerDown(Vec2 point) {
    State().Queue.push_back({Kind::Down, point});
}

void PointerMove(Vec2 point) {
    State().Queue.push_back({Kind::Move, point});
}

void PointerUp(Vec2 point) {
    State().Queue.push_back({Kind::Up, point});
}

void PointerLeave() {
    State().Queue.push_back({Kind::Leave});
}

void Wheel(Vec2 notches) {
    State().Queue.push_back({Kind::Wheel, notches});
}

void Back() {
    State().Queue.push_back({Kind::Back});
}

void Text(std::string text) {
    State().Queue.push_back({.What = Kind::Text, .Text = std::move(text)});
}

void Key(EditKey key) {
    State().Queue.push_back({.What = Kind::Key, .Key = key});
}

}  // namespace InputFeed

namespace Input {

Vec2 PointerPosition() {
    return State().Router.Position();
}

bool IsPointerPressed() {
    return State().Router.IsPressed() && State().PressIsTheGames && !IsCaptured();
}

bool WasPointerPressedThisFrame() {
    return State().Reported.Pressed && !IsCaptured();
}

bool WasPointerReleasedThisFrame() {
    return State().Reported.Released && !IsCaptured();
}

bool WasBackPressedThisFrame() {
    return State().Reported.Back && !IsCaptured();
}

void Capture(SceneObject& overlay, Action onBack) {
    std::vector<Modal>& modals = State().Modals;
    std::erase_if(modals,
                  [&overlay](const Modal& modal) { return !modal.Overlay || modal.Overlay == &overlay; });
    modals.push_back({overlay, std::move(onBack)});
}

bool IsCaptured() {
    return State().TopModal() != nullptr;
}

SceneObject* Selection() {
    return State().Selection.Get();
}

void Select(SceneObject* object) {
    const Ref<SceneObject> next = object;
    const Ref<SceneObject> previous = std::exchange(State().Selection, next);
    if (previous == next) {
        return;
    }
    Dispatch(previous, Search::IncludeInactive, &ISelectionHandler::OnDeselect);
    if (State().Selection == next) {
        Dispatch(next, &ISelectionHandler::OnSelect);
    }
}

void Process() {
    State().Process();
}

bool HasEventsWaiting() {
    return !State().Queue.empty();
}

void Interrupt() {
    State().Interrupt();
}

}  // namespace Input

}  // namespace zezavedi
