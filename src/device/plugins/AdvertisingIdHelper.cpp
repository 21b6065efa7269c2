/*
 * Defines a Java class whose two static methods answer with JSON, a value next to an "exception"
 * text, from profile settings read once in the constructor.
 */
#include "device/plugins/AdvertisingIdHelper.h"

#include <nlohmann/json.hpp>

#include "device/Phone.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view TrackingId = "5e1f0c3a-7b42-4d19-9a6e-2c8d41f7b530";
constexpr std::string_view LimitedId = "00000000-0000-0000-0000-000000000000";

auto Answering(const char* member, std::string value, std::string valueOnFailure) {
    return [=](const Call& call) {
        return nlohmann::ordered_json{{member, call.Fails() ? valueOnFailure : value},
                                      {"exception", call.Fails() ? call.Reason() : ""}}
            .dump();
    };
}

}  // namespace

AdvertisingIdHelper::AdvertisingIdHelper(Phone& phone) {
    const Section settings = phone.Profile().Child("advertising");
    const bool isLimited = settings.Bool("limitTracking");
    // An id in the profile wins over both defaults, whatever limitTracking says; only an absent or
    // null one falls back. With limitTracking true and no id, the answers are "disabled" and
    // LimitedId.
    phone.DefineClass("com.corvanta.vantor.Autofill")
        .Static("isAdTrackingEnabled",
                Answering("adTrackingState", isLimited ? "disabled" : "enabled", "exception"))
        .Static("getAdvertisingId",
                Answering("advertisingId", settings.Text("id", isLimited ? LimitedId : TrackingId), ""));
}

}  // namespace zezavedi::device
