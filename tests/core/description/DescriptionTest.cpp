/*
 * Tests the descriptions that the macros attach to types: printing fields, naming and parsing
 * enumerations, and reaching members by name. An insertion-ordered map is tested along with them.
 * The reflection tests need the engine fixture because a failed lookup is logged there instead of
 * thrown.
 */
#include "core/description/ReflectionExtensions.h"
#include "core/description/Secret.h"
#include "core/description/ValueView.h"
#include "core/storage/SampleRecords.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace ReflectionExtensions;
using namespace sample;
using testing::ElementsAre;

// Its fields bring together the awkward cases for printing: an optional secret, a map with an
// empty box, and combined flags.
struct Account : Entry {
    std::optional<Secret> Password = Secret("hunter");
    OrderedMap<std::string, Boxed> Extras{{"rate", 0.5}, {"none", {}}};
    Rights Access = Rights::Read | Rights::Run;
};
ZZ_RECORD(Account, (Entry), (Password, Extras, Access));

TEST(Description, AViewShowsEveryFieldButNoSecret) {
    const Account account;
    std::vector<std::string> lines;
    for (const auto& [name, value] : ValueView::Of(account).Fields()) {
        lines.push_back(std::string(name) + "=" + value.ToString());
    }
    // Own fields come before inherited ones, the secret is masked, an empty box prints as nothing,
    // and set flags are joined by commas.
    EXPECT_THAT(lines, ElementsAre("Password=********", "Extras=[[rate, 0.5], [none, ]]", "Access=Read, Run",
                                   "Count=7", "Note=", "WasFound=False"));
}

TEST(Description, EnumerationsAreNamedAndParsed) {
    EXPECT_EQ(EnumName(Rights::None), "None");
    // A value without a name falls back to its number.
    EXPECT_EQ(EnumName(Side{7}), "7");
    // Parsing respects letter case unless told otherwise, and an unknown name gives no value
    // instead of throwing.
    EXPECT_EQ(ParseEnum<Side>("right"), std::nullopt);
    EXPECT_EQ(ParseEnum<Side>("right", LetterCase::Ignore), Side::Right);
}

TEST(Description, AnOrderedMapKeepsItsOrderThroughRemovals) {
    OrderedMap<int, char> map{{3, 'c'}, {1, 'a'}, {2, 'b'}};
    // Removing the first entry shifts the others, and a key put back goes to the end: 3, 1, 2
    // becomes 1, 2 and then 1, 2, 3. Changing the value of 2 leaves it in place.
    EXPECT_TRUE(map.erase(3));
    map[3] = 'd';
    map.at(2) = 'B';
    EXPECT_THAT(map, ElementsAre(std::pair(1, 'a'), std::pair(2, 'B'), std::pair(3, 'd')));
}

class Machine {
protected:
    int Twice(int value) const { return 2 * value; }

private:
    int _serial = 11;
    // After the class name come the bases, then the public, protected and private members. Lookups
    // by name depend on these lists, so a new member has to be entered under its access level to
    // be found.
    ZZ_MEMBERS(Machine, (), (), (Twice), (_serial));
};
ZZ_NAMED(Machine);

class Clockwork : public Machine {
public:
    int Speed() const { return _speed; }
    void SetSpeed(int speed) { _speed = speed; }

private:
    static constexpr int Wheels = 4;
    static int Teeth(int each) { return each * Wheels; }
    // Increments before returning, so the result is the new speed.
    Task<int> Wind() { co_return ++_speed; }

    int _speed = 1;
    ZZ_MEMBERS(Clockwork, (Machine), (Speed, SetSpeed), (), (Wheels, Teeth, Wind, _speed));
};
ZZ_NAMED(Clockwork);

using Reflection = EngineTest;

TEST_F(Reflection, ReachesPrivateMembersByName) {
    Clockwork clock;
    SetReflectedField(clock, "_speed", 2);
    EXPECT_EQ(GetReflectedProperty<int>(clock, "Speed"), 2);
    // The property "Speed" is the pair Speed and SetSpeed: reading calls the first, writing the
    // second.
    SetReflectedProperty(clock, "Speed", 3);
    EXPECT_EQ(GetReflectedField<int>(clock, "_speed"), 3);
    EXPECT_EQ(GetBaseTypeReflectedField<int>(clock, "_serial"), 11);
    // A protected method of the base is found from the derived object, but the base's private
    // field needs the base-type call above.
    EXPECT_EQ(CallViaReflection<int>(clock, "Twice", 4), 8);
    EXPECT_EQ(CallAsyncViaReflection<int>(clock, "Wind").Result(), 4);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((GetReflectedStaticField<int, Clockwork>("Wheels")), 4);
    EXPECT_EQ((CallStaticViaReflection<int, Clockwork>("Teeth", 5)), 20);
    // The type must match exactly; an int is not converted to float.
    EXPECT_THROW(GetReflectedField<float>(clock, "_speed"), std::bad_cast);
}

TEST_F(Reflection, WhatIsNotFoundIsLoggedAndEmpty) {
    Clockwork clock;
    // Private to Machine, so a lookup that starts at Clockwork misses it and gives the default, 0.
    EXPECT_EQ(GetReflectedField<int>(clock, "_serial"), 0);
    EXPECT_EQ(GetBaseTypeReflectedProperty<int>(clock, "Speed"), 0);
    EXPECT_EQ((GetReflectedStaticProperty<int, Clockwork>("Size")), 0);
    SetReflectedStaticField<Clockwork>("Size", 1);
    // SetSpeed exists but is public, and this call does not find it, so the speed stays 1.
    CallViaReflection(clock, "SetSpeed", 9);
    // Even a missing method gives a finished task, so a caller that waits for it does not hang.
    EXPECT_TRUE(CallAsyncViaReflection(clock, "Stop").IsDone());
    EXPECT_EQ(clock.Speed(), 1);
    EXPECT_THAT(
        TakeLog(LogLevel::Exception),
        ElementsAre("Field _serial of type System.Int32 not found for object of type Clockwork",
                    "Property Speed of type System.Int32 not found on object of type Clockwork",
                    "Static property Size of type System.Int32 not found for object of type Clockwork",
                    "Static field Size for type Clockwork not found",
                    "Method SetSpeed on object of type Clockwork not found",
                    "Method Stop on object of type Clockwork not found"));
}

}  // namespace
}  // namespace zezavedi::test
