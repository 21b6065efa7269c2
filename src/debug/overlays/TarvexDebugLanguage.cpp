/*
 * Puts a draggable button on a canvas of its own, and a tap on it opens or closes a clipped panel
 * with the language stepper. The list of languages is worked out once, at the start, from the
 * localization settings. Each opening looks up the current language in that list, and the step
 * buttons move from there. The label is read back from the controller after a step, so it shows
 * the language in force and not merely the one asked for.
 */
#include "debug/overlays/TarvexDebugLanguage.h"

#include <algorithm>

#include "core/util/text/Numbers.h"
#include "debug/look/DebugLook.h"
#include "debug/overlays/Draggable.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "style/Style.h"

namespace zezavedi {
namespace {

constexpr std::string_view LanguageIcon = "icons/globe";
constexpr Vec2 ButtonPosition{56, 240};
constexpr Vec2 PanelSize{640, 240};
constexpr float MotionSeconds = 0.1F;

// An empty result turns the step buttons off, because `ChangeLanguage` returns at once without
// languages. `useOnlyEnglish` is tested first and so wins over `supportAllLanguages`.
std::vector<Language> LanguagesToStepThrough(const LocalizationSettings& settings) {
    if (settings.useOnlyEnglish) {
        return {};
    }
    if (settings.supportAllLanguages) {
        constexpr auto All = EnumValues<Language>();
        // The end of a range is exclusive, hence the 1: `ChineseTraditional` is the last language
        // taken, and enumerators listed after it are left out.
        return {All.begin(), std::find(All.begin(), All.end(), Language::ChineseTraditional) + 1};
    }
    // English comes first, and the others keep the order of the settings.
    std::vector languages{Language::English};
    languages.insert(languages.end(), settings.supportedLanguages.begin(), settings.supportedLanguages.end());
    return languages;
}

}  // namespace

TarvexDebugLanguage& TarvexDebugLanguage::Create() {
    SceneObject& canvas =
        DebugLook::CreateCanvas("LanguageSwitcher", DebugLook::Layer::LanguageSwitcher).Object();
    return canvas.Add<TarvexDebugLanguage>(canvas);
}

// The content starts with no size and the panel inside it has its full size from the beginning.
// The tweens resize only the content, and its mask uncovers or hides the panel without laying it
// out again. The content is a child of the canvas and not of the button, so it stays in place when
// the button is dragged away.
TarvexDebugLanguage::TarvexDebugLanguage(SceneObject& canvas) : _content(canvas.AddChild("Content")) {
    _content->SetActive(false);
    _content->Place(Anchor::Center, {0, ButtonPosition.y}, {});
    _content->Add<Image>(DebugLook::Floating, DebugLook::Card);
    _content->Add<ClipMask>();
    BuildPanel(_content->AddChild("Panel"));

    Button& button = DebugLook::AddIconButton(canvas, "OpenCloseButton", LanguageIcon);
    SceneObject& handle = button.Object();
    handle.SetAnchors(Anchor::Left, Anchor::Left);
    handle.SetAnchoredPosition(ButtonPosition);
    // `SetOnClick` takes a bare action with no owner, unlike `Clicked.Add`, so `WhileAlive` ties
    // the callback to this component.
    handle.Add<DraggableButton>(button).SetOnClick(WhileAlive(*this, [this] { OpenClose(); }));
}

void TarvexDebugLanguage::BuildPanel(SceneObject& panel) {
    panel.SetSize(PanelSize);
    DebugLook::MakeColumn(panel, Insets::All(DebugLook::Margin), DebugLook::Gap);
    _useOnlyEnglishText =
        DebugLook::AddLabel(panel, "OnlyEnglish", {}, DebugLook::ButtonFont, DebugLook::Muted);
    _supportAllLanguagesText =
        DebugLook::AddLabel(panel, "AllLanguages", {}, DebugLook::ButtonFont, DebugLook::Muted);

    SceneObject& row = panel.AddChild("Stepper");
    DebugLook::MakeRow(row);
    const auto addStepButton = [this, &row](std::string name, int step) {
        Button& button = DebugLook::AddIconButton(row, std::move(name), style::Icons::Next);
        // Both buttons use the same icon: a step of -1 as the horizontal scale mirrors it to point
        // backwards.
        button.Object().SetLocalScale(Vec2(step, 1));
        button.Clicked.Add(*this, [this, step] { ChangeLanguage(step); });
    };
    addStepButton("PreviousLanguage", -1);
    _languageText = DebugLook::AddLabel(row, "Language", {}, DebugLook::ButtonFont);
    DebugLook::TakeSpareWidth(_languageText->Object());
    addStepButton("NextLanguage", 1);
}

void TarvexDebugLanguage::OnStart() {
    // Without settings the two labels stay blank and the list stays empty, so the panel still
    // opens and names the current language but cannot step.
    if (const LocalizationSettings* settings = LocalizationController::Settings()) {
        _useOnlyEnglishText->SetText("Only English: " + BoolText(settings->useOnlyEnglish));
        _supportAllLanguagesText->SetText("All Languages: " + BoolText(settings->supportAllLanguages));
        _languages = LanguagesToStepThrough(*settings);
    }
}

// The state flips at once and not when the motion ends, so a tap in the middle of the motion
// reverses it.
void TarvexDebugLanguage::OpenClose() {
    _isOpen = !_isOpen;
    // A closing tween that ran on would hide the reopened panel.
    Tweens::Cancel(*_content);
    if (_isOpen) {
        // Done at each opening, since the language may have changed elsewhere while the panel was
        // closed.
        SetupView();
        _content->SetActive(true);
        Tweens::Shielded(Tweens::Resize(*_content, PanelSize, MotionSeconds)).Unscaled();
    } else {
        // The content is switched off only after the tween, or the shrinking would not be seen.
        Tweens::Shielded(Tweens::Resize(*_content, Vec2(0), MotionSeconds)).Unscaled().Then([this] {
            _content->SetActive(false);
        });
    }
}

void TarvexDebugLanguage::ChangeLanguage(int step) {
    if (_languages.empty()) {
        return;
    }
    const int last = static_cast<int>(_languages.size()) - 1;
    const int stepped = _currentLanguageIndex + step;
    // With four languages `last` is 3: a step on from 3 gives 4 and wraps to 0, and a step back
    // from 0 gives -1 and wraps to 3.
    _currentLanguageIndex = stepped > last ? 0 : stepped < 0 ? last : stepped;
    LocalizationController::ChangeLanguage(_languages[static_cast<std::size_t>(_currentLanguageIndex)]);
    ShowLanguage();
}

void TarvexDebugLanguage::SetupView() {
    const auto current =
        std::find(_languages.begin(), _languages.end(), LocalizationController::CurrentLanguage());
    // A current language outside the list gives -1. From there a step forwards lands on the first
    // language, and a step backwards gives -2, which wraps to the last.
    _currentLanguageIndex = current == _languages.end() ? -1 : static_cast<int>(current - _languages.begin());
    ShowLanguage();
}

void TarvexDebugLanguage::ShowLanguage() {
    _languageText->SetText("Language: " + EnumName(LocalizationController::CurrentLanguage()));
}

}  // namespace zezavedi
