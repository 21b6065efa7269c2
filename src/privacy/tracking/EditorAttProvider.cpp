#include "privacy/tracking/EditorAttProvider.h"

#include "core/storage/DataCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "native/device/Native.h"
#include "style/Controls.h"

namespace zezavedi::privacy {
namespace {

constexpr std::string_view PrefsKey = "EditorAttProvider";

struct Data {
    bool WasAttShown = false;
};
ZZ_RECORD(Data, (), (WasAttShown));

class EditorAttPopupView final : public Component {
public:
    EditorAttPopupView(Button& allowTrackingButton, Button& denyTrackButton) {
        allowTrackingButton.Clicked.Add(*this, [this] { OnAllowTracking.Raise(); });
        denyTrackButton.Clicked.Add(*this, [this] { OnDenyTracking.Raise(); });
    }

    Event<> OnAllowTracking;
    Event<> OnDenyTracking;
};

}  // namespace

bool EditorAttProvider::DoesHandleAtt() const {
    return Native::IsEditor() && Native::IsIos();
}

void EditorAttProvider::Initialize() {
    // With no stored record the default Data gives false. The flag feeds IsAttAnswered only and
    // does not stop ShowAttPopup from asking.
    Guarded([this] { _wasAttShown = DataCache::LoadData<Data>(PrefsKey).value_or(Data()).WasAttShown; });
}

bool EditorAttProvider::ShowAttPopup() {
    // Holds only after an acceptance in this launch, since the flag is not stored. The caller then
    // reads IsAttAccepted instead of waiting for the event. After a refusal the prompt can be
    // shown again.
    if (_isAttAccepted) {
        return false;
    }
    _popup = Instantiate(Templates::Find(EditorAttPopupPath));
    _popup->KeepAcrossScenes();
    const Ref view = _popup->Get<EditorAttPopupView>();
    view->OnAllowTracking.Add(*this, [this] { Answer(true); });
    view->OnDenyTracking.Add(*this, [this] { Answer(false); });
    return true;
}

void EditorAttProvider::Answer(bool accepted) {
    // Set before the event, so that listeners who ask IsAttAccepted get the answer just given.
    _isAttAccepted = accepted;
    OnAttPopupClosed.Raise(accepted);
    _wasAttShown = true;
    DataCache::SaveData(PrefsKey, Data{.WasAttShown = true});
    _popup->Destroy();
}

SceneObject& BuildEditorAttPopup(SceneObject* parent) {
    using namespace style;
    constexpr float TextHeight = 160;
    // Distance from the panel's bottom to the Allow button: the padding under Deny, the height of
    // Deny, and the gap between the two.
    constexpr float AllowLevel = Sizes::Padding + Sizes::ButtonHeight + Sizes::Gap;
    // AllowLevel already counts Deny, so the one ButtonHeight added here is that of Allow.
    constexpr float Height = Sizes::HeaderHeight + TextHeight + Sizes::ButtonHeight + AllowLevel;

    SceneObject& canvas = AddCanvas("EditorAttPopup", Layers::Services, CanvasFit::Whole, parent).Object();
    AddBackdrop(canvas);
    SceneObject& panel = AddPanel(canvas, "Panel", Centered({Sizes::DialogWidth, Height}));
    AddTitle(panel, StringIds::AllowTracking);
    AddLabel(panel, "Message", StringIds::AllowTrackingMessage, Fonts::Body,
             FromTop(Sizes::HeaderHeight, TextHeight, Sizes::Padding));
    Button& allow = AddButton(panel, "Allow", StringIds::AllowTracking, Buttons::Primary,
                              FromBottom(AllowLevel, Sizes::ButtonHeight, Sizes::Padding));
    Button& deny = AddButton(panel, "Deny", Caption::Key("decline"), Buttons::Secondary,
                             FromBottom(Sizes::Padding, Sizes::ButtonHeight, Sizes::Padding));
    canvas.Add<EditorAttPopupView>(allow, deny);
    return canvas;
}

}  // namespace zezavedi::privacy
