/*
 * Checks Vantor from the outside, by its log lines, its data file and the entries a test server
 * has accepted. One test launches with the configuration left alone; the other points it at the
 * server and follows events of an offline launch into the next one.
 */
#include <nlohmann/json.hpp>

#include "analytics/vantor/VantorFixtures.h"
#include "app/GameTest.h"

namespace zezavedi::test {
namespace {

using namespace testing;

class VantorTest : public GameTest {};

TEST_F(VantorTest, AsShippedItStaysOff) {
    LaunchGame();
    Advance(2);
    TheEngine->Close();
    EXPECT_THAT(TakeLog(LogLevel::Info), Not(Contains(HasSubstr("[Vantor]"))));
    EXPECT_FALSE(exists(Settings.Application.DataFolder / "Vantor.data"));
}

TEST_F(VantorTest, WithKeysALaunchWithoutTheServerIsReportedByTheNext) {
    VantorServer server;
    // The server has to exist first, since its domain suffix and certificate go into the
    // configuration that the launch will read.
    OverrideAsset("Configurations/VantorConfiguration.json",
                  nlohmann::json{{"Enabled", true},
                                 {"ProdApiKey", ApiKey},
                                 {"ProdHMacKey", HmacKey},
                                 {"DomainSuffix", server.Endpoints().DomainSuffix},
                                 {"TrustedCa", server.Certificate()}}
                      .dump());
    server.SetCondition(ServerCondition::Down);
    LaunchGame();
    Advance(6);
    TheEngine->Close();

    server.SetCondition(ServerCondition::Up);
    Relaunch();
    Advance(13);
    for (const char* type : {"init", "client_init", "client_init_extended"}) {
        // The quote in front of the type keeps "init" from also matching client_init. Two matching
        // entries are expected because both launches report, the first one late.
        EXPECT_THAT(server.Accepted(), Contains(HasSubstr('"' + std::string(type) + "\":[")).Times(2))
            << type;
    }
    EXPECT_THAT(server.Accepted(), Contains(HasSubstr(R"("session":[)")).Times(1));
}

}  // namespace
}  // namespace zezavedi::test
