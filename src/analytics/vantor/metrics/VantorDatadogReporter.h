// The counters through which the client reports on its own health. Main thread only.
#pragma once

#include "analytics/vantor/metrics/VantorDatadog.h"

namespace zezavedi::analytics::corvanta {

using SampleRate = VantorDatadog::SampleRate;

class VantorDatadogReporter {
public:
    static VantorDatadogReporter& Instance();
    VantorDatadogReporter();

    void SendCounterMetric(std::string_view name, SampleRate rate,
                           const std::vector<VantorDatadog::Tag>& tags = {}, int value = 1);

private:
    VantorDatadog _sender;
};

}  // namespace zezavedi::analytics::corvanta
