#include "engagement/support/Tickets.h"

#include <fmt/format.h>

#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/util/BuildInfo.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "localization/Language.h"
#include "localization/LocalizationController.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"

namespace zezavedi::engagement {
namespace {

// The ids that the desk has given to its ticket fields.
constexpr std::int64_t CATEGORY_FIELD = 11600198080285;
// From here on, the ids are those that AddIdentifierCustomFields sends with every ticket. The one
// above is used by CategoryField alone.
constexpr std::int64_t BUNDLE_ID_FIELD = 19434002376349;
constexpr std::int64_t COMPANY_NAME_FIELD = 19434027132445;
constexpr std::int64_t PRODUCT_NAME_FIELD = 19434034512413;
constexpr std::int64_t DEVICE_PLATFORM_FIELD = 360000039705;
constexpr std::int64_t DEVICE_TYPE_FIELD = 360000039725;
constexpr std::int64_t IS_TESTER_FIELD = 19434312170013;
constexpr std::int64_t VERSION_FIELD = 19434345809053;
constexpr std::int64_t BUILD_VERSION_FIELD = 19434355481629;
constexpr std::int64_t QV_VERSION_FIELD = 19434379805981;
constexpr std::int64_t ENGINE_VERSION_FIELD = 19434396480413;
constexpr std::int64_t OPERATING_SYSTEM_FIELD = 360011825718;
constexpr std::int64_t SHORTCODE_2_FIELD = 19434472062109;
constexpr std::int64_t SHORTCODE_FIELD = 22458998604957;
constexpr std::int64_t PHONE_MODEL_FIELD = 22199971314717;
constexpr std::int64_t SCREEN_WIDTH_FIELD = 22200015601437;
constexpr std::int64_t SCREEN_HEIGHT_FIELD = 22200025948957;
constexpr std::int64_t SCREEN_DPI_FIELD = 22200032348957;
constexpr std::int64_t SYSTEM_LANGUAGE_FIELD = 22479554377245;
constexpr std::int64_t COUNTRY_FIELD = 22479592302237;
constexpr std::int64_t SELECTED_LANGUAGE_FIELD = 22479562075549;
constexpr std::int64_t UNIQUE_ID_FIELD = 28098613135133;
constexpr std::int64_t ADDITIONAL_GAME_INFO_FIELD = 28248629280285;

const CoreConfiguration& Core() {
    return Services::Configurations()->Get<CoreConfiguration>();
}

}  // namespace

std::string_view Tickets::GetBuildTargetString() {
    return "Android";
}

// A product "Foo" at version 1.2 from a company "Bar" gives "Foo Bar Android v1.2".
std::string Tickets::GetZendeskSubject() {
    const ApplicationInfo& app = Application::Info();
    return fmt::format("{} {} {} v{}", app.ProductName, Core().CompanyName, GetBuildTargetString(),
                       app.Version);
}

std::string Tickets::GetZendeskSubjectForAppRating() {
    // Unlike the contact subject, this one takes the name from the configuration, has no "v"
    // before the version, and ends with the build number.
    return fmt::format("Rating Feedback {} {} {} {} {}", Core().AppName, Core().CompanyName,
                       GetBuildTargetString(), Application::Info().Version, BuildNumber::GetBuildNumber());
}

std::string Tickets::GetZenDeskBody() {
    const ApplicationInfo& app = Application::Info();
    const std::string lines[] = {
        "App Name: " + app.ProductName,
        "App Display Name: " + LocalizationController::AppName(),
        "Device Model: " + Native::DeviceModel(),
        "Operation System: " + app.OperatingSystem,
        "Language: " + EnumName(LocalizationController::CurrentLanguage()),
        "Device Language: " + EnumName(DeviceLanguage()),
        "Country: " + Native::CountryCode(),
        "App Version: " + app.Version,
        fmt::format("Screen Dimension: {} x {} pixels", Screen::Width(), Screen::Height()),
    };
    // The line feeds go between the lines, so the block does not end with one.
    return Join(lines, "\n");
}

sdk::TicketField Tickets::CategoryField(std::string_view category) {
    // Each space and each comma becomes an underscore of its own, so "Bug, other" gives
    // "bug__other". Rewording a category therefore changes the value that is sent.
    return {CATEGORY_FIELD, ToLower(ReplaceAll(ReplaceAll(category, " ", "_"), ",", "_"))};
}

sdk::TicketRequester Tickets::AppRatingRequester() {
    // The lower-cased short code is used on both sides of the at sign, so all ratings of one game
    // share one requester, and different short codes give different ones.
    return {.Email = fmt::format("{0}@{0}.com", ToLower(Core().GameShortCode)), .Name = "App Rating User"};
}

void SupportProvider::Initialize(IMediator& mediator) {
    // The SDK may be initialised again.
    mediator.Unlisten<CustomKey>(*this);
    mediator.ReadHistoryAndListen<CustomKey>(
        *this, [this](const CustomKey& custom) { AppendCustomGameFieldData(custom.Key, custom.Value); });
}

// The request comes by value, so the identifying fields go into this copy and the caller's own
// request stays as it was.
Task<> SupportProvider::Submit(sdk::TicketRequest request,
                               const std::vector<std::string>& attachments) const {
    AddIdentifierCustomFields(request.CustomFields);
    return sdk::Get<sdk::ISupportDesk>().CreateRequest(request, attachments);
}

void SupportProvider::AppendCustomGameFieldData(const std::string& key, const std::string& value) {
    // A key without a name is ignored. For a known key the latest value replaces the earlier one,
    // so a ticket shows the state at the time it is filed.
    if (!key.empty()) {
        _gameFieldData.insert_or_assign(key, value);
    }
}

std::string SupportProvider::GameFieldDataToString() const {
    std::string text;
    for (const auto& [key, value] : _gameFieldData) {
        // Every pair ends with a line feed, the last one too. Without any custom keys the text is
        // empty, and the field is sent all the same.
        text += fmt::format("{}: {}\n", key, value);
    }
    return text;
}

void SupportProvider::AddIdentifierCustomFields(std::vector<sdk::TicketField>& fields) const {
    const ApplicationInfo& app = Application::Info();
    const CoreConfiguration& core = Core();
    // The test-device service may be absent, and the player then counts as a normal one.
    const bool isTester = Services::TestDevice() && Services::TestDevice()->IsEnabled();
    // Numbers are turned into text here, as the values of all these fields are given as strings. A
    // new field needs both its id above and a row in this table.
    const sdk::TicketField identifiers[] = {
        {BUNDLE_ID_FIELD, core.BundleId},
        {COMPANY_NAME_FIELD, core.CompanyName},
        {PRODUCT_NAME_FIELD, app.ProductName},
        {DEVICE_PLATFORM_FIELD, Native::IsIos() ? "os_ios" : "os_android"},
        {DEVICE_TYPE_FIELD, Native::IsTablet() ? "devicetype_tablet" : "devicetype_mobile"},
        {IS_TESTER_FIELD, isTester ? "tester" : "normal"},
        {VERSION_FIELD, app.Version},
        {BUILD_VERSION_FIELD, std::to_string(BuildNumber::GetBuildNumber())},
        {QV_VERSION_FIELD, FrameworkVersion::Get()},
        // The engine is released with the game, and shares its version.
        {ENGINE_VERSION_FIELD, app.Version},
        {OPERATING_SYSTEM_FIELD, app.OperatingSystem},
        {SHORTCODE_2_FIELD, core.GameShortCode},
        {SHORTCODE_FIELD, core.GameShortCode},
        {PHONE_MODEL_FIELD, Native::DeviceModel()},
        {SCREEN_WIDTH_FIELD, std::to_string(Screen::Width())},
        {SCREEN_HEIGHT_FIELD, std::to_string(Screen::Height())},
        {SCREEN_DPI_FIELD, NumberText(Screen::Info().Dpi)},
        {SYSTEM_LANGUAGE_FIELD, EnumName(DeviceLanguage())},
        {COUNTRY_FIELD, Native::CountryCode()},
        {SELECTED_LANGUAGE_FIELD, EnumName(LocalizationController::CurrentLanguage())},
        {UNIQUE_ID_FIELD, app.DeviceId},
        {ADDITIONAL_GAME_INFO_FIELD, GameFieldDataToString()},
    };
    // Appended, so that fields the caller has set, such as the category, stay in front.
    fields.insert(fields.end(), std::begin(identifiers), std::end(identifiers));
}

}  // namespace zezavedi::engagement
