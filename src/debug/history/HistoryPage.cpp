/*
 * Assembles the controls of a history page around one Formatter. The toggles and the search field
 * work on its settings, and the history texts ask it for a new rendering each time their getter
 * runs, so a changed setting shows when the text is next refreshed.
 */
#include "debug/history/HistoryPage.h"

#include <fmt/format.h>

#include "core/bus/IMediator.h"
#include "core/util/text/ColorUtilities.h"
#include "debug/history/HistoryTextControl.h"

namespace zezavedi {

HistoryPage::HistoryPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, const IMediator& mediator,
                         std::vector<std::string> nameFilters)
    : DebugMenuPage(debugSystem, refs), Formatter(mediator, std::move(nameFilters)), _history(mediator) {}

void HistoryPage::ShowIfDataWillBeCleared() {
    if (const std::optional<int> seconds = _history.CleanupIntervalInSeconds()) {
        AddText(ColorUtilities::ToRed(fmt::format("Data will be lost every {} seconds", *seconds)));
    }
}

void HistoryPage::AddFormatterControls() {
    AddToggle("Show all existing events", Formatter.ShowAllExistingEvents);
    AddToggle("Show data", Formatter.ShouldLogEventData);
    AddToggle("Group by type", Formatter.ShouldGroupByType);
    // None accepts every text, so emptying the field empties the filter as well.
    AddInput(
        InputValidations::None, [this](const std::string& text) { Formatter.SearchFilter = text; },
        "Search for event name");
}

void HistoryPage::AddWholeHistory(const std::string& label) {
    Add<HistoryTextControl>(label).Setup(label, [this] {
        std::string text;
        Formatter.AppendAllMediatorData(text);
        return text;
    });
}

void HistoryPage::AddHistoryOf(const TypeInfo& family, const std::string& label) {
    // The getter holds the page and the type by reference, so both must live as long as the
    // control can be refreshed.
    Add<HistoryTextControl>(label).Setup(label, [this, &family] {
        std::string text;
        Formatter.AppendData(family, text);
        return text;
    });
}

}  // namespace zezavedi
