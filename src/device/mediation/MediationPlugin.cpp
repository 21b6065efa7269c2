/*
 * Defines the Java classes through which the game controls its ads, and routes their static
 * methods to four slots and a small session record. The constructor builds the slots from the
 * profile before it defines the methods that refer to them. Initialize keeps the callback and
 * answers through Start, which parses the configuration and starts the slots; until then they load
 * nothing. The session is copied out whole and written one field at a time under the plug-in's
 * mutex, while the slots have locks of their own.
 */
#include "device/mediation/MediationPlugin.h"

#include <fmt/core.h>

#include "device/Phone.h"
#include "device/mediation/TestAds.h"
#include "device/screen/Dialog.h"

namespace zezavedi::device {
namespace {

using Object = const sdk::JavaObject&;
using Text = const std::string&;

constexpr std::string_view Package = "com.tarvex.android.mediation";
constexpr std::string_view Mediations[] = {"admob.QVADSAdmobMediation", "max.QVADSMaxMediation",
                                           "pbmax.QVADSPBMaxMediation",
                                           "pbmaxfloor.QVADSPBMaxFloorMediation"};

// These sizes are in dp and become pixels in ToPixels, with the density of the profile.
constexpr Vec2 MrecDp{300, 250};
constexpr Vec2 PhoneBannerDp{320, 50};
constexpr Vec2 TabletBannerDp{728, 90};

constexpr double UsualLoadSeconds = 0.5;
constexpr int UsualBannerMicros = 300;
constexpr int UsualMrecMicros = 900;
constexpr int UsualInterstitialMicros = 8'000;
constexpr int UsualRewardedMicros = 15'000;

/// A setting of the format's own goes before the one for all formats.
AdSupply ReadSupply(const Phone& phone, std::string_view format, int usualRevenueMicros) {
    const Section all = phone.Profile().Child("mediation");
    const Section own = all.Child(format);
    // The choice is made for each key by itself, so a format may set one key and take the others
    // from the common section. With "fill" false in "mediation" and true in its "banner", only
    // banners fill. The declared return type makes it hand out a reference; without it the section
    // would be copied.
    const auto with = [&](std::string_view key) -> const Section& { return own.Has(key) ? own : all; };
    return {
        .Fills = with("fill").Bool("fill", true),
        .LoadSeconds = with("loadSeconds").Seconds("loadSeconds", UsualLoadSeconds),
        .RevenueMicros = with("revenueMicros").Int("revenueMicros", usualRevenueMicros),
        .Currency = with("currency").Text("currency", "USD"),
        .AdapterName = with("adapterName").Text("adapterName", "com.example.ads.TestAdapter"),
        .Show = with("show").Choice<ShowOutcome>("show", {{"opens", ShowOutcome::Opens},
                                                          {"refused", ShowOutcome::Refused},
                                                          {"neverOpens", ShowOutcome::NeverOpens},
                                                          {"closesUnshown", ShowOutcome::ClosesUnshown}}),
    };
}

Vec2 ToPixels(const Profile& profile, Vec2 dp) {
    // The cap keeps an ad from being larger than the screen: 728 dp at density 2 are 1456 pixels,
    // cut to 1080 on a screen 1080 wide. Each axis is capped by itself, so the proportions may
    // change.
    return glm::min(glm::round(dp * profile.Density()), Vec2(profile.Screen.Width, profile.Screen.Height));
}

Vec2 BannerPixels(const Profile& profile) {
    // The height that the profile gives for the footer ad decides: 50 dp still means the phone's
    // banner, and anything above it the tablet's.
    const bool isTablet = static_cast<float>(profile.FooterAdHeightInDp()) > PhoneBannerDp.y;
    return ToPixels(profile, isTablet ? TabletBannerDp : PhoneBannerDp);
}

/// The rest of the document stays as it came, byte for byte.
std::string WithoutMediationKey(std::string configJson) {
    constexpr std::string_view opening = R"("mediationKey":")";
    const std::size_t member = configJson.find(opening);
    if (member == std::string::npos) {
        return configJson;
    }
    const std::size_t begin = member + opening.size();
    std::size_t end = begin;
    while (end < configJson.size() && configJson[end] != '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // value. In a\"b" the scan steps over a, the escaped pair and b, and stops at the last
        // quote.
        end += configJson[end] == '\\' ? 2 : 1;
    }
    // When the text ends in a backslash, the end lies one past the size; replace cuts the count to
    // what is there.
    return configJson.replace(begin, end - begin, Journal::Masked);
}

}  // namespace

