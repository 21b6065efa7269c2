/*
 * Tests names against a fixed ASCII pattern, and passes each reported problem both to the mediator
 * as a handled exception and to the log under the owner's tag.
 */
#include "analytics/providers/Checks.h"

#include <algorithm>

#include "core/bus/IMediator.h"
#include "core/util/HandledException.h"
#include "engine/base/Log.h"
#include "engine/text/Ascii.h"

namespace zezavedi::analytics {
namespace {

bool IsNameSymbol(char symbol) {
    return Ascii::IsLetterOrDigit(symbol) || symbol == '_';
}

}  // namespace

// The test for emptiness must precede `front()`, which is undefined on an empty view. The limit is
// inclusive: with 3, "a_1" passes and "a_12" fails.
bool IsWellFormedName(std::string_view name, std::size_t maxLength) {
    return !name.empty() && name.size() <= maxLength && Ascii::IsLetter(name.front()) &&
           std::ranges::all_of(name, IsNameSymbol);
}

void ProblemLog::LogException(const std::string& message, const std::exception_ptr& exception) const {
    _mediator.LogException(HandledException(exception, {}));
    Log::Error("{}: {}.", _tag, message);
}

}  // namespace zezavedi::analytics
