/*
 * Follows AdPaid messages into the aggregators that add up revenue and report it to Firebase,
 * Facebook or AppsFlyer once a sum or a count is reached. Remote parameters choose the aggregators
 * and their thresholds, both at launch and when a fetch changes them while running. Partial sums
 * are stored between launches, some in DataCache and one in a binary file, so a test that calls
 * Launch again continues from them. Amounts are exact decimals, and the expected strings and bytes
 * depend on that.
 */
#include "ads/DebugPages.h"
#include "ads/Modules.h"
#include "ads/revenue/Money.h"
#include "ads/revenue/PaidEventsAggregatorController.h"
#include "contracts/Placeholders.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/Facebook.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/bus/ApplicationEvents.h"
#include "core/storage/DataCache.h"
#include "engine/platform/Files.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using namespace ads;
using enum AdType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Little-endian words of 32 bits.
std::string Words(std::initializer_list<std::uint32_t> words) {
    std::string bytes;
    for (const std::uint32_t word : words) {
        for (const int shift : {0, 8, 16, 24}) {
            // The cast keeps the lowest eight bits, so 300 (0x12C) is written as 2C 01 00 00.
            bytes.push_back(static_cast<char>(word >> shift));
        }
    }
    return bytes;
}

// The number of decimals sits in bits 16 to 23 of an amount's fourth word. An amount word of
// 1'000'240 with Scale(6) thus stands for 1.000240.
constexpr std::uint32_t Scale(std::uint32_t decimals) {
    return decimals << 16;
}

// One payment takes 17 bytes: the amount in two words, two further words that the expected sums do
// not use, and a byte that counts as a trigger when it is not zero.
std::string OlderPayment(std::uint32_t microDollars, char countsAsEvent) {
    return Words({microDollars, 0, 1234, 5678}) + countsAsEvent;
}

// Collects the analytics events as text while the stored data of earlier launches stays in place.
class PaidEventsAggregatorTest : public ModuleTest {
protected:
    /// Firebase's own sum stays out of the way unless the parameters give it a threshold.
    void Launch(std::string_view parameters) {
        // The given parameters are pasted in as JSON members, so they carry their own quotes but
        // no outer braces.
        Remote.Values["ad_revenue_params"] = fmt::format(R"({{"FirebaseThreshold": 1e27, {}}})", parameters);
        Launch();
    }

    void Launch() {
        Relaunch();
        StartModules({DeclarePaidEventsAggregatorController(), DeclarePlaceholderAds(),
                      Given<IRemoteConfig>(Remote), Given<ICustomEventLib>(_events)});
        // Each launch needs a new listener, whereas _sent keeps its entries until TakeSent.
        Bus().Listen<AnalyticsEvent>(Scope, [this](const AnalyticsEvent& event) {
            std::string text = EnumName(event.TargetProviders) + " " + event.EventId;
            for (const QvParameter& parameter : event.Parameters) {
                // Text values are quoted and numbers are not, so a test notices when a parameter
                // changes its kind. The format is picked at run time, which fmt accepts only
                // through fmt::runtime.
                text += fmt::format(parameter.StringValue ? fmt::runtime(" {}='{}'") : fmt::runtime(" {}={}"),
                                    parameter.Id, parameter.ToString());
            }
            _sent.push_back(text);
        });
    }

    // Of the default adapter name only "Net", the part after the last dot, shows up in the
    // reports.
    static void Pay(AdType type, std::int64_t microDollars, int times = 1, std::string adapter = "a.b.Net") {
        for (int count = 0; count < times; ++count) {
            Bus().Send(AdPaid{.AdType = type, .MicroDollars = microDollars, .AdapterName = adapter});
        }
    }

    std::vector<std::string> TakeSent() { return std::exchange(_sent, {}); }
    static std::filesystem::path File(std::string_view name) { return Application::Info().DataFolder / name; }

    FakeRemoteConfig Remote;

private:
    struct : PlaceholderCustomEventsLib {
        std::int64_t CumulativeLtv() const override { return 1'234'567; }
    } _events;
    std::vector<std::string> _sent;
};

