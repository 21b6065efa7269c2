// The data of the tooling that installs plug-ins into a phone build. The running game reads none of it.
#pragma once

#include <string>
#include <vector>

#include "core/description/Description.h"

namespace zezavedi {

/// Which files the tooling writes.
struct PluginsBuilderConfig {
    bool AndroidManifest = true;
    bool GradleBaseProjectTemplate = true;
    bool LauncherManifest = true;
    bool GradleMainTemplate = true;
    bool GradleLauncherTemplate = true;
    bool PluginsAndroidIgnoreAssembly = true;
    bool GradlePropertiesTemplate = true;
    bool UserProguardFile = true;
    bool SettingsTemplateFile = true;
    bool Firebase = true;
    bool StatusBarManager = true;
};
ZZ_RECORD(PluginsBuilderConfig, (),
          (AndroidManifest, GradleBaseProjectTemplate, LauncherManifest, GradleMainTemplate,
           GradleLauncherTemplate, PluginsAndroidIgnoreAssembly, GradlePropertiesTemplate, UserProguardFile,
           SettingsTemplateFile, Firebase, StatusBarManager));

struct PluginsInstallConfig {
    int Version = 0;
    std::vector<std::string> InstalledFiles;
    std::vector<std::string> InstalledPackages;
};
ZZ_RECORD(PluginsInstallConfig, (), (Version, InstalledFiles, InstalledPackages));

/// The platforms that a plug-in is for.
struct PluginsPluginAttribute {
    bool Android = true;
    bool Ios = true;
};

/// A file of a plug-in, and the name it is installed under.
struct PluginsFileAttribute {
    std::string File;
    std::string RenamedFile;
};

}  // namespace zezavedi
