/*
 * Starts the whole game for the end-to-end tests: a first launch and a relaunch after a kill both
 * end in `RunTables`, which prepares preferences and load hooks before the engine launches.
 */
#include "app/GameTest.h"

#include "app/tables/Tables.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "privacy/consent/ConsentProviders.h"

namespace zezavedi::test {

void GameTest::LaunchGame(std::string_view patch, std::string_view device) {
    TheEngine->Close();
    StartPhone(patch, device);
    RunTables();
}

void GameTest::KillAndRelaunch() {
    PhoneTest::KillAndRelaunch();
    RunTables();
}

bool GameTest::AdvanceToScene(std::string_view name, double limitSeconds) {
    return AdvanceUntil([name] { return Scenes::CurrentName() == name; }, limitSeconds);
}

void GameTest::RunTables() {
    // Nothing is written when the flag is false, so an acceptance already stored remains.
    if (HasAcceptedTerms) {
        Preferences::SetInt(privacy::TermsConsentProvider::DataKey, 1);
    }
    app::AddLoadHooks(*TheEngine);
    TheEngine->Launch();
}

}  // namespace zezavedi::test
