// What the notches and the footer banner take of the screen, with rectangles to check it by eye.
#include <fmt/format.h>

#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/util/time/DateTime.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Screen.h"
#include "native/device/Native.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "native/safearea/SafeAreaObjectVisualizer.h"

namespace zezavedi {
namespace {

constexpr int RectSortingOrder = 999;
constexpr float RectHeightPixels = 25;
constexpr Color RectColor{1, 0, 1, 1};

/// The top or the bottom of the screen, and what a rectangle there is to keep clear of.
struct Edge {
    Vec2 Middle;
    float Inwards;
    float (*NotchHeight)();
    bool IncludeNotch = false;
    bool IncludeFooter = false;
};

class SafeAreaPage final : public DebugMenuPage {
public:
    SafeAreaPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IMediator& mediator)
        : DebugMenuPage(debugSystem, refs) {
        mediator.ReadHistoryAndListen<FooterHeightChanged>(*this, [this](const FooterHeightChanged& change) {
            _heightHistory +=
                fmt::format("Height {} at {}\n", change.NewHeight, DateTime::Now().ToString("HH:mm:ss"));
        });
    }

    std::string PageTitle() const override { return "Safe Area"; }

private:
    void BuildPage() override {
        AddButton("Toggle Safe Area", [this] { ToggleVisualizer(); });
        AddLongText("Notch Utility", DeviceNotchUtility::DebugString);
        AddLongText("BannerHeightProvider", [this] { return _heightHistory; });

        AddToggle("Include Top Notch", _top.IncludeNotch);
        AddToggle("Include Top Footer", _top.IncludeFooter);
        AddButton("Add Rect on top", [this] { AddRect(_top); });
        AddToggle("Include Bottom Notch", _bottom.IncludeNotch);
        AddToggle("Include Bottom Footer", _bottom.IncludeFooter);
        AddButton("Add Rect on bottom", [this] { AddRect(_bottom); });
        AddButton("Remove all Rects", [this] {
            if (_canvas) {
                _canvas->Destroy();
            }
        });
    }

    void ToggleVisualizer() {
        if (_objectVisualizer) {
            _objectVisualizer->Destroy();
            return;
        }
        _objectVisualizer = SceneObject::Create("SafeAreaObjectVisualizer");
        _objectVisualizer->KeepAcrossScenes();
        _objectVisualizer->Add<SafeAreaObjectVisualizer>();
    }

    void AddRect(const Edge& edge) {
        if (!_canvas) {
            _canvas = Canvas::Create("Canvas", {.SortingOrder = RectSortingOrder}).Object();
            _canvas->KeepAcrossScenes();
        }
        const float footer = edge.IncludeFooter ? std::trunc(Native::AdDefaultHeightInPx()) : 0;
        const float notch = edge.IncludeNotch ? edge.NotchHeight() : 0;
        SceneObject& rect = _canvas->AddChild("Test Rect");
        rect.Place(edge.Middle, {0, edge.Inwards * (footer + notch)},
                   {Screen::Size().x / 2, RectHeightPixels});
        rect.Add<Image>(RectColor).SetTouchable(false);
    }

    std::string _heightHistory;
    Edge _top{Anchor::Top, -1, DeviceNotchUtility::TopNotchHeight};
    Edge _bottom{Anchor::Bottom, 1, DeviceNotchUtility::BottomNotchHeight};
    Ref<SceneObject> _canvas;
    Ref<SceneObject> _objectVisualizer;
};
ZZ_NAMED(SafeAreaPage);

}  // namespace

DebugPageRegistration DeclareSafeAreaPage() {
    return DebugPage<SafeAreaPage, IMediator>();
}

}  // namespace zezavedi
