/*
 * Builds one text out of a caught exception, its source and a message, hands it to
 * `std::runtime_error` to keep, and logs it during construction, so making the object is the whole
 * report.
 */
#include "core/util/HandledException.h"

#include "engine/base/Log.h"

namespace zezavedi {

HandledException::HandledException(const std::exception_ptr& exception, std::string_view message)
    : HandledException(exception, {}, message) {}

HandledException::HandledException(const std::exception_ptr& exception, std::string_view source,
                                   std::string_view message)
    : std::runtime_error(GetMessageString(exception, source, message)) {
    // The base class is already complete here, so its `what()` returns the finished text.
    Log::Error(std::runtime_error::what());
}

std::string HandledException::GetMessageString(const std::exception_ptr& exception, std::string_view source,
                                               std::string_view message) {
    // This prefix is always there; an empty message or a null exception leaves out its whole line,
    // label included.
    std::string text = "Handled Exception: ";
    text += source;
    if (!message.empty()) {
        text.append("\nMessage: ").append(message);
    }
    if (exception) {
        text.append("\nInnerException: ").append(MessageOf(exception));
    }
    return text;
}

}  // namespace zezavedi
