// The build's settings of sharing. The title, the subject and the messages are keys of localized texts.
#pragma once

#include <string>
#include <vector>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct ShareConfiguration : AConfigurationScriptable {
    /// Appended to every message.
    std::string ShareUrl;
    std::string ShareImage;
    std::string SharePopupTitle = "Share Via";
    std::string ShareSubject;
    std::vector<std::string> ShareMessages;
};
ZZ_RECORD(ShareConfiguration, (AConfigurationScriptable),
          (ShareUrl, ShareImage, SharePopupTitle, ShareSubject, ShareMessages));

}  // namespace zezavedi
