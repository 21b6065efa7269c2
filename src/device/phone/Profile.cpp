/*
 * Builds a device profile from two layers of JSON, the default one with the named one laid over
 * it. `Load` finds and parses each layer, merges them and hands the result to the constructor,
 * which reads the members through the `Section` it derives from. Country and language fall back on
 * the host's locale, while a screen measure out of range is rejected with an error that names its
 * key.
 */
#include "device/phone/Profile.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "device/phone/NetworkSetting.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace zezavedi::device {
namespace {

/// Some settings laid over the shipped phone.
constexpr std::size_t LargestProfileBytes = 1 << 20;
constexpr float BaselineDpi = 160;
constexpr int SmallestSidePixels = 100;
constexpr int LargestSidePixels = 8192;
constexpr int LowestDpi = 40;
constexpr int HighestDpi = 1200;

// What stays when the host's environment names no usable language or country.
struct Locale {
    std::string Language = "en";
    std::string Country = "US";
};

bool ConsistsOf(std::string_view text, char first, char last) {
    return std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

std::string_view HostLocaleName() {
    // The order is that in which POSIX ranks these variables; one that is set but empty is passed
    // over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return {};
}

/// From a name such as "de_AT.UTF-8@euro". "C" and "POSIX" say nothing.
Locale HostLocale() {
    std::string_view name = HostLocaleName();
    name = name.substr(0, name.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    // For "de_AT" this starts at 3 and gives "AT". For a bare "de" it would start at 3 too, past
    // the end, where `substr` throws; `min` makes it 2, which gives an empty country.
    const std::string_view country = name.substr(std::min(name.size(), language.size() + 1));

    Locale locale;
    // Each part is judged alone, so "de" gives "de" with "US". "C" is too short and "POSIX" is not
    // in lower case, so both leave the defaults.
    if (language.size() >= 2 && ConsistsOf(language, 'a', 'z')) {
        locale.Language = language;
    }
    if (country.size() == 2 && ConsistsOf(country, 'A', 'Z')) {
        locale.Country = country;
    }
    return locale;
}

/// In lower case it would match none of the lists of countries that decide about consent.
std::string ReadCountry(const Section& section) {
    std::string country = section.Text("country", HostLocale().Country);
    for (char& letter : country) {
        letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return country;
}

int IntBetween(const Section& section, std::string_view key, int low, int high) {
    const int value = section.Int(key);
    if (value < low || value > high) {
        // `Reject` throws, so only a value within the bounds, both included, is returned.
        section.Reject(key, fmt::format("from {} to {}", low, high));
    }
    return value;
}

ScreenInfo ReadScreen(const Section& section) {
    ScreenInfo screen;
    screen.Width = IntBetween(section, "width", SmallestSidePixels, LargestSidePixels);
    screen.Height = IntBetween(section, "height", SmallestSidePixels, LargestSidePixels);
    screen.Dpi = static_cast<float>(IntBetween(section, "dpi", LowestDpi, HighestDpi));
    // A square screen counts as portrait.
    screen.Orientation =
        screen.Width > screen.Height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;

    const Section insets = section.Child("safeAreaInsets");
    const auto inset = [&](std::string_view edge, int side) {
        // With a third of the side as the limit, two opposite insets leave at least a third of it:
        // 1080 pixels allow 360 on the left and 360 on the right.
        return static_cast<float>(IntBetween(insets, edge, 0, side / 3));
    };
    screen.UnsafeEdges.Left = inset("left", screen.Width);
    screen.UnsafeEdges.Right = inset("right", screen.Width);
    screen.UnsafeEdges.Top = inset("top", screen.Height);
    screen.UnsafeEdges.Bottom = inset("bottom", screen.Height);
    return screen;
}

std::filesystem::path Locate(std::string_view nameOrFile,
                             const std::vector<std::filesystem::path>& assetFolders) {
    // A slash or a dot marks a file, so "phone" is looked up among the assets but "phone.json" is
    // a path. A plain name that no asset folder has is tried as a path as well.
    const bool isPlainName = nameOrFile.find_first_of("/.") == std::string_view::npos;
    auto shipped = Resources::FindIn(assetFolders, fmt::format("devices/{}.json", nameOrFile));
    return isPlainName && shipped ? *shipped : std::filesystem::path(nameOrFile);
}

Section ReadLayer(std::string_view nameOrFile, const std::vector<std::filesystem::path>& assetFolders) {
    const std::string source = fmt::format("The device profile {}", nameOrFile);
    const std::optional<std::string> text =
        Files::Read(Locate(nameOrFile, assetFolders), LargestProfileBytes);
    if (!text) {
        throw std::runtime_error(source + " is missing or cannot be read.");
    }
    return Section::Parse(*text, source);
}

}  // namespace

Profile::Profile(const Section& root)
    : Section(root),
      Country(ReadCountry(*this)),
      Language(Text("language", HostLocale().Language)),
      ApiLevel(Int("apiLevel")),
      IsDebugBuild(Bool("debugBuild")),
      Model(Text("model")),
      MemoryMegabytes(Int("memoryMegabytes")),
      Screen(ReadScreen(Child("screen"))),
      Network(ReadNetwork(*this)),
      ClockOffset(Int("clockOffsetSeconds")) {}

Profile Profile::Load(std::string_view nameOrFile, const std::vector<std::filesystem::path>& assetFolders) {
    const Section defaults = ReadLayer(DefaultProfileName, assetFolders);
    // The merged section takes the source of the named layer, so a later error names that profile
    // even if the bad value came from the default one.
    return Profile(defaults.OverlaidWith(ReadLayer(nameOrFile, assetFolders)));
}

int Profile::FooterAdHeightInDp() const {
    constexpr float LargestPhoneDp = 600;
    constexpr int PhoneBannerDp = 50;
    constexpr int TabletBannerDp = 90;
    // Taking the smaller side gives the same banner however the phone is turned. At 480 dpi the
    // density is 3, so 1080 pixels are 360 dp and get 50; at 320 dpi, 1600 pixels are 800 dp and
    // get 90. Exactly 600 dp still gets 50.
    const auto smallerSide = static_cast<float>(std::min(Screen.Width, Screen.Height));
    return smallerSide / Density() > LargestPhoneDp ? TabletBannerDp : PhoneBannerDp;
}

float Profile::Density() const {
    return Screen.Dpi / BaselineDpi;
}

}  // namespace zezavedi::device
