// The package manager and the store. The profile's "installedApps" lists the packages that are there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zezavedi::device {

class Phone;

class InstalledApps {
public:
    explicit InstalledApps(Phone& phone);

    /// The game itself always is.
    bool IsInstalled(std::string_view package) const;
    /// Safe from any thread.
    static void ShowStorePage(const std::string& package);

private:
    const std::vector<std::string> _packages;
};

}  // namespace zezavedi::device
