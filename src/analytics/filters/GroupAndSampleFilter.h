// The one question that every provider asks before it passes a message to its backend.
#pragma once

#include <type_traits>

#include "analytics/filters/GroupFiltering.h"
#include "analytics/filters/SampleFiltering.h"
#include "contracts/analytics/AnalyticsEvent.h"

namespace zezavedi::analytics {

// Holds references alone and no state of its own, so both filters must outlive it.
class GroupAndSampleFilter {
public:
    GroupAndSampleFilter(const SampleFiltering& sampling, const GroupFiltering& groups)
        : _sampling(sampling), _groups(groups) {}

    template <class Message>
    bool ShouldFilterOut(const Message& message) const {
        // One refusal is enough: a sampled event in an allowed group is still dropped when the
        // device is out of the sample.
        return !PassesSamplingFilter(message) || !IsGroupAllowed(message);
    }

    template <class Message>
    bool PassesSamplingFilter(const Message& message) const {
        return _sampling.ShouldSendSampledEvents() || !IsSampled(message);
    }

    template <class Message>
    bool IsGroupAllowed(const Message& message) const {
        // Settled at compile time, so a message type that has no GroupId still compiles, and
        // passes.
        if constexpr (std::is_base_of_v<IGroupedEvent, Message>) {
            return _groups.ShouldSend(message.GroupId);
        } else {
            return true;
        }
    }

private:
    // For an AnalyticsEvent this overload beats the template, so the event's own flag decides;
    // another type counts as sampled by its base class.
    static bool IsSampled(const AnalyticsEvent& event) { return event.IsSampled; }

    template <class Message>
    static bool IsSampled(const Message&) {
        return std::is_base_of_v<ISampledEvent, Message>;
    }

    const SampleFiltering& _sampling;
    const GroupFiltering& _groups;
};
ZZ_MODULE(GroupAndSampleFilter);

}  // namespace zezavedi::analytics