MediationPlugin::MediationPlugin(Phone& phone)
    : _banner(phone.Thread(), "banner", ReadSupply(phone, "banner", UsualBannerMicros),
              BannerPixels(phone.Profile()), OpenTestBanner),
      _mrec(phone.Thread(), "mrec", ReadSupply(phone, "mrec", UsualMrecMicros),
            ToPixels(phone.Profile(), MrecDp), OpenTestRectangle),
      _interstitial(phone.Thread(), "interstitial",
                    ReadSupply(phone, "interstitial", UsualInterstitialMicros),
                    FullscreenAdSlot::Kind::Interstitial),
      _rewarded(phone.Thread(), "rewarded", ReadSupply(phone, "rewarded", UsualRewardedMicros),
                FullscreenAdSlot::Kind::Rewarded) {
    // Register does nothing in these classes; the ads are run by the plug-in class defined after
    // them.
    for (const std::string_view mediation : Mediations) {
        phone.DefineClass(fmt::format("{}.implementation.mediation.{}", Package, mediation))
            .Static("Register", [] {});
    }
    JavaClassDefinition& plugin = phone.DefineClass(fmt::format("{}.QVADSPlugin", Package));
    DefineGeneralMethods(plugin);
    DefinePlacedMethods(plugin);
    DefineFullscreenMethods(plugin);
}

void MediationPlugin::DefineGeneralMethods(JavaClassDefinition& plugin) {
    plugin
        .Static("Initialize", [this](const Call& call, Object /*activity*/, Text configJson,
                                     Object callback) { Initialize(call, configJson, callback); })
        .Mask("Initialize", 1, WithoutMediationKey)
        .Static("UpdateAllowedTypes",
                [this](bool banner, bool mrec, bool interstitial, bool rewarded) {
                    // The game gives all four values at once. A slot whose value stays the same
                    // keeps its ad, since SetAllowed acts only on a change.
                    _banner.SetAllowed(banner);
                    _mrec.SetAllowed(mrec);
                    _interstitial.SetAllowed(interstitial);
                    _rewarded.SetAllowed(rewarded);
                })
        .Static("UpdateConsentStatus",
                [this](bool /*isInOptInCountry*/, bool isGiven) { Set(&Session::IsConsentGiven, isGiven); })
        .Static("EnableTestMode", [this](bool isEnabled) { Set(&Session::IsTestMode, isEnabled); })
        .Static("SetAudioMuted", [this](bool isMuted) { Set(&Session::IsMuted, isMuted); })
        .Static("OpenDebugInspector", [this](const Call& call) { OpenDebugInspector(call); })
        .Static("GetVersion", [] { return "1.0.0"; })
        .Static("GetNetworkSDKVersion", [] { return "1.0.0-test"; })
        .Static("GetAdapterStatus", [this] { return AdapterStatus(); });
}

void MediationPlugin::DefinePlacedMethods(JavaClassDefinition& plugin) {
    // Both formats get the same five methods, named by joining the parts: "Show" and "Banner" make
    // ShowBanner.
    for (const auto& [format, slot] : {std::pair("Banner", &_banner), std::pair("Mrec", &_mrec)}) {
        const std::string name = format;
        // The methods outlive this loop, so they must refer to the slot itself, a member of the
        // plug-in, and not to the loop's variable.
        PlacedAdSlot& ad = *slot;
        plugin.Static("Set" + name + "Callback", [&ad](Object callback) { ad.SetCallback(callback); })
            .Static("Show" + name, [&ad] { ad.SetShown(true); })
            .Static("Hide" + name, [&ad] { ad.SetShown(false); })
            .Static("Get" + name + "WidthInPixels", [&ad] { return ad.SizeInPixels().x; })
            .Static("Get" + name + "HeightInPixels", [&ad] { return ad.SizeInPixels().y; });
    }
    // These names follow no common pattern and are written out. ShowMrecOnPosition does the same
    // as ShowMrec, because the slot already holds the position it was last given.
    plugin.Static("PutBannerOnTop", [this] { _banner.PutOn(Anchor::Top); })
        .Static("PutBannerOnBottom", [this] { _banner.PutOn(Anchor::Bottom); })
        .Static("SetBannerPosition", [this](int x, int y) { _banner.SetPosition(x, y); })
        .Static("PutMrecOnTopCenter", [this] { _mrec.PutOn(Anchor::Top); })
        .Static("PutMrecOnBottomCenter", [this] { _mrec.PutOn(Anchor::Bottom); })
        .Static("SetMrecPositionFromTopLeft", [this](int x, int y) { _mrec.SetPosition(x, y); })
        .Static("ShowMrecOnPosition", [this] { _mrec.SetShown(true); });
}

