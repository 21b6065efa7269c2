// Tracking authorization: the system's own question whether the player may be tracked. Only iOS asks it.
#pragma once

#include <string>

#include "core/description/Description.h"

namespace zezavedi {

enum class AttStatus { NotDetermined, Disabled, Accepted, Declined };
ZZ_ENUM(AttStatus, NotDetermined, Disabled, Accepted, Declined);

class IAtt {
public:
    virtual ~IAtt() = default;

    virtual AttStatus CurrentAttStatus() const = 0;
    virtual std::string ProviderVersion() const = 0;
    virtual bool IsAttAnswered() const = 0;
};
ZZ_NAMED(IAtt);

class PlaceholderAtt : public IAtt {
public:
    /// Whoever waits for the answer waits for this step, so it has to exist.
    void PostInit() {}

    AttStatus CurrentAttStatus() const override { return AttStatus::Accepted; }
    std::string ProviderVersion() const override { return {}; }
    bool IsAttAnswered() const override { return true; }
};
ZZ_MODULE(PlaceholderAtt);

}  // namespace zezavedi
