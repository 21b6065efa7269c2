/*
 * Turns a key into the text on a label: the key, with its platform suffix if asked for, is looked
 * up, its placeholders are filled, and the case style is applied last, so parameter values are
 * restyled too. The setters store what they are given and then run this same path. When the lookup
 * yields nothing, the path ends before the label is touched.
 */
#include "localization/components/LocalizedText.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/util/text/Unicode.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationStringHelper.h"

namespace zezavedi {
namespace {

constexpr std::string_view PlatformSuffix = "_android";
constexpr float SmallCapitalsScale = 0.8F;

// Copies each tag unchanged and passes the text between tags to the callback, which may receive an
// empty piece. "<b>Hi</b>" calls it with "", "Hi" and "".
std::string ChangeOutsideTags(std::string_view text,
                              const std::function<std::string(std::string_view)>& change) {
    std::string changed;
    while (true) {
        const std::size_t open = text.find('<');
        // Without a '<' this search starts past the end and finds nothing, so a text with no tag
        // left and one with an unclosed tag both go to the callback whole.
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            return changed + change(text);
        }
        changed += change(text.substr(0, open));
        changed += text.substr(open, close + 1 - open);
        text.remove_prefix(close + 1);
    }
}

// Works one code point at a time, so that only letters changed by upper-casing get a size tag;
// capitals and digits stay as they are. At size 32, "Hi" becomes "H<size=32>I</size>".
std::string SmallCapitals(std::string_view text, float size) {
    std::string changed;
    while (!text.empty()) {
        std::string letter;
        AppendCodePoint(letter, TakeCodePoint(text));
        const std::string capital = LocalizationCaseStyleHelper::ApplyUpperCase(letter);
        changed += capital == letter ? letter : fmt::format("<size={:.0f}>{}</size>", size, capital);
    }
    return changed;
}

}  // namespace

ALocalizedTextBase::ALocalizedTextBase(std::string_view key, TextCaseStyle textCaseStyle)
    : _localizationKey(key), _textCaseStyle(textCaseStyle) {}

ALocalizedTextBase::ALocalizedTextBase(StringIds key, TextCaseStyle textCaseStyle)
    : ALocalizedTextBase(KeyOf(key), textCaseStyle) {}

std::string ALocalizedTextBase::Key() const {
    return _localizationKey + std::string(_platformSpecific ? PlatformSuffix : "");
}

void ALocalizedTextBase::SetLocalizationKey(std::string_view newKey) {
    _localizationKey = newKey;
    OnLocalizationUpdate();
}

void ALocalizedTextBase::SetLocalizationKey(std::string_view newKey, std::string_view fallbackValue) {
    // Stored before the call below, because that call already refreshes the label and needs the
    // new fallback.
    _fallbackValue = fallbackValue;
    SetLocalizationKey(newKey);
}

void ALocalizedTextBase::SetLocalizationKey(std::string_view newKey, std::string_view fallbackValue,
                                            std::vector<std::string> parameters) {
    _parameters = std::move(parameters);
    SetLocalizationKey(newKey, fallbackValue);
}

void ALocalizedTextBase::UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization) {
    _parameters = std::move(parameters);
    if (alsoFetchLocalization) {
        OnLocalizationUpdate();
        return;
    }
    // Filling uses up the placeholders: once "Score {0}" has become "Score 5", another value needs
    // alsoFetchLocalization to bring the pattern back. The case style is not applied again on this
    // path.
    const auto text = LocalizationStringHelper::TryFormat(GetLabel().Text(), _parameters);
    if (!text) {
        throw std::invalid_argument("The parameters do not fit the text of " + Object().Path());
    }
    GetLabel().SetText(*text);
}

std::optional<std::string> ALocalizedTextBase::GetLocalizedValue() const {
    if (_fallbackValue) {
        return LocalizationController::Get(Key(), *_fallbackValue, _parameters);
    }
    // Without a fallback, a missing key and parameters that do not fit the text both give nothing.
    const std::string* text = LocalizationController::Find(Key());
    return text ? LocalizationStringHelper::TryFormat(*text, _parameters) : std::nullopt;
}

Label& ALocalizedTextBase::GetLabel() const {
    return *Ref<Label>(Object().Get<Label>());
}

void ALocalizedTextBase::OnLocalizationUpdate() {
    if (const auto text = GetLocalizedValue()) {
        UpdateComponentText(*text);
    }
}

void LocalizedText::UpdateComponentText(const std::string& localizedText) {
    GetLabel().SetText(LocalizationCaseStyleHelper::Apply(CaseStyle(), localizedText));
}

void LocalizedRichText::UpdateComponentText(const std::string& localizedText) {
    const auto restyle = [this](std::string_view text) {
        return CaseStyle() == TextCaseStyle::SmallCaps
                   ? SmallCapitals(text, GetLabel().FontSize() * SmallCapitalsScale)
                   : LocalizationCaseStyleHelper::Apply(CaseStyle(), text);
    };
    // These two styles depend on where a word or the text begins. Cut at the tags, each piece
    // would be styled as a text of its own, so the helper gets the whole text, tags included.
    const bool byWords =
        CaseStyle() == TextCaseStyle::CamelCase || CaseStyle() == TextCaseStyle::CapitalFirst;
    GetLabel().SetText(byWords ? restyle(localizedText) : ChangeOutsideTags(localizedText, restyle));
}

}  // namespace zezavedi
