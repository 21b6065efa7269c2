// One call that the phone has received, and how the profile wants it answered.
//
//     "calls": {
//       "UmpConsent.requestConsentInfoUpdate": { "delay": 2.5, "outcome": "fail", "reason": "No network" },
//       "RemoteConfig.*": { "outcome": "silent" }
//     }
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "device/phone/Section.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "sdk/java/JavaValue.h"

namespace zezavedi::device {

class PhoneThread;

enum class Outcome {
    Succeed,
    /// The answer is a failure.
    Fail,
    /// The call itself throws a `JavaException`, and the stand-in never sees it.
    Throw,
    /// No answer ever comes.
    Silent,
};

struct Behaviour {
    Outcome Result = Outcome::Succeed;
    double DelaySeconds = 0;
    std::string Reason = "Simulated failure";
};

/// The profile's "calls". A key is a receiver, with or without its package, a dot, and a call or "*".
class Behaviours {
public:
    explicit Behaviours(const Section& calls);

    /// A rule for the very call goes before one for all calls of its receiver.
    Behaviour For(std::string_view to, std::string_view call) const;

private:
    struct Rule {
        std::string To;
        std::string Call;
        Behaviour How;
    };

    std::vector<Rule> _rules;
};

class Call {
public:
    using Failure = std::function<void(const std::string& reason)>;

    Call(PhoneThread& thread, Behaviour behaviour) : _thread(&thread), _behaviour(std::move(behaviour)) {}

    /// For a call that returns its result at once.
    bool Fails() const { return _behaviour.Result == Outcome::Fail; }
    const std::string& Reason() const { return _behaviour.Reason; }

    /// After the delay, runs one of the two on the phone's thread; neither, if the call is to stay silent.
    void Answer(Action succeed, Failure fail = {}) const;

    /// The same as a task, which ends with what `produce` returns or throws, or fails with a `JavaException`.
    template <class Produce, class Result = std::invoke_result_t<Produce>>
    Task<Result> AnswerTask(Produce produce) const {
        const Promise<Result> promise;
        const auto succeed = [promise, produce] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    produce();
                    promise.Resolve();
                } else {
                    promise.Resolve(produce());
                }
            } catch (...) {
                promise.Reject(std::current_exception());
            }
        };
        Answer(succeed, [promise](const std::string& reason) {
            promise.Reject(std::make_exception_ptr(sdk::JavaException(reason)));
        });
        return promise.GetTask();
    }

private:
    PhoneThread* _thread;
    Behaviour _behaviour;
};

}  // namespace zezavedi::device
