// The native side of sharing in an iOS build. No other device has it. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace zezavedi::sdk {

enum class IosSocialApp { Twitter, WhatsApp, Instagram, Messenger };
enum class PostOutcome { Successful, Canceled, Failed };

struct IosPost {
    std::string Message;
    /// Twitter takes a PNG in Base64, the others a path.
    std::string Image;
};

class IIosSharing {
public:
    virtual ~IIosSharing() = default;

    virtual void Post(IosSocialApp app, const IosPost& post, std::function<void(PostOutcome)> onEnded) = 0;
};

}  // namespace zezavedi::sdk
