// Decides whether this device is in the sample. Each installation draws a threshold once, and is in the
// sample whenever the server's rate reaches it.
#pragma once

#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/bus/IMediator.h"
#include "engine/base/Owner.h"

namespace zezavedi::analytics {

class SampleFiltering : public Owner {
public:
    SampleFiltering(IRemoteConfig& remoteConfig, IMediator& mediator);

    bool ShouldSendSampledEvents() const {
        return _sampleRate > 0 && _sampleRate >= _deviceSamplingThreshold;
    }

    /// The setters are for testers, and store nothing.
    float DeviceSamplingThreshold() const { return _deviceSamplingThreshold; }
    void SetDeviceSamplingThreshold(float threshold) { _deviceSamplingThreshold = threshold; }
    float SampleRate() const { return _sampleRate; }
    void SetSampleRate(float rate) { _sampleRate = rate; }

private:
    float _deviceSamplingThreshold;
    float _sampleRate = 1;
};
ZZ_MODULE(SampleFiltering);

}  // namespace zezavedi::analytics
