// The system's own alert dialogs. A call returns at once; the answer comes in a later frame, on the main
// thread. Any callback may be empty. One whose object can be gone by then is wrapped in `WhileAlive`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace zezavedi::NativePopups {

/// Without a title, and with the button "OK".
void Notify(std::string_view message);
/// Titled with the product's name, and with a localized button.
void Notify(std::string_view message, Action onButtonClicked);
void Notify(std::string_view title, std::string_view message, std::string_view buttonText,
            Action onButtonClicked);

void Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
              Action onPositiveButtonClicked, std::string_view negativeButtonText,
              Action onNegativeButtonClicked);

void Input(std::string_view title, std::string_view message, std::string_view hint,
           std::string_view positiveButtonText,
           std::function<void(const std::string& text)> onPositiveButtonClicked,
           std::string_view negativeButtonText, Action onNegativeButtonClicked);

}  // namespace zezavedi::NativePopups
