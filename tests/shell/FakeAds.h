// Ads that never show, but remember what was asked of them.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/ads/PlaceholderAds.h"
#include "contracts/engagement/IUserDistractions.h"
#include "core/description/Description.h"

namespace zezavedi::test {

// Stands in for the ads, the register of visibility bans and the user distractions at once, so a
// test can read from a single object what the shell asked for. Show requests go through Note,
// which writes them to Journal and answers false, meaning that nothing was shown. Bans are really
// kept, per ad type and in the order they were added, but changes to them raise no event. Queued
// distractions are dropped.
class FakeAds final : public PlaceholderAds, public IAdVisibilityBanManager, public IUserDistractions {
public:
    using PlaceholderAds::ShowInterstitial;
    using PlaceholderAds::ShowMrec;

    /// The requests in order; an interstitial appears under the name of its event.
    std::vector<std::string> Journal;
    /// While set, an interstitial stays open until the test calls `OpenInterstitial`.
    bool HoldsInterstitials = false;
    // Filled when an interstitial is requested while HoldsInterstitials is set. A second held
    // request replaces the callback of the first, which then can't be run from here.
    InterstitialCallback OpenInterstitial;

    // Empties the journal as it hands it over, so the next call returns just the later requests.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal, {}); }

    std::vector<std::string> ReasonsAgainst(AdType type) const {
        std::vector<std::string> reasons;
        for (const AdVisibilityBan& ban : BansOf(type)) {
            reasons.push_back(ban.BanReason());
        }
        return reasons;
    }

    bool ShowFooter(std::optional<bool>) override { return Note("ShowFooter"); }
    bool ShowMrec(std::optional<bool>) override { return Note("ShowMrec"); }
    bool ShowMrec(const SceneObject&, bool) override { return Note("ShowMrecAtAnchor"); }
    void HideMrec() override { Note("HideMrec"); }

    void ShowInterstitial(InterstitialShowEvent event, InterstitialCallback onAfter) override {
        Note(EnumName(event));
        if (HoldsInterstitials) {
            OpenInterstitial = std::move(onAfter);
        } else {
            // Runs before ShowInterstitial returns, so the caller's follow-up happens within its
            // own call.
            onAfter(InterstitialAdState::NotShown);
        }
    }

    BanEvent& OnVisibilityBanAdded() override { return _neverRaised; }
    BanEvent& OnVisibilityBanRemoved() override { return _neverRaised; }
    bool CanBeShown(AdType type) const override { return BansOf(type).empty(); }
    // Returns a copy, which stays valid while bans are added or removed. Looking up a type without
    // bans creates an empty entry, which is why the map is mutable.
    std::vector<AdVisibilityBan> BansOf(AdType type) const override { return _bans[type]; }
    bool RemoveBan(AdType type, const AdVisibilityBan& ban) override {
        return std::erase(_bans[type], ban) > 0;
    }
    void RemoveAllBans(AdType type) override { _bans[type].clear(); }

    // An equal ban is first removed, so there are no duplicates, and the ban moves to the end:
    // adding A to {A, B} gives {B, A} and returns false.
    bool AddBan(AdType type, const AdVisibilityBan& ban) override {
        const bool isNew = !RemoveBan(type, ban);
        _bans[type].push_back(ban);
        return isNew;
    }

    void EnqueueDistraction(DistractionAction, int) override {}
    void DequeueDistraction(const DistractionAction&) override {}
    void DistractUser() override { Note("DistractUser"); }
    std::string LogOfDistractions() const override { return {}; }

private:
    bool Note(std::string request) {
        Journal.push_back(std::move(request));
        return false;
    }

    BanEvent _neverRaised;
    mutable std::map<AdType, std::vector<AdVisibilityBan>> _bans;
};

}  // namespace zezavedi::test
