#include "debug/console/DebugLogManagerCustom.h"

#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "core/util/time/DateTime.h"
#include "debug/console/DebugLogList.h"
#include "debug/console/DebugLogPopupCustom.h"
#include "debug/look/DebugLook.h"
#include "engine/async/MainThread.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Diagnostics.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "native/device/Native.h"
#include "style/Style.h"

namespace zezavedi {

DebugLogManagerCustom& DebugLogManagerCustom::Create(IMediator& mediator, std::string mailbox,
                                                     std::string mailSubject) {
    SceneObject& canvas = DebugLook::CreateCanvas("DebugConsole", DebugLook::Layer::Console).Object();
    return canvas.Add<DebugLogManagerCustom>(canvas, mediator, std::move(mailbox), std::move(mailSubject));
}

DebugLogManagerCustom::DebugLogManagerCustom(SceneObject& canvas, IMediator& mediator, std::string mailbox,
                                             std::string mailSubject)
    : _mediator(mediator),
      _mailbox(std::move(mailbox)),
      _mailSubject(std::move(mailSubject)),
      _window(DebugLook::AddFullScreenPanel(canvas, "LogWindow")),
      _popup(DebugLogPopupCustom::Create(canvas, WhileAlive(*this, [this] { ShowLogWindow(); }))) {
    BuildWindow();
}

void DebugLogManagerCustom::BuildWindow() {
    SceneObject& header = DebugLook::AddHeader(*_window);
    DebugLook::AddIconButton(header, "ClearButton", style::Icons::Trash).Clicked.Add(*this, [this] {
        ClearLogs();
    });
    DebugLook::TakeSpareWidth(DebugLook::AddLabel(header, "Title", "Log", DebugLook::TitleFont).Object());
    DebugLook::AddIconButton(header, "HideButton", style::Icons::Close).Clicked.Add(*this, [this] {
        HideLogWindow();
    });

    ScrollView& scroll = DebugLook::AddScrollView(*_window, "LogList");
    _list = scroll.Object().Add<DebugLogList>(scroll, *this);
    DebugLook::KeepInSafeArea(*_window, _mediator);
}

void DebugLogManagerCustom::OnCreate() {
    // Posted from the main thread too: a line may be logged in the middle of a layout or a drawing.
    const auto receive = WhileAlive(*this, [this](const LogEntry& entry) { ReceivedLog(entry); });
    Log::AddListener(*this, [receive](LogLevel level, std::string_view text) {
        const LogEntry entry{.Level = level,
                             .Text = std::string(text),
                             .StackTrace = level == LogLevel::Info ? "" : Diagnostics::StackTrace(),
                             .Time = TimeOnly::FromDateTime(DateTime::Now())};
        MainThread::Post([receive, entry] { receive(entry); });
    });
    HideLogWindow();
}

DebugLogPopupCustom& DebugLogManagerCustom::Popup() const {
    return *_popup;
}

void DebugLogManagerCustom::ReceivedLog(LogEntry entry) {
    if (entry.IsError() && !CheckIfSuppressed(entry.Key())) {
        _mediator.SendFromMainThread(DebugConsoleToggleEvent{.Toggle = true});
    }
    if (!_window->IsActiveSelf()) {
        _popup->Count(entry);
    }
    _list->Append(std::move(entry));
}

void DebugLogManagerCustom::ClearLogs() {
    _list->Clear();
    _popup->Reset();
}

void DebugLogManagerCustom::EmailTo(const LogEntry& entry) const {
    if (!entry.Text.empty() || !entry.StackTrace.empty()) {
        Native::OpenNativeEmailComposer(_mailbox, _mailSubject, entry.Key());
    }
}

void DebugLogManagerCustom::ShowLogWindow() {
    _popup->Hide();
    _popup->Reset();
    _window->SetActive(true);
}

void DebugLogManagerCustom::HideLogWindow() {
    _window->SetActive(false);
    _popup->Show();
}

}  // namespace zezavedi
