#include "debug/console/DebugLogItemCustom.h"

#include "core/util/text/ColorUtilities.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/text/Unicode.h"
#include "debug/console/DebugLogManagerCustom.h"
#include "debug/look/DebugLook.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"

namespace zezavedi {
namespace {

constexpr Insets Padding{.Left = 20, .Right = 20, .Top = 17, .Bottom = 17};
constexpr float TimeWidth = 120;
/// Not rich: a line of the log may hold anything.
constexpr TextStyle LogFont{.FontSize = 27, .Alignment = Anchor::TopLeft};
constexpr TextStyle TraceFont{.FontSize = 23, .Alignment = Anchor::TopLeft};
/// More than a row has room for.
constexpr std::size_t SummaryLength = 160;

std::string Summary(std::string_view text) {
    return TruncateUtf16(text.substr(0, text.find('\n')), SummaryLength);
}

}  // namespace

Color ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return DebugLook::Text;
        case LogLevel::Warning: return ColorUtilities::Yellow;
        default: return ColorUtilities::Red;
    }
}

DebugLogItemCustom::DebugLogItemCustom(SceneObject& object, DebugLogManagerCustom& manager)
    : _manager(manager) {
    object.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    object.SetPivot(Anchor::Top);
    object.SetSizeDelta({-2 * DebugLook::Margin, CollapsedHeight});
    DebugLook::MakeButton(object, DebugLook::Header).Clicked.Add(*this, [this] { Clicked.Raise(); });
    DebugLook::MakeColumn(object, Padding);
    object.Add<ContentFitter>();

    SceneObject& line = object.AddChild("Line");
    line.Add<RowLayout>(LineSettings{.ControlWidth = true, .ControlHeight = true});
    line.Add<ClipMask>();
    _timeText = DebugLook::AddLabel(line, "Time", {}, LogFont, DebugLook::Muted);
    _timeText->Object().Add<LayoutElement>().SetFixed(AxisX, TimeWidth);
    _logText = DebugLook::AddLabel(line, "Text", {}, LogFont);
    DebugLook::TakeSpareWidth(_logText->Object());

    _details = object.AddChild("Details");
    DebugLook::MakeColumn(*_details);
    BuildActions(_details->AddChild("Actions"));
    _stackTraceText = DebugLook::AddLabel(*_details, "StackTrace", {}, TraceFont, DebugLook::Muted);
}

void DebugLogItemCustom::BuildActions(SceneObject& row) {
    DebugLook::MakeRow(row);
    const auto addAction = [this, &row](const std::string& name, Action action) -> Label& {
        Button& button = DebugLook::AddTextButton(row, name, name);
        button.Clicked.Add(*this, std::move(action));
        DebugLook::TakeSpareWidth(button.Object());
        return *button.Object().GetInChildren<Label>(Search::IncludeInactive);
    };
    addAction("Copy", [this] { CopyToClipboard(_entry.Key()); });
    addAction("Email", [this] { _manager.EmailTo(_entry); });
    _suppressPopupText = addAction("Suppress", [this] { ToggleSuppression(); });
}

void DebugLogItemCustom::SetContent(const LogEntry& entry, bool isExpanded) {
    _entry = entry;
    _timeText->SetText(entry.Time.ToString());
    _logText->SetText(isExpanded ? entry.Text : Summary(entry.Text));
    _logText->SetWrap(isExpanded);
    _logText->SetColor(ColorOf(entry.Level));
    _details->SetActive(isExpanded);
    if (isExpanded) {
        _stackTraceText->SetText(std::string(Trim(entry.StackTrace)));
        _stackTraceText->Object().SetActive(!entry.StackTrace.empty());
        ShowSuppression();
    }
    Layout::Rebuild(Object());
}

void DebugLogItemCustom::ToggleSuppression() {
    if (_manager.CheckIfSuppressed(_entry.Key())) {
        _manager.RemoveFromSuppressedLogs(_entry.Key());
    } else {
        _manager.AddToSuppressedLogs(_entry.Key());
    }
    ShowSuppression();
}

void DebugLogItemCustom::ShowSuppression() {
    _suppressPopupText->SetText(_manager.CheckIfSuppressed(_entry.Key()) ? "Disclose Popup"
                                                                         : "Suppress Popup");
}

}  // namespace zezavedi
