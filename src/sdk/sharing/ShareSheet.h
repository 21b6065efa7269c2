// The system's share sheet. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/graphics/Sprite.h"

namespace zezavedi::sdk {

enum class ShareResult { Unknown, Shared, NotShared };

/// A picture that is handed on as a PNG file of this name.
struct SharedImage {
    std::string FileName;
    Sprite Picture;
};

struct ShareRequest {
    std::string Title;
    std::string Subject;
    std::string Text;
    std::vector<SharedImage> Files;
    /// The package that is to get it. Without one, the player chooses.
    std::string Target;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual Task<ShareResult> Share(const ShareRequest& request) = 0;
};

}  // namespace zezavedi::sdk
