// A group of controls that a button before it folds away and brings back.
#pragma once

#include <vector>

#include "debug/controls/ButtonControls.h"

namespace zezavedi {

class LayoutElement;

class CollapsibleControl final : public Control, public IRefreshableControl {
public:
    explicit CollapsibleControl(SceneObject& object);

    /// Moves the controls into the group and returns its button, which without a text of its own reads
    /// "Expand" or "Collapse". The two actions run when the group starts and stops moving.
    ButtonControlWithImage& Setup(const std::vector<Ref<Control>>& controls, Action pausePageRefresh,
                                  Action resumePageRefresh, const std::string& customBtnText = {},
                                  bool openImmediately = false);
    void SetCustomCollapseText(const std::string& text);

    bool IsOpen() const { return _isOpen; }
    /// Follows the height of what it holds.
    void Refresh() override;

private:
    void SetOpen(bool open);
    float MeasureContents() const;
    void SetHeight(float height);

    Ref<SceneObject> _contents;
    Ref<LayoutElement> _size;
    Ref<ButtonControlWithImage> _collapseButton;
    Action _pausePageRefresh;
    Action _resumePageRefresh;
    Owner _motion;
    float _height = 0;
    bool _isOpen = false;
    bool _hasCustomText = false;
};

}  // namespace zezavedi
