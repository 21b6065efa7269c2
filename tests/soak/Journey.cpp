// A first launch that sets every thread to work, meant for the thread sanitizer: consent, a match with ads
// and analytics, and trips to the background.
#include <set>

#include "engine/scene/Scenes.h"
#include "soak/harness/Run.h"
#include "soak/harness/Session.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

constexpr std::array Sights{"UmpConsentForm", "BannerAd", "InterstitialAd"};
// An interstitial is one of the sights that the journey must see, so its probability is set to 1
// rather than left to chance.
constexpr const char* Profile = R"({
    "country": "DE",
    "remoteConfig": {"AdsConfig": "{\"EndRoundAfterResultsInterstitialProbability\": 1}"}
})";
constexpr int MovesBetweenTrips = 15;
constexpr double TripSeconds = 600;

void Travel(std::uint64_t seed) {
    const TemporaryFolder assets;
    const TemporaryFolder folder;
    WriteUnreachableAnalytics(assets.Path());
    Session game({.DataFolder = folder.Path(), .Seed = seed, .Patch = Profile, .Assets = assets.Path()});

    std::set<std::string> missed(Sights.begin(), Sights.end());
    // Runs after each frame, so a sight that stands among the roots for a single frame is struck
    // off. It is set before the match opens, lest an early consent form go unseen.
    game.AfterFrame = [&missed] {
        for (const SceneObject* root : Scenes::Roots()) {
            missed.erase(root->Name());
        }
    };
    game.OpenMatch(game::GameModes::MULT_5);
    const Referee& referee = game.TheReferee;
    while (referee.MatchesSeen() == 0) {
        const int nextTrip = referee.MovesSeen() + MovesBetweenTrips;
        // The match may end before the 15 moves are made. The second condition then ends the wait
        // too, and one last trip follows.
        game.PlayUntil("more moves",
                       [&] { return referee.MovesSeen() >= nextTrip || referee.MatchesSeen() > 0; });
        game.VisitBackground(TripSeconds);
    }
    game.ReachMenu();
    game.Close();

    // Checked only after the return to the menu, whose frames still count for the sights.
    Require(missed.empty(), "The journey never came by {}.", fmt::join(missed, ", "));
    Require(exists(folder.Path() / "files/Vantor.data"), "No analytics were gathered.");
}

}  // namespace
}  // namespace zezavedi::test

int main(int argc, char** argv) {
    using namespace zezavedi::test;
    const Run run("journeys", 8, argc, argv);
    return run.Cases(run.Count(), [&](int index) { Travel(run.SeedOf(index)); });
}
