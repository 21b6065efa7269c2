// The days on which an update is offered: one showing for each of a list of intervals.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace zezavedi::engagement {

class IInAppUpdateStrategy {
public:
    virtual ~IInAppUpdateStrategy() = default;

    /// Takes the whole days since the version was first seen. True uses a showing up.
    virtual bool TryShowPopup(int timeDiffSinceLastCheck) = 0;
    virtual void SetupData() = 0;
    virtual void DeleteData() = 0;
};

class InAppUpdateStrategy final : public IInAppUpdateStrategy {
public:
    static constexpr std::string_view AlreadyUsedIndex = "InAppUpdates-UsedIndex";
    /// The days by which the last showing was late. The next interval counts from that showing.
    static constexpr std::string_view SurplusDaysAfterPopupShown = "InAppUpdates-SurplusDays";

    using IntGetter = std::function<int(std::string_view key)>;
    using IntSetter = std::function<void(std::string_view key, int value)>;
    using ExistenceChecker = std::function<bool(std::string_view key)>;
    using IntDeleter = std::function<void(std::string_view key)>;

    /// Throws `std::invalid_argument` with the name of an accessor that is empty.
    InAppUpdateStrategy(IntGetter intGetter, IntSetter intSetter, ExistenceChecker valueExistenceChecker,
                        IntDeleter intDeleter, std::vector<int> daysToShow);

    bool TryShowPopup(int timeDiffSinceLastCheck) override;
    void SetupData() override;
    void DeleteData() override;

private:
    IntGetter _getInt;
    IntSetter _setInt;
    ExistenceChecker _hasKey;
    IntDeleter _deleteKey;
    std::vector<int> _daysToShow;
};

}  // namespace zezavedi::engagement
