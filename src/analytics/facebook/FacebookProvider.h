// Hands events and purchases to Facebook as they come and as they are: it neither replays nor cleans them.
#pragma once

#include "engine/base/Owner.h"
#include "sdk/analytics/Facebook.h"

namespace zezavedi {
class IMediator;
struct AnalyticsEvent;
struct LogPurchase;
struct QvParameter;
}  // namespace zezavedi

namespace zezavedi::analytics {

class GroupAndSampleFilter;

class FacebookProvider : public Owner {
public:
    FacebookProvider(IMediator& mediator, const GroupAndSampleFilter& filter);

private:
    void OnEventReceived(const AnalyticsEvent& event);
    void OnPurchaseReceived(const LogPurchase& purchase);
    sdk::JavaValue ValueOf(const QvParameter& parameter);

    sdk::IFacebook& _facebook;
    IMediator& _mediator;
    const GroupAndSampleFilter& _filter;
};

}  // namespace zezavedi::analytics
