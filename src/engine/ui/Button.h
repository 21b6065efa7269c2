// A widget that reports clicks.
#pragma once

#include "engine/ui/Selectable.h"

namespace zezavedi {

class Button : public Selectable, public IClickHandler {
public:
    Event<> Clicked;

private:
    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (AcceptsInput()) {
            Clicked.Raise();
        }
    }
};

}  // namespace zezavedi
