// Sends sampled health metrics to the publisher's metrics host. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/net/Network.h"

namespace zezavedi::analytics::corvanta {

class VantorDatadog {
public:
    /// Both texts are cut to 99 characters when they are sent.
    struct Tag {
        std::string Name;
        std::string Value;
    };

    enum class SampleRate {
        OnePercent = 1,
        TwoPercent = 2,
        FourPercent = 4,
        FivePercent = 5,
        TenPercent = 10,
        TwentyPercent = 20,
        TwentyFivePercent = 25,
        FiftyPercent = 50,
        HundredPercent = 100,
    };

    enum class MetricType { Counter, Histogram };

    struct Configuration {
        std::string AppId;
        /// Without one nothing is sent.
        std::string Endpoint;
        std::string AppVersion;
        std::string Environment;
        std::string Platform;
        std::vector<Tag> ExtraTags;
        NetworkOptions Network;
    };

    explicit VantorDatadog(Configuration configuration);

    /// The value is scaled up by the share that sampling leaves out. Nobody learns whether it arrived.
    void SendEvent(std::string_view name, MetricType type, SampleRate rate, const std::vector<Tag>& tags,
                   int value);

private:
    const Configuration _configuration;
    Random _random{Random::Shared().NextBits()};
};

/// Whether something that happens that often, in percent, happens this time. A certainty draws no number.
bool IsInSample(Random& random, unsigned percentage);

}  // namespace zezavedi::analytics::corvanta