void MediationPlugin::DefineFullscreenMethods(JavaClassDefinition& plugin) {
    for (const auto& [format, slot] :
         {std::pair("Interstitial", &_interstitial), std::pair("Rewarded", &_rewarded)}) {
        const std::string name = format;
        FullscreenAdSlot& ad = *slot;
        // Show gets the call itself, so that the slot can let it fail or answer later; the
        // returned value only tells whether the ad was accepted.
        plugin.Static("Set" + name + "Callback", [&ad](Object callback) { ad.SetCallback(callback); })
            .Static("Is" + name + "Loaded", [&ad] { return ad.IsLoaded(); })
            .Static("Show" + name, [&ad](const Call& call) { return ad.Show(call); });
    }
}

void MediationPlugin::Initialize(const Call& call, Text configJson, Object callback) {
    // Kept before the answer is arranged, as OpenDebugInspector reports its failures through the
    // same callback.
    Set(&Session::Callback, callback);
    // Serves success and failure alike: an empty optional means that the plug-in has started, a
    // text is the error.
    const auto report = [callback](const std::optional<std::string>& error) {
        callback.Call("onMediationInitializedCallback", error);
    };
    // Both parameters are references, so the lambdas hold copies for an answer that comes after
    // this method has returned.
    call.Answer([this, configJson, report] { report(Start(configJson)); }, report);
}

std::optional<std::string> MediationPlugin::Start(Text configJson) {
    try {
        const Section config = Section::Parse(configJson, "The mediation's configuration");
        // Both settings are read before any slot starts, so a MalformedSection from either leaves
        // the name and the slots as they were. The refresh time goes to all four slots, but only
        // the placed ones use it.
        const double refreshSeconds = config.Number("bannerRefreshInSeconds");
        Set(&Session::MediationName, config.Text("mediationName"));
        for (AdSlot* slot : Slots()) {
            slot->Start(refreshSeconds);
        }
        return std::nullopt;
    } catch (const MalformedSection& error) {
        return error.what();
    }
}

void MediationPlugin::OpenDebugInspector(const Call& call) {
    const auto fail = [this](Text reason) {
        // The callback is looked up when the failure happens. Before Initialize there is none, and
        // the failure is reported to nobody.
        if (const sdk::JavaObject callback = CurrentSession().Callback) {
            callback.Call("onAdInspectorFailedToOpenCallback", reason);
        }
    };
    const auto open = [this, fail] {
        // One copy serves the whole text, so its lines belong to the same moment. The mutex is
        // free again before the slots take their own locks.
        const Session session = CurrentSession();
        // The name is set only in Start, so an empty one stands for a plug-in that has not
        // started.
        if (session.MediationName.empty()) {
            return fail("The mediation is not initialized.");
        }
        std::string text =
            fmt::format("Mediation: {}\nTest mode: {}\nConsent given: {}\nMuted: {}\n", session.MediationName,
                        session.IsTestMode, session.IsConsentGiven, session.IsMuted);
        for (const AdSlot* slot : Slots()) {
            text += "\n" + slot->Status();
        }
        ShowDialog({.Name = "AdInspector",
                    .Shape = DialogShape::Sheet,
                    .Title = "Test ad inspector",
                    .Text = text,
                    .Buttons = {{"Close", {}}},
                    .OnBack = [] {}});
    };
    call.Answer(open, fail);
}

std::string MediationPlugin::AdapterStatus() {
    // Gives an empty text before the start, and afterwards the name followed by ": ready".
    const std::string name = CurrentSession().MediationName;
    return name.empty() ? "" : name + ": ready";
}

MediationPlugin::Session MediationPlugin::CurrentSession() const {
    // The copy is finished before the lock is released, so the caller can read it without holding
    // anything.
    const std::scoped_lock lock(_mutex);
    return _session;
}

// Value is deduced from both arguments, which must agree exactly: a string literal does not match
// a std::string field. The mutex is not recursive, so no caller may hold it.
template <class Value>
void MediationPlugin::Set(Value Session::*field, const Value& value) {
    const std::scoped_lock lock(_mutex);
    _session.*field = value;
}

}  // namespace zezavedi::device
