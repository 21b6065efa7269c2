/*
 * Records each call that the phone reports and answers questions about the record by receiver and
 * call name. The phone writes through the observer, the test reads copies, and one mutex guards
 * the entries between them.
 */
#include "support/PhoneCalls.h"

namespace zezavedi::test {

// The observer keeps `this`, so this object must outlive the phone that calls it.
device::Journal::Observer PhoneCalls::Recorder() {
    return [this](std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) {
        const std::string list = device::ToJson(arguments);
        // The arguments print as a JSON list, whose outer brackets are cut off: `["a",2]` sent to
        // `show` becomes `show("a",2)`.
        const std::string text = std::string(call) + '(' + list.substr(1, list.size() - 2) + ')';
        const std::scoped_lock lock(_mutex);
        _entries.push_back({std::string(to), std::string(call), arguments, text});
    };
}

std::vector<std::string> PhoneCalls::To(std::string_view receiver) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> calls;
    for (const Entry& entry : _entries) {
        if (device::NamesReceiver(receiver, entry.Receiver)) {
            calls.push_back(entry.Text);
        }
    }
    return calls;
}

std::vector<std::string> PhoneCalls::Take(std::string_view receiver) {
    const std::scoped_lock lock(_mutex);
    // `To` locks the mutex again, which is why it is recursive. Holding it throughout keeps a call
    // from arriving between the copy and the erasure and being lost.
    const std::vector<std::string> calls = To(receiver);
    std::erase_if(_entries,
                  [&](const Entry& entry) { return device::NamesReceiver(receiver, entry.Receiver); });
    return calls;
}

std::vector<sdk::JavaArguments> PhoneCalls::Arguments(std::string_view receiver,
                                                      std::string_view call) const {
    const std::scoped_lock lock(_mutex);
    std::vector<sdk::JavaArguments> found;
    for (const Entry& entry : _entries) {
        if (entry.Call == call && device::NamesReceiver(receiver, entry.Receiver)) {
            found.push_back(entry.Arguments);
        }
    }
    return found;
}

int PhoneCalls::Count(std::string_view receiver, std::string_view call) const {
    return static_cast<int>(Arguments(receiver, call).size());
}

void PhoneCalls::Clear() {
    const std::scoped_lock lock(_mutex);
    _entries.clear();
}

}  // namespace zezavedi::test
