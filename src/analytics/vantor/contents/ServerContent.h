// What the service's answers carry: named properties of a user.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/vantor/support/VantorJson.h"

namespace zezavedi::analytics::corvanta {

class ServerContent;

/// An answer, the store and whoever listens may all hold the same content.
using ServerContents = std::vector<std::shared_ptr<ServerContent>>;

class ServerContent {
public:
    virtual ~ServerContent();

    /// Also the name under which it is announced.
    virtual std::string_view Type() const = 0;
    virtual bool IsSameContent(const ServerContent& other) const = 0;
    virtual Json ToDictionary() const = 0;

    /// False once the service has withdrawn it. Reading its content is then an error.
    bool Active() const { return _active; }
    /// Null when it is absent.
    const Json& Content() const;
    virtual void SetContent(const Json& value) = 0;
    void OverrideContent(const Json& value);
    void SetDefaultContent();
    void Deactivate();

    /// Announces it through the event dispatcher. The argument is a `const ServerContent*`.
    void Dispatch() const;

protected:
    ServerContent();

    Json& Stored() const { return *_content; }

private:
    const std::unique_ptr<Json> _content;
    bool _active = true;
};

class UserProperty final : public ServerContent {
public:
    static constexpr std::string_view TypeName = "user_property";

    UserProperty(std::string name, const std::string& value);

    const std::string& Name() const { return _name; }
    std::optional<std::string> Value() const;

    std::string_view Type() const override { return TypeName; }
    bool IsSameContent(const ServerContent& other) const override;
    Json ToDictionary() const override;
    /// Refuses all but a text and null.
    void SetContent(const Json& value) override;

private:
    std::string _name;
};

namespace ServerContentFactory {

/// Logs why it refuses one, and gives null.
std::shared_ptr<ServerContent> FromDictionary(const Json& dictionary);

}  // namespace ServerContentFactory

/// The answer to a package that was accepted.
struct ServerResponse {
    static constexpr std::string_view EventDispatcherEventName = "vantor_server_response";

    std::string UserId;
    ServerContents Contents;
    /// The types of the events in the package.
    std::set<std::string> OriginClientEvents;
};

/// The contents in the text of an answer. A text of any other shape has none.
ServerContents ReadServerContents(std::string_view text);

}  // namespace zezavedi::analytics::corvanta
