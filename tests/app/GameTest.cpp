#include "app/GameTest.h"

#include "app/tables/Tables.h"
#include "engine/scene/Scenes.h"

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
    app::AddLoadHooks(*TheEngine);
    TheEngine->Launch();
}

}  // namespace zezavedi::test
