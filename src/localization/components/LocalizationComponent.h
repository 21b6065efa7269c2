// The older localized components. Once started they follow changes of language even while disabled.
#pragma once

#include <vector>

#include "localization/LocalizedString.h"
#include "localization/components/LocalizedImage.h"

namespace zezavedi {

class LocalizationComponent : public Component {
private:
    virtual void OnLocalizationUpdate() = 0;

    void OnEnable() override { OnLocalizationUpdate(); }
    void OnStart() override;
};

/// For plain and rich labels alike. With a missing key the label keeps what it shows.
class LocalizationText final : public LocalizationComponent {
public:
    explicit LocalizationText(LocalizationString localizedString)
        : _localizedString(std::move(localizedString)) {}

    const std::string& GetLocalizedValue() const { return _localizedString.ToString(); }

private:
    void OnLocalizationUpdate() override;

    LocalizationString _localizedString;
};

using LocalizationRichText = LocalizationText;

class LocalizationImage final : public LocalizationComponent {
public:
    explicit LocalizationImage(std::vector<LocalizedSprite> sprites) : _sprites(std::move(sprites)) {}

private:
    void OnLocalizationUpdate() override;

    std::vector<LocalizedSprite> _sprites;
};

}  // namespace zezavedi
