// What the service's answers carry: named properties of a user.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/vantor/support/VantorJson.h"

namespace zezavedi::analytics::corvanta {

class ServerContent {
public:
    /// The one kind there is, and the name under which contents are announced.
    static constexpr std::string_view Type = "user_property";

    ServerContent(std::string name, std::string value) : _name(std::move(name)), _content(std::move(value)) {}

    const std::string& Name() const { return _name; }
    /// False once the service has withdrawn the property. Reading its content is then an error.
    bool Active() const { return _content.has_value(); }
    const std::optional<std::string>& Content() const;

    bool IsSameContent(const ServerContent& other) const { return _name == other._name; }
    void OverrideContent(std::optional<std::string> value) { _content = std::move(value); }
    void Deactivate() { _content.reset(); }

    /// Announces it through the event dispatcher.
    void Dispatch() const;
    Json ToDictionary() const;

private:
    std::string _name;
    std::optional<std::string> _content;
};

namespace ServerContentFactory {

/// Logs why it refuses one.
std::optional<ServerContent> FromDictionary(const Json& dictionary);

}  // namespace ServerContentFactory

/// The answer to a package that was accepted.
struct ServerResponse {
    static constexpr std::string_view EventDispatcherEventName = "vantor_server_response";

    std::string UserId;
    std::vector<ServerContent> Contents;
    /// The types of the events in the package.
    std::set<std::string> OriginClientEvents;
};

/// The contents in the text of an answer. A text of any other shape has none.
std::vector<ServerContent> ReadServerContents(std::string_view text);

}  // namespace zezavedi::analytics::corvanta
