// The set-up of the Firebase SDK. A check that the profile makes fail finds the dependencies unavailable.
#pragma once

#include "sdk/firebase/FirebaseApp.h"

namespace zezavedi::device {

class Phone;

class FirebaseApp : public sdk::IFirebaseApp {
public:
    explicit FirebaseApp(Phone& phone) : _phone(phone) {}

    void SetLogLevel(sdk::FirebaseLogLevel level) override;
    Task<sdk::DependencyStatus> CheckAndFixDependenciesAsync() override;

private:
    Phone& _phone;
};

}  // namespace zezavedi::device
