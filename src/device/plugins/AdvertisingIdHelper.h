// The publisher's Android helper that knows the phone's advertising id, and whether tracking is allowed.
//
//     "advertising": { "id": "", "limitTracking": true }
#pragma once

namespace zezavedi::device {

class Phone;

class AdvertisingIdHelper {
public:
    explicit AdvertisingIdHelper(Phone& phone);
};

}  // namespace zezavedi::device
