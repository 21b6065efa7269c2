// The module that holds the queue of pop-ups. It stores nothing: each launch queues its requests anew.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "contracts/engagement/IUserDistractions.h"

namespace zezavedi::engagement {

class UserDistractionsModule : public IUserDistractions {
public:
    void EnqueueDistraction(DistractionAction action, int priority) override;
    void DequeueDistraction(const DistractionAction& action) override;
    void DistractUser() override;
    std::string LogOfDistractions() const override;

private:
    /// By priority, the highest first. It is unsigned, so that there is room above the highest `int`.
    std::map<std::uint32_t, DistractionAction, std::greater<>> _distractions;
};
ZZ_MODULE(UserDistractionsModule);

}  // namespace zezavedi::engagement
