// The activity's window, and what the phone draws along the edges of the screen: the notch and the status
// bar.
#pragma once

#include <atomic>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Label;
}

namespace zezavedi::device {

class Phone;

class SystemBars : public Owner {
public:
    explicit SystemBars(Phone& phone);

    int WindowFlags() const { return _windowFlags; }

private:
    void DefineWindow(Phone& phone);
    /// Both are safe from any thread.
    void SetStatusBarShown(bool shown);
    void RedrawSoon();

    void RedrawNotches();
    void Redraw();
    void ShowTime(Label& clock);

    std::atomic<int> _windowFlags = 0;
    std::atomic<int> _uiVisibility = 0;
    std::atomic<bool> _statusBarShown = false;
    std::vector<Ref<SceneObject>> _notches;
    Ref<SceneObject> _statusBar;
};

}  // namespace zezavedi::device
