#include "debug/console/DebugLogList.h"

#include <algorithm>
#include <cmath>

#include "debug/console/DebugLogItemCustom.h"
#include "debug/look/DebugLook.h"
#include "engine/ui/ScrollView.h"

namespace zezavedi {
namespace {

constexpr float RowPitch = DebugLogItemCustom::CollapsedHeight + 6;

}  // namespace

DebugLogList::DebugLogList(ScrollView& scroll, DebugLogManagerCustom& manager)
    : _scroll(scroll), _manager(manager) {
    scroll.Ends = Overscroll::Clamped;
    scroll.ValueChanged.Add(*this, [this](Vec2 /*position*/) { PlaceRows(); });
}

void DebugLogList::Append(LogEntry entry) {
    _entries.push_back(std::move(entry));
    _hasChanged = true;
    if (_entries.size() <= MaxEntries) {
        return;
    }
    // What the tester is reading stays where it is.
    SceneObject& content = _scroll->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() - Vec2(0, TopOf(_first + 1) - TopOf(_first)));
    content.SetSizeDelta(content.SizeDelta() - Vec2(0, TopOf(_first + 1) - TopOf(_first)));
    if (_expanded == _first) {
        _expanded.reset();
    }
    _entries.pop_front();
    ++_first;
}

void DebugLogList::Clear() {
    _first = End();
    _entries.clear();
    _expanded.reset();
    _hasChanged = true;
}

void DebugLogList::OnEnable() {
    FitContent();
    _scroll->ScrollToBottom();
    PlaceRows();
}

void DebugLogList::LateUpdate() {
    if (!std::exchange(_hasChanged, false)) {
        return;
    }
    const SceneObject& content = _scroll->Content();
    const float below = content.Size().y - content.AnchoredPosition().y - _scroll->Viewport().Size().y;
    FitContent();
    if (below < 1 || _entries.empty()) {
        _scroll->ScrollToBottom();
    }
    PlaceRows();
}

float DebugLogList::TopOf(Serial serial) const {
    const float extra = _expanded && *_expanded < serial ? _expandedExtraHeight : 0;
    return DebugLook::Gap + static_cast<float>(serial - _first) * RowPitch + extra;
}

DebugLogList::Serial DebugLogList::SerialAt(float depth) const {
    if (_expanded && depth > TopOf(*_expanded)) {
        depth = std::max(TopOf(*_expanded), depth - _expandedExtraHeight);
    }
    return std::clamp(_first + static_cast<Serial>((depth - DebugLook::Gap) / RowPitch), _first, End());
}

void DebugLogList::FitContent() {
    _scroll->Content().SetSizeDelta({0, TopOf(End()) + DebugLook::Gap});
}

void DebugLogList::PlaceRows() {
    SceneObject& content = _scroll->Content();
    const auto needed = static_cast<std::size_t>(std::ceil(_scroll->Viewport().Size().y / RowPitch)) + 2;
    while (_rows.size() < needed) {
        SceneObject& object = content.AddChild("LogItem");
        auto& item = object.Add<DebugLogItemCustom>(object, _manager);
        item.Clicked.Add(*this, [this, index = _rows.size()] { ToggleExpansion(_rows[index]); });
        _rows.push_back({item, std::nullopt});
    }

    const Serial top = SerialAt(content.AnchoredPosition().y);
    for (Serial serial = top; serial < top + std::ssize(_rows); ++serial) {
        Row& row = _rows[static_cast<std::size_t>(serial) % _rows.size()];
        SceneObject& object = row.Item->Object();
        object.SetActive(serial < End());
        if (serial < End()) {
            if (row.Shown != serial) {
                Show(row, serial);
            }
            object.SetAnchoredPosition({0, -TopOf(serial)});
        }
    }
}

void DebugLogList::Show(Row& row, Serial serial) {
    row.Shown = serial;
    row.Item->SetContent(_entries[static_cast<std::size_t>(serial - _first)], _expanded == serial);
    if (_expanded == serial) {
        _expandedExtraHeight = row.Item->Object().Size().y - DebugLogItemCustom::CollapsedHeight;
    }
}

void DebugLogList::ToggleExpansion(Row& row) {
    const std::optional<Serial> clicked = row.Shown;
    _expanded = _expanded == clicked ? std::nullopt : clicked;
    for (Row& each : _rows) {
        each.Shown.reset();
    }
    PlaceRows();
    FitContent();

    // A row that opens at the lower edge moves up into view, as far as its top allows.
    if (_expanded) {
        SceneObject& content = _scroll->Content();
        const float showingEnd = TopOf(*_expanded + 1) + DebugLook::Gap - _scroll->Viewport().Size().y;
        const float depth = std::min(TopOf(*_expanded), std::max(content.AnchoredPosition().y, showingEnd));
        content.SetAnchoredPosition({0, depth});
    }
}

}  // namespace zezavedi
