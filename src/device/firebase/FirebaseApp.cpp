/*
 * Journals the Firebase set-up calls and answers the dependency check as the profile decides.
 */
#include "device/firebase/FirebaseApp.h"

#include "device/Phone.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "FirebaseApp";

}  // namespace

void FirebaseApp::SetLogLevel(sdk::FirebaseLogLevel level) {
    _phone.Receive(Receiver, "SetLogLevel", {static_cast<int>(level)});
}

Task<sdk::DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    const Promise<sdk::DependencyStatus> status;
    // Both outcomes resolve the promise, so a caller must look at the status and cannot rely on an
    // exception.
    _phone.Receive(Receiver, "CheckAndFixDependenciesAsync")
        .Answer([status] { status.Resolve(sdk::DependencyStatus::Available); },
                [status](const std::string&) { status.Resolve(sdk::DependencyStatus::Unavailable); });
    return status.GetTask();
}

}  // namespace zezavedi::device
