// The device profile: what kind of phone is simulated, and how its stand-ins behave.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "device/phone/Section.h"
#include "engine/runtime/Engine.h"

namespace zezavedi::device {

inline constexpr std::string_view DefaultProfileName = "phone";

/// The members that concern the whole phone are read here; each stand-in reads a child of its own.
class Profile : public Section {
public:
    /// Throws `MalformedSection`.
    explicit Profile(const Section& root);

    /// Lays a profile over the default one. A plain name means devices/NAME.json among the assets,
    /// anything else a file. Throws an error that names the cause.
    static Profile Load(std::string_view nameOrFile, const std::vector<std::filesystem::path>& assetFolders);

    /// An ISO 3166 code in upper case. Like the language, it is the host's unless the profile states it.
    std::string Country;
    std::string Language;
    int ApiLevel = 0;
    bool IsDebugBuild = false;
    std::string Model;
    int MemoryMegabytes = 0;
    ScreenInfo Screen;
    NetworkReachability Network = NetworkReachability::NotReachable;
    std::chrono::seconds ClockOffset{0};

    /// Pixels for each density-independent pixel.
    float Density() const;
    /// A tablet, whose smaller side is over 600 dp, gets a higher banner.
    int FooterAdHeightInDp() const;
};

}  // namespace zezavedi::device
