// Knows the groups of events that the server has switched off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/remoteconfig/IRemoteConfig.h"
#include "engine/base/Owner.h"

namespace zezavedi::analytics {

class GroupFiltering : public Owner {
public:
    explicit GroupFiltering(IRemoteConfig& remoteConfig);

    bool ShouldSend(std::string_view group) const { return !IsGroupIgnored(group); }
    /// Names are compared exactly. An event without a group is never ignored.
    bool IsGroupIgnored(std::string_view group) const;

private:
    std::vector<std::string> _ignoreGroups;
};
ZZ_MODULE(GroupFiltering);

}  // namespace zezavedi::analytics
