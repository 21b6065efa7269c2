// The state of remote configuration, and every key with its value and the value's source.
#include "analytics/DebugPages.h"
#include "analytics/remoteconfig/RemoteConfig.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/StringExtensions.h"
#include "core/util/time/TimeHelper.h"
#include "debug/look/PrettyJson.h"
#include "debug/menu/DebugPage.h"
#include "engine/base/Log.h"
#include "sdk/Installed.h"

namespace zezavedi::sdk {

// The page prints these enums by name, through EnumName.
ZZ_ENUM(ValueSource, Static, Remote, Default);
ZZ_ENUM(FetchStatus, Success, Failure, Pending);
ZZ_ENUM(FetchFailureReason, None, Error);

}  // namespace zezavedi::sdk

namespace zezavedi::analytics {
namespace {

constexpr float CopyButtonScale = 0.8F;

std::string TimeText(Clock::Instant time) {
    return TimeHelper::ToDateTime(std::chrono::system_clock::to_time_t(time)).ToString("M/d/yyyy h:mm:ss tt");
}

std::string ConfigInfoText() {
    // Empty as long as the SDK has no information to give, so it must be tested before any field
    // is read.
    const std::optional<sdk::ConfigInfo> info = sdk::Get<sdk::IFirebaseRemoteConfig>().Info();
    if (!info) {
        return "Not yet ready.";
    }
    return fmt::format(
        "LastFetchStatus: {0}\nFetchTime: {1}\nLastFetchFailureReason: {2}\nThrottledEndTime: {3}",
        EnumName(info->LastFetchStatus), TimeText(info->FetchTime), EnumName(info->LastFetchFailureReason),
        TimeText(info->ThrottledEndTime));
}

std::string ConfigSettingsText() {
    const sdk::ConfigSettings settings = sdk::Get<sdk::IFirebaseRemoteConfig>().Settings();
    // The count is in milliseconds and TimeSpan takes ticks, hence the factor. An interval of
    // 43200000 ms is thus also shown as a span of twelve hours.
    const auto interval = settings.MinimumFetchInterval.count();
    return fmt::format("FetchTimeout: {0}ms\nMinFetchInterval: {1}ms ({2})", settings.FetchTimeout.count(),
                       interval, TimeSpan(interval * TimeSpan::TicksPerMillisecond).ToString());
}

std::string SourceText(sdk::ValueSource source) {
    const std::string name = EnumName(source);
    switch (source) {
        case sdk::ValueSource::Remote: return ColorUtilities::ToGreen(name);
        case sdk::ValueSource::Default: return ColorUtilities::ToYellow(name);
        // Static is what is left here. Firebase gives it for a key with neither a remote nor a
        // default value, so it stands out in red.
        default: return ColorUtilities::ToRed(name);
    }
}

class RemoteConfigDebugPage final : public DebugMenuPage {
public:
    RemoteConfigDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, RemoteConfig& config)
        : DebugMenuPage(debugSystem, refs), _config(config) {}

    std::string PageTitle() const override { return "Remote Config"; }

private:
    void BuildPage() override {
        AddText("Status: ", [this] { return EnumName(_config.Status()); });
        AddLongText("Config Info", ConfigInfoText);
        AddLongText("ConfigSettings", ConfigSettingsText);
        AddText("Values");
        // Shows what is known already, without waiting for a fetch.
        UpdateLayout();
        // Values may still change while the fetch is not done, so the list is laid out again when
        // it ends. After a finished fetch no listener is needed.
        if (_config.Status() != RemoteConfigStatus::Fetched) {
            _config.OnConfigFetched().Add(*this, [this] { UpdateLayout(); });
        }
    }

    void UpdateLayout() {
        // The exchange empties the member before the new rows are added, so their indices start
        // from 0 again. The old controls stay alive in the temporary until the loop has removed
        // them.
        for (const Ref<Control>& control : std::exchange(_valueControls, {})) {
            RemoveItem(control);
        }
        for (const std::string& key : _config.Keys()) {
            AddValue(key, _config.GetValue(key));
        }
    }

    void AddValue(const std::string& key, const sdk::ConfigValue& value) {
        // Reported but not skipped: the key still gets its rows, with the source in red.
        if (value.Source == sdk::ValueSource::Static) {
            Log::Exception(
                std::runtime_error("Static value shown for key " + key + ", in a list of know keys"));
        }
        const std::string text = PrettyJson(value.StringValue);
        // An index and not a reference or iterator, since the vector may move its elements as it
        // grows. The first key gets 0, the second 3, the third 6.
        const std::size_t first = _valueControls.size();
        // The order of the three additions matters: ToggleDetails finds the copy button and the
        // text right behind the key's button.
        _valueControls.emplace_back(AddButton(key, [this, first] { ToggleDetails(first); }));
        // Copies the formatted value alone, without the source line that the text below puts
        // before it.
        Control& copy = AddButton("Copy", [text] { CopyToClipboard(text); });
        copy.Object().SetLocalScale(CopyButtonScale);
        _valueControls.emplace_back(copy);
        _valueControls.emplace_back(AddLongText("", "Source: " + SourceText(value.Source) + "\n\n" + text));
        // Called once at the start to switch the new details off, so the page opens as a list of
        // keys.
        ToggleDetails(first);
    }

    /// Shows or hides the two controls that follow a key's button.
    void ToggleDetails(std::size_t keyButton) {
        for (const std::size_t detail : {keyButton + 1, keyButton + 2}) {
            SceneObject& object = _valueControls[detail]->Object();
            // Each control is flipped from its own state, so the two stay in step only as long as
            // nothing else switches one of them.
            object.SetActive(!object.IsActiveSelf());
        }
    }

    RemoteConfig& _config;
    // Three for each key, in order: its button, the copy button and the text. Anything added
    // between them would break the indices held by the buttons.
    std::vector<Ref<Control>> _valueControls;
};
ZZ_NAMED(RemoteConfigDebugPage);

}  // namespace

DebugPageRegistration DeclareRemoteConfigDebugPage() {
    return DebugPage<RemoteConfigDebugPage, RemoteConfig>({.TabColor = LilacTab})
        .ModuleDependency<RemoteConfig>();
}

}  // namespace zezavedi::analytics
