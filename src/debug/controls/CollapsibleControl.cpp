#include "debug/controls/CollapsibleControl.h"

#include "debug/look/DebugLook.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "style/Style.h"

namespace zezavedi {
namespace {

constexpr float MotionSeconds = 0.2F;
constexpr float OpenImmediatelySeconds = 0.1F;
constexpr float RuleWidth = 4;

const char* DefaultText(bool isOpen) {
    return isOpen ? "Collapse" : "Expand";
}

}  // namespace

CollapsibleControl::CollapsibleControl(SceneObject& object)
    : _contents(object.AddChild("Contents")), _size(object.Add<LayoutElement>()) {
    object.Add<ClipMask>();
    _contents->SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    _contents->SetPivot(Anchor::Top);
    DebugLook::MakeColumn(*_contents, {.Left = DebugLook::Margin, .Bottom = Spacing}, Spacing);
    _contents->Add<ContentFitter>();

    SceneObject& rule = object.AddChild("Rule");
    rule.SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    rule.SetOffsets({RuleWidth, Spacing}, {2 * RuleWidth, 0});
    rule.Add<Image>(DebugLook::Widget);

    SetHeight(0);
    object.SetActive(false);
}

ButtonControlWithImage& CollapsibleControl::Setup(const std::vector<Ref<Control>>& controls,
                                                  Action pausePageRefresh, Action resumePageRefresh,
                                                  const std::string& customBtnText, bool openImmediately) {
    _pausePageRefresh = std::move(pausePageRefresh);
    _resumePageRefresh = std::move(resumePageRefresh);
    _hasCustomText = !customBtnText.empty();

    _collapseButton = Create<ButtonControlWithImage>(*Object().Parent());
    _collapseButton->Object().SetSiblingIndex(Object().SiblingIndex());
    _collapseButton->Setup(_hasCustomText ? customBtnText : DefaultText(_isOpen),
                           WhileAlive(*this, [this] { SetOpen(!_isOpen); }),
                           Sprite(std::string(style::Icons::Expand)));

    for (const Ref<Control>& control : controls) {
        control->Object().SetParent(_contents.Get(), Keep::LocalPlacement);
    }
    if (openImmediately) {
        Tweens::Shielded(Tweens::After(*this, OpenImmediatelySeconds, [this] { SetOpen(true); })).Unscaled();
    }
    return *_collapseButton;
}

void CollapsibleControl::SetCustomCollapseText(const std::string& text) {
    _collapseButton->LabelText().SetText(text);
}

void CollapsibleControl::Refresh() {
    if (_isOpen) {
        SetHeight(MeasureContents());
    }
}

void CollapsibleControl::SetOpen(bool open) {
    _isOpen = open;
    if (!_hasCustomText) {
        SetCustomCollapseText(DefaultText(open));
    }
    Object().SetActive(true);
    _pausePageRefresh();

    const Ref<SceneObject> chevron = _collapseButton->GetImage().Object();
    const auto move = [this, open, chevron, fromHeight = _height, toHeight = open ? MeasureContents() : 0,
                       fromFlip = chevron->LocalScale().y](float share) {
        SetHeight(glm::mix(fromHeight, toHeight, share));
        if (chevron) {
            chevron->SetLocalScale({1, glm::mix(fromFlip, open ? -1.0F : 1.0F, share)});
        }
    };
    const auto settle = [this] {
        // Even without height, an active group would leave a gap in the page.
        Object().SetActive(_isOpen);
        Refresh();
        _resumePageRefresh();
    };
    _motion.Renew();
    Tweens::Shielded(Tweens::Value(_motion, 0, 1, MotionSeconds, WhileAlive(*this, move)))
        .Unscaled()
        .Then(WhileAlive(*this, settle));
}

float CollapsibleControl::MeasureContents() const {
    // The page comes first, because the height of a text follows from its width.
    Layout::Update();
    Layout::Rebuild(*_contents);
    return _contents->Size().y;
}

void CollapsibleControl::SetHeight(float height) {
    _height = height;
    _size->SetFixed(AxisY, height);
}

}  // namespace zezavedi
