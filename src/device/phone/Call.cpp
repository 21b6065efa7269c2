#include "device/phone/Call.h"

#include "device/phone/Journal.h"
#include "device/phone/PhoneThread.h"

namespace zezavedi::device {
namespace {

constexpr std::string_view AnyCall = "*";

Behaviour ReadBehaviour(const Section& section) {
    return {.Result = section.Choice<Outcome>("outcome", {{"succeed", Outcome::Succeed},
                                                          {"fail", Outcome::Fail},
                                                          {"throw", Outcome::Throw},
                                                          {"silent", Outcome::Silent}}),
            .DelaySeconds = section.Seconds("delay"),
            .Reason = section.Text("reason", Behaviour().Reason)};
}

}  // namespace

Behaviours::Behaviours(const Section& calls) {
    for (const std::string& key : calls.Keys()) {
        const std::size_t dot = key.rfind('.');
        if (dot == std::string::npos) {
            calls.Reject(key, "named as Receiver.call or Receiver.*");
        }
        _rules.push_back({key.substr(0, dot), key.substr(dot + 1), ReadBehaviour(calls.Child(key))});
    }
}

Behaviour Behaviours::For(std::string_view to, std::string_view call) const {
    for (const std::string_view wanted : {call, AnyCall}) {
        for (const Rule& rule : _rules) {
            if (rule.Call == wanted && NamesReceiver(rule.To, to)) {
                return rule.How;
            }
        }
    }
    return {};
}

void Call::Answer(Action succeed, Failure fail) const {
    if (_behaviour.Result == Outcome::Succeed && succeed) {
        _thread->Post(std::move(succeed), _behaviour.DelaySeconds);
    } else if (Fails() && fail) {
        _thread->Post([fail = std::move(fail), reason = Reason()] { fail(reason); }, _behaviour.DelaySeconds);
    }
}

}  // namespace zezavedi::device
