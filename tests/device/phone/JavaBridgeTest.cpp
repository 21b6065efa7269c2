/*
 * Calls a pretended Java class on a simulated phone through the bridge and checks the values,
 * errors, journal entries and answers that come back. StartShop defines the class on a fresh
 * phone, and Buy passes its `buy` a listener that collects what it is told in Answers. The phone's
 * profile decides whether, when and how a call is answered. Answers come later than the call and
 * on another thread, so a test has to run frames or advance time before it expects one.
 */
#include "engine/async/MainThread.h"
#include "sdk/java/JavaBridge.h"
#include "support/PhoneTest.h"

namespace zezavedi::test {
namespace {

using device::Call;
using sdk::JavaClass;
using sdk::JavaException;
using sdk::JavaObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class JavaBridge : public PhoneTest {
protected:
    // Has to come before Buy, which needs the class defined here. Clearing the answers lets one
    // test go through several profiles in turn.
    void StartShop(std::string_view profile = "{}") {
        StartPhone(profile);
        Answers.clear();
        // The two `price` methods differ only in their parameters, so a call has to be matched by
        // its arguments. The mask counts arguments from 0: 1 is the password, which the journal
        // then shows as stars.
        ThePhone()
            .DefineClass("com.example.Shop")
            .Static("price", [](int count, float each) { return static_cast<float>(count) * each; })
            .Static("price", [] { return 0.0F; })
            .Static("echo", [](std::optional<std::string> text) { return text; })
            .Static("sort", [](std::vector<std::string> texts) { return std::ranges::sort(texts), texts; })
            .Static("logIn",
                    [](const std::string& /*user*/, const std::string& password) { return password == "x"; })
            .Mask("logIn", 1)
            .Method("buy", [](const Call& call, const std::string& item, const JavaObject& listener) {
                // Both outcomes reach the same listener method, the first with the item and the
                // second with the profile's reason. They copy what they use, since `buy` has
                // returned by the time one of them runs.
                call.Answer([=] { listener.Call("onAnswer", item); },
                            [=](const std::string& reason) { listener.Call("onAnswer", reason); });
            });
    }

    void Buy(const std::string& item) {
        const auto listener =
            sdk::JavaProxy("com.example.IListener").On("onAnswer", [this](std::string answer) {
                EXPECT_FALSE(MainThread::IsCurrent());
                Answers.push_back(std::move(answer));
            });
        JavaClass("com.example.Shop").New().Call("buy", item, listener);
    }

    std::vector<std::string> Answers;
};

TEST_F(JavaBridge, ValuesCrossWithTheirTypesAndEveryCallIsJournaled) {
    StartShop();
    const JavaClass shop("com.example.Shop");

    // Exact equality holds here, because doubling a float changes only its exponent: 2 * 0.1F is
    // precisely 0.2F.
    EXPECT_EQ(shop.CallStatic<float>("price", 2, 0.1F), 0.2F);
    EXPECT_EQ(shop.CallStatic<float>("price"), 0);
    EXPECT_EQ(shop.CallStatic<std::optional<std::string>>("echo", nullptr), std::nullopt);
    EXPECT_THAT(shop.CallStatic<std::vector<std::string>>("sort", std::vector<std::string>{"b", "a"}),
                ElementsAre("a", "b"));
    EXPECT_TRUE(shop.CallStatic<bool>("logIn", "ada", "x"));
    Buy("tea");

    // Creating the object is journaled as a call of its own, before `buy`. The password appears
    // masked although the method received the real one, and the listener is shown by its
    // interface.
    EXPECT_THAT(Calls.To("Shop"),
                ElementsAre("price(2,0.1)", "price()", "echo(null)", R"(sort(["b","a"]))",
                            R"(logIn("ada","***"))", "<init>()", R"(buy("tea","<com.example.IListener>"))"));
}

TEST_F(JavaBridge, AWrongNameOrSignatureThrows) {
    StartShop();
    const JavaClass shop("com.example.Shop");
    // Nothing is converted silently: a double is not narrowed to a float, null does not pass for
    // an int, and the result type has to fit as well. `buy` exists but is not static, so the
    // static call does not find it, and a class is found only by its full name.
    const std::pair<Action, std::string> cases[] = {
        {[] { JavaClass("Shop"); }, "ClassNotFoundException: Shop"},
        {[&] { shop.CallStatic("buy", "tea", nullptr); }, "NoSuchMethodError"},
        {[&] { shop.CallStatic("price", 2); }, "NoSuchMethodError"},
        {[&] { shop.CallStatic("price", 2, 0.1); }, "double where float is expected"},
        {[&] { shop.CallStatic("price", nullptr, 0.1F); }, "null where int is expected"},
        {[&] { shop.CallStatic<int>("price"); }, "float where int is expected"},
        {[&] { shop.GetStatic<int>("stock"); }, "NoSuchFieldError"},
        {[] { JavaObject().Call("buy"); }, "NullPointerException"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_THAT(call, ThrowsMessage<JavaException>(HasSubstr(message)));
    }
}

TEST_F(JavaBridge, TheProfileDelaysFailsSilencesOrThrows) {
    // Both entries match `buy`. The one with the full name applies, so the call is answered after
    // 2 seconds instead of being silenced.
    StartShop(R"({"calls": {"Shop.*": {"outcome": "silent"}, "com.example.Shop.buy": {"delay": 2}}})");
    Buy("tea");
    Buy("jam");
    // 1.9 seconds is just short of the delay and 1.9 + 0.2 = 2.1 just past it; both answers then
    // come in the order of their calls.
    Advance(1.9);
    EXPECT_THAT(Answers, IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Answers, ElementsAre("tea", "jam"));

    // "hop.*" is the end of "Shop" but not a whole name, so it must not match; if it did, Buy
    // would throw here.
    StartShop(
        R"({"calls": {"Shop.buy": {"outcome": "fail", "reason": "Sold out"}, "hop.*": {"outcome": "throw"}}})");
    Buy("tea");
    EXPECT_THAT(Answers, IsEmpty());
    RunFrames();
    EXPECT_THAT(Answers, ElementsAre("Sold out"));

    StartShop(R"({"calls": {"Shop.*": {"outcome": "silent"}}})");
    Buy("tea");
    Advance(60);
    EXPECT_THAT(Answers, IsEmpty());

    StartShop(R"({"calls": {"Shop.buy": {"outcome": "throw"}}})");
    EXPECT_THROW(Buy("tea"), JavaException);
    // The call is journaled even though it throws. The count is 1 despite the purchases above, as
    // each new phone starts with an empty record.
    EXPECT_EQ(Calls.Count("Shop", "buy"), 1);
}

TEST_F(JavaBridge, AnInterfaceCallAnswersThroughATask) {
    StartPhone(R"({"calls": {"Bank.borrow": {"outcome": "fail"}}})");
    const Task<int> balance = ThePhone().Receive("Bank", "balance").AnswerTask([] { return 7; });
    const Task<> loan = ThePhone().Receive("Bank", "borrow", {100}).AnswerTask([] {});
    // The task is still open right after the call, like a listener's answer, and is completed by
    // the frames that follow.
    EXPECT_FALSE(balance.IsDone());
    RunFrames();
    EXPECT_EQ(balance.Result(), 7);
    // The failure does not surface at the call itself but when the result is asked for.
    EXPECT_THROW(loan.Result(), JavaException);
}

TEST_F(JavaBridge, TheHostActivityHasAUiThreadAndADisplay) {
    StartPhone("{}", "tablet");
    bool ranOnThePhone = false;
    // The flag is captured by reference, so the frames that run this have to pass before the test
    // ends.
    sdk::RunOnUiThread([&] { ranOnThePhone = ThePhone().Thread().IsCurrent(); });
    RunFrames();
    EXPECT_TRUE(ranOnThePhone);

    const auto resources = sdk::HostActivity().Call<JavaObject>("getResources");
    EXPECT_EQ(resources.Call<JavaObject>("getDisplayMetrics").Get<float>("density"), 2);
}

}  // namespace
}  // namespace zezavedi::test
