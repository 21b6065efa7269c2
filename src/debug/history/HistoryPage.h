// The base of the pages that show the history of the event bus, or one family of its messages.
#pragma once

#include "debug/history/MediatorDataFormatter.h"
#include "debug/menu/DebugMenuPage.h"

namespace zezavedi {

class HistoryPage : public DebugMenuPage {
public:
    HistoryPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, const IMediator& mediator,
                std::vector<std::string> nameFilters = {});

protected:
    /// Adds the red line on how long messages are kept, if there is a limit.
    void ShowIfDataWillBeCleared();
    /// Adds the formatter's three toggles and its search field.
    void AddFormatterControls();
    /// Adds a long text of all the recorded messages.
    void AddWholeHistory(const std::string& label);
    /// The same for those that are a `T`.
    template <class T>
    void AddHistoryOf(const std::string& label) {
        AddHistoryOf(TypeOf<T>(), label);
    }

    MediatorDataFormatter Formatter;

private:
    void AddHistoryOf(const TypeInfo& family, const std::string& label);

    const IMediator& _history;
};

}  // namespace zezavedi
