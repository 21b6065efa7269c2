// The share sheet, and the plug-in that shares into single apps. Both only show what they were given. The
// profile's "sharing.results" can answer in the player's place.
#pragma once

#include <functional>
#include <map>

#include "sdk/sharing/ShareSheet.h"

namespace zezavedi::device {

class Phone;

class Sharing : public sdk::IShareSheet {
public:
    explicit Sharing(Phone& phone);

    Task<sdk::ShareResult> Share(const sdk::ShareRequest& request) override;

private:
    using ResultHandler = std::function<void(sdk::ShareResult result)>;

    void DefineSharers();
    void DefineFacebookSharer();
    /// Safe from any thread.
    void Present(const std::string& receiver, std::string title, std::string text,
                 const ResultHandler& onResult = {}) const;

    Phone& _phone;
    std::map<std::string, sdk::ShareResult> _results;
};

}  // namespace zezavedi::device
