/*
 * Starts the remote config variation provider beside the Firebase one, lets a fetch fail or
 * deliver, and compares the recorded Firebase calls that mention rcid with the expected user
 * property and event.
 */
#include "analytics/providers/ProviderTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class RemoteConfigVariationTest : public ProviderTest {
protected:
    void Launch() {
        Start({analytics::DeclareRemoteConfigVariation(), analytics::DeclareFirebaseAnalytics()});
    }

    std::vector<std::string> Reported() {
        std::vector<std::string> calls = Calls.Take("FirebaseAnalytics");
        std::erase_if(calls, [](const std::string& call) { return call.find("rcid") == std::string::npos; });
        return calls;
    }
};

TEST_F(RemoteConfigVariationTest, ThePropertyIsAlwaysSentAndTheEventOnlyForAChange) {
    const std::string noVariant = R"(SetUserProperty("rcid","rcid_0"))";
    Launch();
    EXPECT_THAT(Reported(), ElementsAre(noVariant, R"(LogEvent("rcid_0"))"));
    Launch();
    Remote.EndFetch(RemoteConfigStatus::FetchingError);
    // One property comes from the second launch and one from the failed fetch. No event joins
    // them, because the variation is still the rcid_0 that the first launch reported.
    EXPECT_THAT(Reported(), ElementsAre(noVariant, noVariant));
    Remote.Fetch({{"variation_id", "7"}});
    EXPECT_THAT(Reported(), ElementsAre(R"(SetUserProperty("rcid","rcid_7"))", R"(LogEvent("rcid_7"))"));
}

}  // namespace
}  // namespace zezavedi::test
