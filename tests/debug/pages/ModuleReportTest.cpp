/*
 * Builds module records by hand and compares the whole text that ModuleReport makes of them,
 * colours included, under several options. The map shares its records with the fixture, so a test
 * can change Waiter after the constructor has added it and the report shows the change.
 */
#include <gtest/gtest.h>

#include "core/startup/ModuleInitInfo.h"
#include "core/util/text/ColorUtilities.h"
#include "debug/pages/framework/ModuleReport.h"

namespace zezavedi {
namespace {

using namespace ColorUtilities;

struct Alpha {};
ZZ_NAMED(Alpha);
struct Beta {};
ZZ_NAMED(Beta);
struct IBeta {};
ZZ_NAMED(IBeta);

class ModuleReportTest : public testing::Test {
protected:
    ModuleReportTest() {
        Waiter->ConcreteType = &TypeOf<Alpha>();
        Waiter->InitOrder = 2;
        Waiter->Status = ModuleStatus::Initialized;
        Waiter->PostInitStatus = PostInitStatus::Waiting;
        Waiter->PostInitDependencies = {&TypeOf<IBeta>()};

        const auto failed = std::make_shared<ModuleInitInfo>();
        failed->ConcreteType = &TypeOf<Beta>();
        failed->Status = ModuleStatus::InitializationError;
        failed->Attribute.ShowInInfoDebugPage = false;

        // One record stands under both its class and its interface, yet the report lists it once,
        // by its concrete type.
        Modules.Add(TypeOf<Beta>(), failed);
        Modules.Add(TypeOf<IBeta>(), failed);
        Modules.Add(TypeOf<Alpha>(), Waiter);
    }

    std::shared_ptr<ModuleInitInfo> Waiter = std::make_shared<ModuleInitInfo>();
    ModuleMap Modules;
};

TEST_F(ModuleReportTest, SaysWhoWaitsForWhomAndListsHiddenModulesOnRequest) {
    const std::string wait = "  |--> Waiting for Post: <color=red>IBeta</color>\n";
    const std::string alpha =
        "<u>Alpha</u> " + ToGreen("Initialized") + " + " + ToBlue("Waiting") + "\n" + wait;
    // By default the statuses are shown and Beta is left out, because its attribute hides it.
    EXPECT_EQ(ModuleReport(Modules, {}), alpha);
    EXPECT_EQ(ModuleReport(Modules, {.HiddenModules = true}),
              alpha + "<u>Beta</u> " + ToRed("InitializationError") + "\n");
    // Beta's order was never set and counts as 0, which puts it before Alpha with 2. Turning the
    // statuses off does not remove the line about waiting.
    EXPECT_EQ(ModuleReport(Modules, {.SortByInitOrder = true, .InitStatus = false, .HiddenModules = true}),
              "<u>Beta</u> (Order: 0)\n<u>Alpha</u> (Order: 2)\n" + wait);
}

TEST_F(ModuleReportTest, ColoursTimesByTheirLength) {
    Waiter->PostInitStatus = PostInitStatus::Done;
    // The times sit on both sides of each limit: 5 is still green and 6 yellow, 50 still yellow
    // and 51 red. The total is 5 + 6 + 50 + 51 = 112.
    Waiter->DependenciesWaitTime = 5;
    Waiter->InitializationTime = 6;
    Waiter->PostInitDepWaitTime = 50;
    Waiter->PostInitMethodTime = 51;
    EXPECT_EQ(ModuleReport(Modules, {.InitStatus = false, .WaitTimes = true, .Dependencies = true}),
              "<u>Alpha</u>\n  |--> DepWait: " + ToGreen("5") + "ms, Init: " + ToYellow("6") +
                  "ms, PostDepWait: " + ToYellow("50") + "ms, PostInit: " + ToRed("51") + "ms, Total: " +
                  ToRed("112") + "ms\n  |--> " + ToGreen("PostInit Dependencies") + ":\n    |--> IBeta\n");
}

}  // namespace
}  // namespace zezavedi
