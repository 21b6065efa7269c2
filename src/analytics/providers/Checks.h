// What the providers that check their events have in common.
#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace zezavedi {
class IMediator;
}

namespace zezavedi::analytics {

/// A letter, and then letters, digits and underscores, all of ASCII.
bool IsWellFormedName(std::string_view name, std::size_t maxLength);

/// Tells the crash reporter and the log of what was cut or refused. The event's sender is never told.
class ProblemLog {
public:
    ProblemLog(IMediator& mediator, std::string_view tag) : _mediator(mediator), _tag(tag) {}

    /// The exception carries the problem, and the line in the log the explanation too.
    template <std::derived_from<std::exception> Exception>
    void Report(const std::string& problem, std::string_view explanation = {}) const {
        LogException(problem + std::string(explanation), std::make_exception_ptr(Exception(problem)));
    }

private:
    void LogException(const std::string& message, const std::exception_ptr& exception) const;

    IMediator& _mediator;
    std::string _tag;
};

}  // namespace zezavedi::analytics
