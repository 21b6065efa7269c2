// Keeps each user's server contents in "SCP.data", and announces those of the current user.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/vantor/contents/ServerContent.h"
#include "engine/base/Owner.h"
#include "engine/platform/BackgroundWriter.h"

namespace zezavedi::analytics::corvanta {

class ServerContentPersistence : public Owner {
public:
    static constexpr std::string_view FileName = "SCP.data";

    /// Loads the file, and listens to the service's answers.
    ServerContentPersistence(const std::filesystem::path& folder, std::string currentUserId);

    void OnUserIdChanged(std::string userId);

private:
    struct User {
        std::string Id;
        ServerContents Contents;
    };

    void OnServerResponse(const ServerResponse* response);
    /// Empty, and listed from now on, for a user who had none.
    ServerContents& ContentsOf(const std::string& userId);
    void Store(const std::string& userId, const std::shared_ptr<ServerContent>& content);
    void RemoveDeactivated(const std::string& userId);

    void Load(const std::filesystem::path& file);
    void Save();

    std::string _currentUserId;
    std::vector<User> _users;
    BackgroundWriter _writer;
};

}  // namespace zezavedi::analytics::corvanta
