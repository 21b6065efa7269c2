// The player's way to the studio. Both operations start their flow and return at once.
#pragma once

#include <string>

#include "core/description/Declarations.h"

namespace zezavedi {

class ICustomerSupport {
public:
    virtual ~ICustomerSupport() = default;

    virtual void OpenContactUs() = 0;
    /// Files the feedback typed into the rating prompt as a ticket.
    virtual void SendAppRatingMessage(std::string message) = 0;
};
ZZ_NAMED(ICustomerSupport);

class PlaceholderCustomerSupport : public ICustomerSupport {
public:
    void OpenContactUs() override {}
    void SendAppRatingMessage(std::string) override {}
};
ZZ_MODULE(PlaceholderCustomerSupport);

}  // namespace zezavedi
