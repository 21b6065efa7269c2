// The console's entries in a scroll view. Only those in view have a row, so the length of the log costs
// nothing. While it rests at the end it follows new entries.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "debug/console/LogEntry.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class DebugLogItemCustom;
class DebugLogManagerCustom;
class ScrollView;

class DebugLogList final : public Component {
public:
    /// Beyond this the oldest are dropped.
    static constexpr std::size_t MaxEntries = 10'000;

    DebugLogList(ScrollView& scroll, DebugLogManagerCustom& manager);

    void Append(LogEntry entry);
    void Clear();

private:
    /// An entry's place in the whole launch, which stays as it is when older ones are dropped.
    using Serial = std::int64_t;

    struct Row {
        Ref<DebugLogItemCustom> Item;
        std::optional<Serial> Shown;
    };

    void OnEnable() override;
    void LateUpdate() override;

    Serial End() const { return _first + std::ssize(_entries); }
    /// How far below the top of the content an entry starts.
    float TopOf(Serial serial) const;
    Serial SerialAt(float depth) const;
    void FitContent();
    void PlaceRows();
    void Show(Row& row, Serial serial);
    void ToggleExpansion(Row& row);

    Ref<ScrollView> _scroll;
    DebugLogManagerCustom& _manager;
    std::deque<LogEntry> _entries;
    Serial _first = 0;
    /// Entry n is shown by row n modulo their number.
    std::vector<Row> _rows;
    std::optional<Serial> _expanded;
    float _expandedExtraHeight = 0;
    bool _hasChanged = false;
};

}  // namespace zezavedi
