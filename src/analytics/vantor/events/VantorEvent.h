// The base of the publisher's events: set the fields, then hand the event to the client.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analytics/vantor/client/IVantor.h"
#include "analytics/vantor/events/Field.h"

namespace zezavedi::analytics::corvanta {

class VantorEvent {
public:
    /// The members that are set, without braces.
    std::string Serialize() const;

    /// The event need not outlast these calls, even if it is completed later.
    void Queue();
    /// Queues it that many times in a hundred, and tells whether it did.
    bool MaybeQueue(unsigned queuePercentage);
    void TransmitWithResponse(TransmitResponseCallback callback);

protected:
    using FieldList = std::vector<const AField*>;
    using Completion = std::function<void(const VantorEvent& filled)>;

    ~VantorEvent() = default;

    /// Supplies the defaults and validates.
    virtual void Fill(const Completion& completion);

private:
    virtual std::string TypeName() const = 0;
    /// In the order in which they are written.
    virtual FieldList Fields() const = 0;

    std::string ToJson() const { return '{' + Serialize() + '}'; }
};

}  // namespace zezavedi::analytics::corvanta
