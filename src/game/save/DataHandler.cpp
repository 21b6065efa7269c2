/*
 * Logs the key and the exception's text of a failed read, so that loading can carry on without the
 * record.
 */
#include "game/save/DataHandler.h"

#include <fmt/format.h>

#include "contracts/Services.h"
#include "core/bus/IMediator.h"

namespace zezavedi::game {

void ReportUnreadableRecord(std::string_view key, const std::exception& error) {
    Services::Mediator()->LogCrashlytics(fmt::format(
        "[Statistics] Exception during loading data from the key:{}, exception:{}", key, error.what()));
}

}  // namespace zezavedi::game
