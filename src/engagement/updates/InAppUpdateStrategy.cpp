/*
 * Decides on which day an update offer is due, keeping its progress in two integers behind the
 * accessors it is given: the index of the last interval used, and how many days late that showing
 * was. SetupData has to run before TryShowPopup, and again after DeleteData, so that both values
 * exist.
 */
#include "engagement/updates/InAppUpdateStrategy.h"

#include <cstdint>
#include <stdexcept>

namespace zezavedi::engagement {
namespace {

// One below the first index, so that interval 0 still counts as unused.
constexpr int NoShowingYet = -1;

template <class Accessor>
Accessor Required(Accessor accessor, const char* name) {
    if (!accessor) {
        throw std::invalid_argument(name);
    }
    return accessor;
}

}  // namespace

InAppUpdateStrategy::InAppUpdateStrategy(IntGetter intGetter, IntSetter intSetter,
                                         ExistenceChecker valueExistenceChecker, IntDeleter intDeleter,
                                         std::vector<int> daysToShow)
    : _getInt(Required(std::move(intGetter), "intGetter")),
      _setInt(Required(std::move(intSetter), "intSetter")),
      _hasKey(Required(std::move(valueExistenceChecker), "valueExistenceChecker")),
      _deleteKey(Required(std::move(intDeleter), "intDeleter")),
      _daysToShow(std::move(daysToShow)) {}

// With intervals 3, 7, 7 the planned days are 3, 10 and 17. A first showing on day 5 stores a
// surplus of 2, which moves the second from day 10 to day 12. Once the stored index is 2, no
// interval is left and the answer stays false.
bool InAppUpdateStrategy::TryShowPopup(int timeDiffSinceLastCheck) {
    const int usedIndex = _getInt(AlreadyUsedIndex);
    const int surplusDays = _getInt(SurplusDaysAfterPopupShown);
    // Wide, since the intervals come from the server.
    std::int64_t plannedDay = 0;
    for (int index = 0; index < std::ssize(_daysToShow); ++index) {
        plannedDay += _daysToShow[static_cast<std::size_t>(index)];
        if (index > usedIndex && timeDiffSinceLastCheck >= plannedDay + surplusDays) {
            _setInt(SurplusDaysAfterPopupShown, static_cast<int>(timeDiffSinceLastCheck - plannedDay));
            _setInt(AlreadyUsedIndex, usedIndex + 1);
            return true;
        }
    }
    return false;
}

// Fills in only the missing keys, so a schedule already under way is kept.
void InAppUpdateStrategy::SetupData() {
    if (!_hasKey(AlreadyUsedIndex)) {
        _setInt(AlreadyUsedIndex, NoShowingYet);
    }
    if (!_hasKey(SurplusDaysAfterPopupShown)) {
        _setInt(SurplusDaysAfterPopupShown, 0);
    }
}

void InAppUpdateStrategy::DeleteData() {
    _deleteKey(AlreadyUsedIndex);
    _deleteKey(SurplusDaysAfterPopupShown);
}

}  // namespace zezavedi::engagement
