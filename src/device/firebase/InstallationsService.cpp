/*
 * Answers requests for the installation id and token with two strings that the constructor settles
 * and nothing changes later, so the answers read them without a lock.
 */
#include "device/firebase/InstallationsService.h"

#include "device/Phone.h"
#include "engine/runtime/Application.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view Receiver = "FirebaseInstallations";

}  // namespace

InstallationsService::InstallationsService(Phone& phone) : _phone(phone) {
    const Section settings = phone.Profile().Child("firebase");
    // A device id of "abc" gives "installation-abc" unless the profile states an id.
    _id = settings.Text("installationId", "installation-" + Application::Info().DeviceId);
    _token = settings.Text("installationToken", "simulated-installation-token");
}

Task<std::string> InstallationsService::GetIdAsync() {
    return _phone.Receive(Receiver, "GetIdAsync").AnswerTask([this] { return _id; });
}

Task<std::string> InstallationsService::GetTokenAsync(bool forceRefresh) {
    // forceRefresh is only journaled; the token is the same either way.
    return _phone.Receive(Receiver, "GetTokenAsync", {forceRefresh}).AnswerTask([this] { return _token; });
}

}  // namespace zezavedi::device