TEST_F(PaidEventsAggregatorTest, FirebaseGetsTheSumAtTenCentsAndTheRestAtQuit) {
    Launch();
    Pay(Rewarded, 40'000);
    Pay(Footer, 40'000, 1, "Plain");
    // 80'000 micros are below the ten cents, so the sum is stored with its shares by type and
    // network.
    EXPECT_EQ(DataCache::LoadString("ad_revenue_agg"),
              R"({"TotalMicros":80000,"PerType":{"rewarded_video":40000,"banner":40000},)"
              R"("PerNetwork":{"Net":40000,"Plain":40000}})");
    // This reaches 100'000 exactly, which is enough. The event goes out and the stored record is
    // removed.
    Pay(Rewarded, 20'000);
    EXPECT_FALSE(DataCache::HasData("ad_revenue_agg"));

    // Nothing is pending here, so this quit sends nothing. The second one sends the 5 micros that
    // came in between.
    Bus().Send(OnApplicationQuit());
    Pay(Mrec, 5);
    Bus().Send(OnApplicationQuit());
    EXPECT_THAT(TakeSent(), ElementsAre("Firebase ad_revenue_agg valuemicros=100000 rewarded_video=60000 "
                                        "banner=40000 Net=60000 Plain=40000",
                                        "Firebase ad_revenue_agg valuemicros=5 medium_rect=5 Net=5"));
}

TEST_F(PaidEventsAggregatorTest, FacebookContinuesItsExactSumAfterBeingSwitchedOff) {
    Launch(R"("EnabledAggregators": ["FacebookIap"])");
    const auto& purchases = Collect<LogPurchase>();
    Pay(Footer, 399'999);

    // Switches the Facebook aggregator off. The million paid next is not counted, but the 399'999
    // from before are kept.
    Remote.Fetch({{"ad_revenue_params", "{}"}});
    Pay(Footer, 1'000'000);
    // An aggregator may also be given by its number.
    Remote.Fetch({{"ad_revenue_params", R"({"EnabledAggregators": [1]})"}});
    EXPECT_THAT(purchases, IsEmpty());
    // 399'999 + 2 = 400'001 passes the threshold of 400'000, and the whole sum is reported rather
    // than the threshold.
    Pay(Footer, 2);

    ASSERT_THAT(purchases, SizeIs(1));
    EXPECT_EQ(purchases[0].Amount.ToString() + purchases[0].Currency, "0.400001USD");
    EXPECT_EQ(purchases[0].Parameters.at("source"), Boxed("FacebookPaidEventsAggregator"));
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::IsSupersetOf({
                    "[LTV] FirebasePaidEventsAggregator updated threshold to $.1 or micro$100000.0",
                    "[LTV] FacebookPaidEventsAggregator updated threshold to $ or micro$400000.0",
                    "[LTV] PaidEventsAggregatorController removing FacebookPaidEventsAggregator because "
                    "settings do not allow it",
                }));
}

TEST_F(PaidEventsAggregatorTest, AThresholdKeepsEveryDigitThatTheServerWrote) {
    Launch(R"("EnabledAggregators": ["Inter25"], "Inter25Threshold": 0.12345678901234567891)");
    // These are twenty significant digits, more than a double can hold, so the number must not
    // pass through one on its way from the JSON.
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains(HasSubstr("or μ$123456.78901234567891")));
}

TEST_F(PaidEventsAggregatorTest, EveryTenthInterstitialReportsTheLifetimeRevenue) {
    Launch(R"("EnabledAggregators": ["InterLtv"])");
    Pay(Interstitial, 1, 9);
    // A rewarded ad does not move the interstitial count, which stays at 9 across the relaunch.
    Pay(Rewarded, 1);
    Launch();
    TakeSent();

    // The first of these ten is the tenth in all and triggers the report. The other nine remain as
    // the stored count. The value comes from CumulativeLtv, not from the payments.
    Pay(Interstitial, 1, 10);
    EXPECT_THAT(TakeSent(),
                ElementsAre("Firebase inter10_shown_ltv value=1.234567 currency='USD'",
                            "AppsFlyer inter10_shown_ltv af_revenue='1.234567' af_currency='USD'"));
    EXPECT_EQ(DataCache::LoadString("inter_based_ltv_sender_data"), R"({"InterstitialCount":9})");
}

TEST_F(PaidEventsAggregatorTest, DamagedRecordsAreLoggedOnceAndStartFromZero) {
    for (const char* key : {"ad_revenue_agg", "fb_ad_revenue_agg", "inter_based_ltv_sender_data"}) {
        // The text breaks off after the comma, so no record can be parsed.
        DataCache::SaveString(key, R"({"TotalMicros":7,)");
    }
    Launch(R"("EnabledAggregators": ["FacebookIap", "InterLtv"])");
    // The second launch finds the damaged records dealt with and adds no exceptions to the three
    // of the first.
    Launch();
    EXPECT_THAT(TakeLog(LogLevel::Exception), SizeIs(3));

    Pay(Interstitial, 5);
    // The sum is 5, not 12, so nothing of the damaged record was carried over.
    EXPECT_EQ(DataCache::LoadString("fb_ad_revenue_agg"), R"({"TotalMicros":5})");
}

TEST_F(PaidEventsAggregatorTest, Inter25WaitsForBothItsCountAndItsRevenue) {
    Launch(R"("EnabledAggregators": ["Inter25"], "Inter25Threshold": 1.0, "Inter25ToFacebook": true)");
    Pay(Footer, 1'000'000);
    // The revenue is reached, but 24 interstitials are one short of the count. The file holds
    // 1'000'000 + 24 * 10 micros and that count.
    Pay(Interstitial, 10, 24);
    EXPECT_EQ(Files::Read(File("inter25.dat"), LargestTestFileBytes), Words({1'000'240, 0, 0, Scale(6), 24}));
    Pay(Interstitial, 10);
    EXPECT_THAT(TakeSent(), ElementsAre("Firebase qv_inter25_last24hr value=1.00025 currency='USD'",
                                        "Facebook fb_mobile_level_achieved value=1.00025 currency='USD'"));
    EXPECT_EQ(Files::Read(File("inter25.dat"), LargestTestFileBytes), Words({0, 0, 0, 0, 0}));

    // Now the count is reached while 25 * 20'000 = 500'000 micros are only half the threshold. The
    // footer payment completes the sum and triggers the events without being an interstitial.
    Pay(Interstitial, 20'000, 25);
    EXPECT_THAT(TakeSent(), IsEmpty());
    Pay(Footer, 500'000);
    EXPECT_THAT(TakeSent(), SizeIs(2));
}

TEST_F(PaidEventsAggregatorTest, Inter25StartsFromWhatItsFilesCanTell) {
    const std::string stored = Words({50, 0, 0, Scale(6), 7});
    const std::string payments = OlderPayment(100, 1) + OlderPayment(200, 0) + OlderPayment(300, 2);
    constexpr const char* badFile = "failed to load saved data.";
    constexpr const char* badOlderFile =
        "Failed to load aggregator data from binary file, resetting to zero.";
    const struct {
        const char* Case;
        std::string Current;
        std::optional<std::string> Older;
        std::uint32_t Micros;
        std::uint32_t Triggers;
        const char* Error = nullptr;
    } cases[] = {
        {"whole", stored, {}, 50, 7},
        {"cut in the count", stored.substr(0, 18), {}, 50, 0, badFile},
        {"scale above 28", Words({50, 0, 0, Scale(29), 7}), {}, 0, 0, badFile},
        {"stray flag", Words({50, 0, 0, Scale(6) | 1, 7}), {}, 0, 0, badFile},
        {"the older wins", stored, Words({3}) + payments, 600, 2},
        {"count beyond the length", stored, Words({0x7FFFFFFF}) + payments, 0, 0, badOlderFile},
        {"negative count", stored, Words({0xFFFFFFFF}) + payments, 0, 0, badOlderFile},
    };
    for (const auto& [name, current, older, micros, triggers, error] : cases) {
        SCOPED_TRACE(name);
        Files::WriteDurably(File("inter25.dat"), current);
        if (older) {
            Files::WriteDurably(File("inter25"), *older);
        }
        Launch(R"("EnabledAggregators": ["Inter25"])");
        // A payment of one micro makes the aggregator write its file, which shows what it had
        // loaded, hence micros + 1 below.
        Pay(Footer, 1);

        EXPECT_EQ(Files::Read(File("inter25.dat"), LargestTestFileBytes),
                  Words({micros + 1, 0, 0, Scale(6), triggers}));
        // The older file is gone after loading, even when it was unreadable, so it cannot override
        // the newer data at the next launch.
        EXPECT_FALSE(std::filesystem::exists(File("inter25")));
        if (error) {
            EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(error)));
        }
    }
}

TEST_F(PaidEventsAggregatorTest, Inter25GoesOnCountingWhenItsFileCannotBeWritten) {
    Launch(R"("EnabledAggregators": ["Inter25"], "Inter25TriggerCount": 2)");
    // A directory with the name of the file makes each attempt to write it fail.
    std::filesystem::create_directories(File("inter25.dat"));
    Pay(Interstitial, 250'000, 2);

    // Each of the two payments fails to save, yet the sum in memory goes on to 0.5 and is
    // reported.
    EXPECT_THAT(TakeLog(LogLevel::Error), Contains(HasSubstr("failed to save its data.")).Times(2));
    EXPECT_THAT(TakeSent(), ElementsAre("Firebase qv_inter25_last24hr value=0.5 currency='USD'"));
}

TEST_F(PaidEventsAggregatorTest, ThePageListsTheLatestPaymentsAndForcesEvents) {
    Launch(R"("EnabledAggregators": ["FacebookIap", "Inter25", "InterLtv"], "Inter25Threshold": 1.5)");
    for (int payment = 1; payment <= 30; ++payment) {
        Pay(Mrec, payment);
    }
    const PageTester page(DeclarePaidEventsAggregatorDebugPage());
    EXPECT_EQ(page.Value("Threshold", 1), "μ$400000 -> ($0.40)");
    EXPECT_EQ(page.Value("Value Threshold"), "1500000 ($1.50)");
    // Newest first: of 30 payments the list keeps those from 30 down to 6.
    EXPECT_THAT(page.Value("Latest 25 Paid Events"),
                testing::AllOf(testing::StartsWith("Mrec\tNet\t30\n"), testing::EndsWith("\nMrec\tNet\t6")));

    // The sections stay, and stay safe to use, when the server switches their aggregators off.
    Remote.Fetch({{"ad_revenue_params", "{}"}});
    page.Press("Force Send Event", 2);
    page.Press("Force Send Event", 3);
    // The payments 1 to 30 add up to 465 micros. Pressing the third section's button adds no
    // event.
    EXPECT_THAT(TakeSent(), ElementsAre("Firebase qv_inter25_last24hr value=0.000465 currency='USD'"));
    // Forcing the event does not reset the sum.
    EXPECT_THAT(page.Value("Data", 2), HasSubstr("0.000465"));

    page.Press("Clear List");
    EXPECT_EQ(page.Value("Latest 25 Paid Events"), "No events have been registered");
}

TEST(MoneyTest, AmountsPrintWithoutSpareDigitsOrWithCents) {
    const struct {
        Decimal Amount;
        // Each amount is given as digits and decimals, so {4, 3} is 0.004. The brief form drops a
        // leading zero and spare digits, which leaves nothing of an amount that rounds to zero.
        // Halves round away from zero: -0.125 becomes -0.13.
        const char* Brief;
        const char* WithCents;
    } cases[] = {
        {0, "", "0.00"},        {{4, 3}, "", "0.00"},        {{10, 2}, ".1", "0.10"},
        {100, "100", "100.00"}, {{10004, 3}, "10", "10.00"}, {{-125, 3}, "-.13", "-0.13"},
    };
    for (const auto& [amount, brief, withCents] : cases) {
        EXPECT_EQ(BriefAmount(amount, 2), brief);
        EXPECT_EQ(DollarsAndCents(amount), withCents);
    }
}

}  // namespace
}  // namespace zezavedi::test
