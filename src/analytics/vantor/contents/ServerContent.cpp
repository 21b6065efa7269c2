/*
 * Turns the text of a service answer into shared content objects and keeps each one's value as
 * JSON. Text passes from ReadServerContents to the factory, which picks a type by the "type"
 * member and gives null for what it refuses, so a bad element costs only itself. Value changes run
 * through the virtual SetContent, where a derived class checks the kind of value, while the base
 * class alone keeps the active flag.
 */
#include "analytics/vantor/contents/ServerContent.h"

#include <nlohmann/json.hpp>

#include "analytics/vantor/support/EventDispatcher.h"
#include "analytics/vantor/support/VantorLogger.h"

namespace zezavedi::analytics::corvanta {
namespace {

// An older form of a user property: FromDictionary takes its "model" as the name and its "segment"
// as the value.
constexpr std::string_view LegacyType = "cms";

// Gives null unless both texts are found; the caller logs, since it knows which form failed.
std::shared_ptr<ServerContent> FromMembers(const Json& dictionary, const char* nameKey,
                                           const char* valueKey) {
    const std::string* name = VantorJson::FindText(dictionary, nameKey);
    const std::string* value = VantorJson::FindText(dictionary, valueKey);
    return name && value ? std::make_shared<UserProperty>(*name, *value) : nullptr;
}

}  // namespace

ServerContent::ServerContent() : _content(std::make_unique<Json>()) {}

// Defined here because destroying the unique_ptr needs the complete Json type, which this file
// includes.
ServerContent::~ServerContent() = default;

// Reading after a deactivation is logged but still answered, with the null that Deactivate stored.
const Json& ServerContent::Content() const {
    if (!_active) {
        VantorLogger::Error("Server content {} is deactivated", Type());
    }
    return *_content;
}

// Null withdraws the content and any other value makes it active again. An entry deactivated
// earlier is thus revived when an answer names it.
void ServerContent::OverrideContent(const Json& value) {
    _active = !value.is_null();
    SetContent(value);
}

void ServerContent::SetDefaultContent() {
    SetContent(nullptr);
}

void ServerContent::Deactivate() {
    _active = false;
    SetDefaultContent();
}

// Listeners get a bare pointer, so the caller must hold the shared_ptr until this returns.
void ServerContent::Dispatch() const {
    Guarded([this] { EventDispatcher::GlobalInstance().Publish(Type(), {this}); });
    VantorLogger::Info("Sent Vantor server content update of type {}", Type());
}

UserProperty::UserProperty(std::string name, const std::string& value) : _name(std::move(name)) {
    Stored() = value;
}

std::optional<std::string> UserProperty::Value() const {
    return Stored().is_string() ? std::optional(Stored().get<std::string>()) : std::nullopt;
}

// Compares names and not values, so that a new value finds the entry it replaces: "tier" = "a" and
// "tier" = "b" are the same content.
bool UserProperty::IsSameContent(const ServerContent& other) const {
    const auto* property = dynamic_cast<const UserProperty*>(&other);
    return property && property->_name == _name;
}

// Uses the keys that FromDictionary reads, so a saved property loads again. One that arrived in
// the legacy form is written in the current one.
Json UserProperty::ToDictionary() const {
    return {{"type", TypeName}, {"name", _name}, {"value", Stored()}};
}

void UserProperty::SetContent(const Json& value) {
    if (value.is_string() || value.is_null()) {
        Stored() = value;
    } else {
        VantorLogger::Error("Incompatible UserProperty's content type: {}", value.type_name());
    }
}

std::shared_ptr<ServerContent> ServerContentFactory::FromDictionary(const Json& dictionary) {
    std::shared_ptr<ServerContent> content;
    const std::string* type = VantorJson::FindText(dictionary, "type");
    if (!type) {
        VantorLogger::Error("type field missing on Vantor server content: {}", VantorJson::Write(dictionary));
    } else if (*type == UserProperty::TypeName) {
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

ServerContents ReadServerContents(std::string_view text) {
    const Json answer = VantorJson::Read(text);
    const auto list = answer.find("content");
    // On JSON that is not an object, find gives end(), so a bare array or number stops here too.
    if (list == answer.end() || !list->is_array()) {
        return {};
    }
    ServerContents contents;
    for (const Json& element : *list) {
        if (!element.is_object()) {
            VantorLogger::Error("Invalid content format {}", VantorJson::Write(element));
        } else if (auto content = ServerContentFactory::FromDictionary(element)) {
            contents.push_back(std::move(content));
        }
    }
    return contents;
}

}  // namespace zezavedi::analytics::corvanta
