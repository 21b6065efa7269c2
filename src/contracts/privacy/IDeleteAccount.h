// Lets the player ask for their data to be deleted.
#pragma once

#include "core/description/Declarations.h"

namespace zezavedi {

class IDeleteAccount {
public:
    virtual ~IDeleteAccount() = default;

    virtual void ShowPopup() = 0;
};
ZZ_NAMED(IDeleteAccount);

class PlaceholderDeleteAccount : public IDeleteAccount {
public:
    void ShowPopup() override {}
};
ZZ_MODULE(PlaceholderDeleteAccount);

}  // namespace zezavedi
