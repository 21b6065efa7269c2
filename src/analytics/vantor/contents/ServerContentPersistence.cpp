/*
 * Holds a list of contents for each user in memory, merges the service's answers into it and hands
 * a snapshot to a background writer after each change. An answer passes through four steps whose
 * order matters: deactivate if the answer is a full set, store what it names, remove what is still
 * inactive, save. Contents stored for a user who is not current stay silent until OnUserIdChanged
 * makes that user current. Loading uses the same Store as an answer does.
 */
#include "analytics/vantor/contents/ServerContentPersistence.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "analytics/vantor/support/EventDispatcher.h"
#include "analytics/vantor/support/VantorLogger.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::analytics::corvanta {
namespace {

/// A few properties for each player who has used this phone.
constexpr std::size_t LargestFileBytes = 1 << 20;

// The answer to this event is the user's whole set of contents; any other only adds to it.
constexpr const char* EventThatClearsPersistence = "client_init";

// The writer's callback; a null error means that the write succeeded.
void ReportSave(const std::exception_ptr& error) {
    if (error) {
        VantorLogger::Error("Server content list serialization failed: {}", MessageOf(error));
    } else {
        VantorLogger::Info("Server contents saved to persistent storage");
    }
}

// Takes a copy, since a listener may change the store.
void DispatchAll(const ServerContents contents) {
    for (const auto& content : contents) {
        content->Dispatch();
    }
}

}  // namespace

ServerContentPersistence::ServerContentPersistence(const std::filesystem::path& folder,
                                                   std::string currentUserId)
    : _currentUserId(std::move(currentUserId)), _writer(folder / FileName, ReportSave) {
    // Needs _currentUserId already set, because Store compares against it: the current user's
    // saved contents are announced while this constructor runs. Subscribing afterwards lets
    // answers merge into what was loaded.
    Load(folder / FileName);
    EventDispatcher::GlobalInstance().Subscribe(ServerResponse::EventDispatcherEventName, *this,
                                                [this](const EventDispatcher::Arguments& arguments) {
                                                    OnServerResponse(ArgumentAs<ServerResponse>(arguments));
                                                });
}

void ServerContentPersistence::OnUserIdChanged(std::string userId) {
    _currentUserId = std::move(userId);
    Save();
    // With an empty id there is no user to announce for, and ContentsOf would list one under an
    // empty name.
    if (!_currentUserId.empty()) {
        DispatchAll(ContentsOf(_currentUserId));
    }
}

void ServerContentPersistence::OnServerResponse(const ServerResponse* response) {
    if (!response) {
        VantorLogger::Error("Server Response cannot be null!");
        return;
    }
    if (response->UserId.empty()) {
        VantorLogger::Error("UserId cannot be null or empty on Server Response!");
        return;
    }
    // Deactivating first turns the answer into a replacement. If "a" and "b" are held and the
    // answer names only "b", both become null here, Store revives "b" with its new value, and
    // RemoveDeactivated drops "a". For other events nothing is deactivated, so "a" stays.
    if (response->OriginClientEvents.contains(EventThatClearsPersistence)) {
        std::ranges::for_each(ContentsOf(response->UserId), &ServerContent::Deactivate);
    }
    for (const auto& content : response->Contents) {
        Store(response->UserId, content);
    }
    RemoveDeactivated(response->UserId);
    Save();
}

// The reference holds only until another user is added, since growing _users may move its
// elements.
ServerContents& ServerContentPersistence::ContentsOf(const std::string& userId) {
    const auto user = std::ranges::find(_users, userId, &User::Id);
    return user != _users.end() ? user->Contents : _users.emplace_back(User{userId, {}}).Contents;
}

// Adds the content or updates the entry of the same identity. If one answer names a property
// twice, a single entry remains with the later value. The existing object is kept, so whoever
// shares it sees the new value.
void ServerContentPersistence::Store(const std::string& userId,
                                     const std::shared_ptr<ServerContent>& content) {
    ServerContents& contents = ContentsOf(userId);
    const auto same =
        std::ranges::find_if(contents, [&](const auto& kept) { return kept->IsSameContent(*content); });
    // A copy of the pointer, so that the content stays alive during Dispatch even if a listener
    // changes the list.
    const std::shared_ptr<ServerContent> stored =
        same == contents.end() ? contents.emplace_back(content) : *same;
    // A newly added content already carries its value.
    if (stored != content) {
        stored->OverrideContent(content->Content());
    }
    if (userId == _currentUserId) {
        stored->Dispatch();
    }
}

// Erases the withdrawn contents before announcing them, so a listener finds the store already
// without them; the vector of removed ones keeps them alive meanwhile. The stable partition
// preserves the order of those that stay.
void ServerContentPersistence::RemoveDeactivated(const std::string& userId) {
    ServerContents& contents = ContentsOf(userId);
    const auto inactive = std::stable_partition(contents.begin(), contents.end(),
                                                [](const auto& kept) { return kept->Active(); });
    ServerContents removed(inactive, contents.end());
    contents.erase(inactive, contents.end());
    DispatchAll(std::move(removed));
}

void ServerContentPersistence::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file, LargestFileBytes);
    // A missing file is normal on a first run, hence a warning and not an error. The error_code
    // overload of exists reports a failure as false instead of throwing.
    if (std::error_code ignored; !text && !exists(file, ignored)) {
        VantorLogger::Warning("{} not found! ignore this message if it's the first time running Vantor",
                              file.string());
        return;
    }
    if (!text) {
        VantorLogger::Error("Error deserializing Vantor server contents: The file cannot be read.");
        return;
    }
    const Json users = VantorJson::Read(*text);
    if (!users.is_object()) {
        VantorLogger::Error("Failed to deserialize Vantor server contents!");
        return;
    }
    for (const auto& user : users.items()) {
        // A user whose value is not an array counts as having no contents. The conditional yields
        // a temporary, which the range-based loop keeps alive to its end.
        for (const Json& element : user.value().is_array() ? user.value() : Json::array()) {
            if (const auto content =
                    element.is_object() ? ServerContentFactory::FromDictionary(element) : nullptr) {
                Store(user.key(), content);
            }
        }
    }
}

// Writes the whole store each time, not a difference, and nothing while Preferences are sealed.
void ServerContentPersistence::Save() {
    if (Preferences::IsSealed()) {
        return;
    }
    Json all = Json::object();
    for (const User& user : _users) {
        for (const auto& content : user.Contents) {
            // The first push_back turns the new null member into an array. A user without contents
            // gets no member at all.
            all[user.Id].push_back(content->ToDictionary());
        }
    }
    // The snapshot belongs to the task, so the store may change while the writer turns it into
    // text.
    _writer.Submit([all = std::move(all)] { return VantorJson::Write(all); });
}

}  // namespace zezavedi::analytics::corvanta
