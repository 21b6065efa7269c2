// Stands in for the Firebase installations service.
#pragma once

#include "sdk/firebase/Installations.h"

namespace zezavedi::device {

class Phone;

class InstallationsService : public sdk::IFirebaseInstallations {
public:
    explicit InstallationsService(Phone& phone);

    Task<std::string> GetIdAsync() override;
    Task<std::string> GetTokenAsync(bool forceRefresh) override;

private:
    Phone& _phone;
    std::string _id;
    std::string _token;
};

}  // namespace zezavedi::device
