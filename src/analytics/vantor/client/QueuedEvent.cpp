#include "analytics/vantor/client/QueuedEvent.h"

#include "analytics/vantor/support/VantorJson.h"

namespace zezavedi::analytics::corvanta {
namespace {

void AppendId(std::string& out, const std::optional<std::string>& id) {
    if (id) {
        VantorJson::AppendString(out, *id);
    } else {
        out += "null";
    }
}

bool TravelTogether(const QueuedEvent& a, const QueuedEvent& b) {
    return a.GlobalParametersJson == b.GlobalParametersJson && a.Keys.ApiKey == b.Keys.ApiKey;
}

}  // namespace

std::string GlobalParameters::Serialize() const {
    std::string text = R"({"user_id":)";
    AppendId(text, UserId);
    text += R"(,"session_id":)";
    AppendId(text, SessionId);
    text += '}';
    return text;
}

Package TakePackage(EventQueue& queue, std::size_t limit) {
    Package package;
    while (!queue.empty() && package.size() < limit &&
           (package.empty() || TravelTogether(package.back(), queue.front()))) {
        package.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    return package;
}

}  // namespace zezavedi::analytics::corvanta
