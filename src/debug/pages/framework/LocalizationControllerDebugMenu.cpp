// The current language, a way to change it, and all its texts.
#include <algorithm>

#include <fmt/format.h>

#include "core/description/Containers.h"
#include "core/util/text/ColorUtilities.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"

namespace zezavedi {
namespace {

std::vector<Language> IndexLanguages() {
    std::vector languages{Language::English};
    if (const LocalizationSettings* settings = LocalizationController::Settings()) {
        for (const LocalizationDictionary& dictionary : settings->AdditionalLanguageDictionaries()) {
            languages.push_back(dictionary.language);
        }
    }
    return languages;
}

std::string GetStatus() {
    return "Controller language: " + EnumName(LocalizationController::CurrentLanguage());
}

std::string DetectedLanguage() {
    const Language language = DeviceLanguage();
    return fmt::format("Detected app language: {} ({})", EnumName(language),
                       LocalizationController::GetISOCountryCodeFromLanguage(language).value_or(""));
}

/// The lines of the current dictionary, by what their keys have before the first underscore.
OrderedMap<std::string, std::string> GroupedTexts() {
    OrderedMap<std::string, std::string> groups;
    if (const LocalizationDictionary* dictionary = LocalizationController::CurrentLanguageDictionary()) {
        for (const auto& [key, text] : dictionary->GetData()) {
            groups[key.substr(0, key.find('_'))] +=
                fmt::format("{} : {}\n", key, ColorUtilities::ToWhite(text));
        }
    }
    return groups;
}

class LocalizationControllerDebugMenu final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "Localization"; }

    void Open() override {
        DebugMenuPage::Open();
        LocalizationController::OnLocalizationUpdateEvent().Add(*this, [this] { OnLocalizationUpdate(); });
    }

    void Close() override {
        DebugMenuPage::Close();
        LocalizationController::OnLocalizationUpdateEvent().Remove(*this);
    }

private:
    void BuildPage() override {
        AddLongText("", GetStatus);
        AddLongText("", DetectedLanguage());
        AddLanguageDropdown();
        OnLocalizationUpdate();
    }

    void AddLanguageDropdown() {
        const std::vector<Language> languages = IndexLanguages();
        std::vector<std::string> names;
        std::transform(languages.begin(), languages.end(), std::back_inserter(names), EnumName<Language>);
        DropdownControl& dropdown = AddDropdown(names, [languages](int index) {
            LocalizationController::ChangeLanguage(languages.at(static_cast<std::size_t>(index)));
        });

        const auto current =
            std::find(languages.begin(), languages.end(), LocalizationController::CurrentLanguage());
        if (current != languages.end()) {
            dropdown.SelectOptionWithoutNotifying(static_cast<int>(current - languages.begin()));
        }
    }

    void OnLocalizationUpdate() {
        for (const Ref<Control>& control : std::exchange(_currentLocalizationView, {})) {
            RemoveItem(control);
        }
        for (const auto& [group, lines] : GroupedTexts()) {
            _currentLocalizationView.emplace_back(
                AddLongText(ColorUtilities::ToYellow(group), ColorUtilities::ToGray(lines)));
        }
    }

    std::vector<Ref<Control>> _currentLocalizationView;
};
ZZ_NAMED(LocalizationControllerDebugMenu);

}  // namespace

DebugPageRegistration DeclareLocalizationControllerDebugMenu() {
    return DebugPage<LocalizationControllerDebugMenu>();
}

}  // namespace zezavedi
