#include "debug/console/DebugLogPopupCustom.h"

#include "debug/console/DebugLogItemCustom.h"
#include "debug/look/DebugLook.h"
#include "debug/overlays/Draggable.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "style/Style.h"

namespace zezavedi {
namespace {

constexpr Vec2 PopupSize{340, 100};
constexpr Vec2 StartPosition{-PopupSize.x / 2 - DebugLook::Gap, 240};
constexpr Insets Padding{.Left = 20, .Right = 10};
constexpr Shape Face{.Radius = DebugLook::Floating.Radius,
                     .Fill = DebugLook::Header,
                     .OutlineWidth = 3,
                     .Outline = DebugLook::Accent,
                     .DropShadow = DebugLook::Floating.DropShadow};
constexpr TextStyle CountFont{.FontSize = 34, .Bold = true, .Wrap = false, .MinFontSize = 18};
constexpr std::array CountedLevels{LogLevel::Info, LogLevel::Warning, LogLevel::Error};

}  // namespace

DebugLogPopupCustom& DebugLogPopupCustom::Create(SceneObject& canvas, Action openLogWindow) {
    SceneObject& object = canvas.AddChild("LogPopup");
    return object.Add<DebugLogPopupCustom>(object, std::move(openLogWindow));
}

DebugLogPopupCustom::DebugLogPopupCustom(SceneObject& object, Action openLogWindow) {
    object.SetAnchors(Anchor::Right, Anchor::Right);
    object.SetAnchoredPosition(StartPosition);
    object.SetSize(PopupSize);
    object.Add<Image>(Face);
    auto& button = object.Add<Button>();
    DebugLook::LightOnHover(button);
    _myButton = object.Add<DraggableButton>(button);
    _myButton->SetOnClick([this, openLogWindow = std::move(openLogWindow)] {
        openLogWindow();
        _isActive = true;
    });

    DebugLook::MakeRow(object, Padding);
    for (std::size_t index = 0; index < _counters.size(); ++index) {
        _counters[index].Text =
            DebugLook::AddLabel(object, "Count", "0", CountFont, ColorOf(CountedLevels[index]));
        DebugLook::TakeSpareWidth(_counters[index].Text->Object());
    }
    DebugLook::AddIconButton(object, "ClosePopup", style::Icons::Close).Clicked.Add(*this, [this] {
        Hide();
    });
}

void DebugLogPopupCustom::Show() {
    if (std::exchange(_firstShow, false)) {
        Hide();
        return;
    }
    _isActive = false;
    Reveal();
}

void DebugLogPopupCustom::ShowIfHidden(bool toggle) {
    if (toggle && !_isActive) {
        Reveal();
    }
}

void DebugLogPopupCustom::Hide() {
    Object().SetActive(false);
}

void DebugLogPopupCustom::Count(const LogEntry& entry) {
    const LogLevel level = entry.IsError() ? LogLevel::Error : entry.Level;
    Counter& counter = _counters.at(static_cast<std::size_t>(level));
    counter.Text->SetText(std::to_string(++counter.Count));
}

void DebugLogPopupCustom::Reset() {
    for (Counter& counter : _counters) {
        counter.Count = 0;
        counter.Text->SetText("0");
    }
}

void DebugLogPopupCustom::Reveal() {
    Object().SetActive(true);
    _myButton->MoveTo(Object().Position());
}

}  // namespace zezavedi
