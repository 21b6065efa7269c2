// Every configuration that this build carries, field by field. A secret shows only its mask.
#include <fmt/format.h>

#include "core/config/IConfigurationManager.h"
#include "core/description/ValueView.h"
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/StringExtensions.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "engine/text/Utf8.h"

namespace zezavedi {
namespace {

void AppendLine(std::string& text, std::size_t level, std::string_view line) {
    text += fmt::format(" {}{} {}\n", std::string(level, ' '), std::string(level, '-'), line);
}

void AppendFields(std::string& text, const ValueView& object, std::size_t level);

void AppendElements(std::string& text, const ValueView& sequence, std::size_t level) {
    const std::size_t lengthBefore = text.size();
    if (const auto* characters = sequence.As<std::string>()) {
        for (std::string_view rest = *characters; !rest.empty();) {
            std::string character;
            AppendCodePoint(character, TakeCodePoint(rest));
            AppendLine(text, level, character);
        }
    }
    sequence.ForEachElement([&text, level](const ValueView& element, const ValueView& key) {
        if (key.IsNull()) {
            AppendLine(text, level, element.ToString());
            AppendFields(text, element, level);
        } else {
            AppendLine(text, level, fmt::format("[{}, {}]", key.ToString(), element.ToString()));
        }
    });
    if (text.size() == lengthBefore) {
        AppendLine(text, level, "<color=red>[Empty]</color>");
    }
}

void AppendFields(std::string& text, const ValueView& object, std::size_t level) {
    if (object.IsSequence() || object.As<std::string>()) {
        AppendElements(text, object, level);
        return;
    }
    for (const auto& [name, value] : object.Fields()) {
        if (value.IsScalar()) {
            const std::string_view bareName = name.substr(name.starts_with('_') ? 1 : 0);
            AppendLine(text, level,
                       fmt::format("{}: {}", bareName, ColorUtilities::ToGreen(value.ToString())));
        } else if (!value.IsNull()) {
            AppendLine(text, level, name);
            AppendFields(text, value, level + 1);
        }
    }
}

class ConfigurationsDebugPage final : public DebugMenuPage {
public:
    ConfigurationsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                            const IConfigurationManager& configurations)
        : DebugMenuPage(debugSystem, refs), _configurations(configurations) {}

    std::string PageTitle() const override { return "Config Manager"; }

private:
    void BuildPage() override {
        AddInput(
            InputValidations::None, [this](const std::string& text) { _searchFilter = text; },
            "Search for Configuration name");
        AddLongText("Registered Configurations", [this] { return FormatConfigurations(); });
    }

    std::string FormatConfigurations() const {
        std::string text;
        for (const ConfigurationAsset& asset : _configurations.Assets()) {
            if (ContainsIgnoreCase(asset.Type->Name, _searchFilter)) {
                text += fmt::format("{}\n", asset.Type->Name);
                AppendFields(text, ValueView(*asset.Type, asset.Object()), 1);
                text += "\n\n";
            }
        }
        return text;
    }

    const IConfigurationManager& _configurations;
    std::string _searchFilter;
};
ZZ_NAMED(ConfigurationsDebugPage);

}  // namespace

DebugPageRegistration DeclareConfigurationsDebugPage() {
    return DebugPage<ConfigurationsDebugPage, IConfigurationManager>();
}

}  // namespace zezavedi
