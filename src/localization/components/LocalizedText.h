// Components that keep the label of their object filled with the text of a key.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localization/LocalizationCaseStyleHelper.h"
#include "localization/StringIds.h"
#include "localization/components/ALocalizedComponent.h"

namespace zezavedi {

class Label;

class ALocalizedTextBase : public ALocalizedComponent {
public:
    explicit ALocalizedTextBase(std::string_view key = {}, TextCaseStyle textCaseStyle = TextCaseStyle::None);
    explicit ALocalizedTextBase(StringIds key, TextCaseStyle textCaseStyle = TextCaseStyle::None);

    /// The key as it is looked up.
    std::string Key() const;
    /// Has "_android" added to the key from the next update on.
    void SetPlatformSpecific(bool platformSpecific) { _platformSpecific = platformSpecific; }

    /// Each updates the label at once, enabled or not, and keeps what it is not given.
    void SetLocalizationKey(std::string_view newKey);
    void SetLocalizationKey(std::string_view newKey, std::string_view fallbackValue);
    void SetLocalizationKey(std::string_view newKey, std::string_view fallbackValue,
                            std::vector<std::string> parameters);
    /// Without a new lookup, the label's text serves as the pattern; it throws if that cannot be filled.
    void UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization);

    /// Nothing when there is neither a text nor a fallback; the label then keeps what it shows.
    std::optional<std::string> GetLocalizedValue() const;

protected:
    Label& GetLabel() const;
    TextCaseStyle CaseStyle() const { return _textCaseStyle; }

private:
    virtual void UpdateComponentText(const std::string& localizedText) = 0;
    void OnLocalizationUpdate() override;

    std::string _localizationKey;
    std::optional<std::string> _fallbackValue;
    std::vector<std::string> _parameters;
    bool _platformSpecific = false;
    TextCaseStyle _textCaseStyle;
};

/// For a plain label.
class LocalizedText final : public ALocalizedTextBase {
public:
    using ALocalizedTextBase::ALocalizedTextBase;

private:
    void UpdateComponentText(const std::string& localizedText) override;
};

/// For a rich label: lower case, upper case and small capitals leave the tags and their links as they are.
class LocalizedRichText final : public ALocalizedTextBase {
public:
    using ALocalizedTextBase::ALocalizedTextBase;

private:
    void UpdateComponentText(const std::string& localizedText) override;
};

}  // namespace zezavedi
