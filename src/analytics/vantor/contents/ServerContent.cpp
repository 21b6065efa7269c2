#include "analytics/vantor/contents/ServerContent.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/support/EventDispatcher.h"
#include "analytics/vantor/support/VantorLogger.h"

namespace zezavedi::analytics::corvanta {
namespace {

constexpr std::string_view LegacyType = "cms";

std::optional<ServerContent> FromMembers(const Json& dictionary, const char* nameKey, const char* valueKey) {
    const std::string* name = VantorJson::FindText(dictionary, nameKey);
    const std::string* value = VantorJson::FindText(dictionary, valueKey);
    return name && value ? std::optional(ServerContent(*name, *value)) : std::nullopt;
}

}  // namespace

const std::optional<std::string>& ServerContent::Content() const {
    if (!Active()) {
        VantorLogger::Error("Server content {} is deactivated", Type);
    }
    return _content;
}

void ServerContent::Dispatch() const {
    Guarded([this] { EventDispatcher::GlobalInstance().Publish(Type, *this); });
    VantorLogger::Info("Sent Vantor server content update of type {}", Type);
}

Json ServerContent::ToDictionary() const {
    return {{"type", Type}, {"name", _name}, {"value", _content ? Json(*_content) : Json()}};
}

std::optional<ServerContent> ServerContentFactory::FromDictionary(const Json& dictionary) {
    std::optional<ServerContent> content;
    const std::string* type = VantorJson::FindText(dictionary, "type");
    if (!type) {
        VantorLogger::Error("type field missing on Vantor server content: {}", VantorJson::Write(dictionary));
    } else if (*type == ServerContent::Type) {
        content = FromMembers(dictionary, "name", "value");
        if (!content) {
            VantorLogger::Error("Invalid user property content: {}", VantorJson::Write(dictionary));
        }
    } else if (*type == LegacyType) {
        content = FromMembers(dictionary, "model", "segment");
        if (!content) {
            VantorLogger::Warning(
                "Failed to convert legacy CMS to user_property due to Invalid CMS content: {}",
                VantorJson::Write(dictionary));
        }
    } else {
        VantorLogger::Warning("Unknown Vantor server content type: {}", *type);
    }
    return content;
}

std::vector<ServerContent> ReadServerContents(std::string_view text) {
    const Json answer = VantorJson::Read(text);
    const auto list = answer.find("content");
    if (list == answer.end() || !list->is_array()) {
        return {};
    }
    std::vector<ServerContent> contents;
    for (const Json& element : *list) {
        if (!element.is_object()) {
            VantorLogger::Error("Invalid content format {}", VantorJson::Write(element));
        } else if (std::optional<ServerContent> content = ServerContentFactory::FromDictionary(element)) {
            contents.push_back(std::move(*content));
        }
    }
    return contents;
}

}  // namespace zezavedi::analytics::corvanta
