#include "device/phone/Journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace zezavedi::device {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t LongestLineBytes = Journal::LargestFileBytes / 8;
/// A handler makes its line on its own stack.
constexpr std::size_t LongestHandlerLineBytes = 256;
constexpr std::size_t LongestIntBytes = std::numeric_limits<int>::digits10 + 2;

struct JsonBuilder {
    Json operator()(const sdk::JavaValue& value) const { return std::visit(*this, value.Held()); }
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const sdk::JavaObject& object) const { return '<' + object.ClassName() + '>'; }

    // By way of its text, or 0.1f would be written with all the digits of a double.
    Json operator()(float number) const {
        const std::string text = fmt::to_string(number);
        double widened = 0;
        std::from_chars(text.data(), text.data() + text.size(), widened);
        return widened;
    }

    Json operator()(const sdk::JavaArray& items) const {
        Json array = Json::array();
        for (const sdk::JavaValue& item : items) {
            array.push_back((*this)(item));
        }
        return array;
    }

    Json operator()(const sdk::JavaMap& members) const {
        Json object = Json::object();
        for (const auto& [key, value] : members) {
            object[key] = (*this)(value);
        }
        return object;
    }

    Json operator()(const auto& plain) const { return plain; }
};

std::string LineFor(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) {
    const std::string line = ToJson(sdk::JavaMap{{"to", to}, {"call", call}, {"args", arguments}}) + '\n';
    return line.size() <= LongestLineBytes ? line : LineFor(to, call, {"<too long>"});
}

}  // namespace

std::string ToJson(const sdk::JavaValue& value) {
    return JsonBuilder()(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool NamesReceiver(std::string_view name, std::string_view receiver) {
    return receiver == name ||
           (receiver.ends_with(name) && receiver[receiver.size() - name.size() - 1] == '.');
}

Journal::Journal(std::filesystem::path file, Observer observer)
    : _observer(std::move(observer)), _file(std::move(file)) {}

void Journal::Write(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) {
    if (_observer) {
        _observer(to, call, arguments);
    }
    const std::string line = LineFor(to, call, arguments);
    const std::scoped_lock lock(_mutex);
    if (!Attempt([&] { _file.Append(line); })) {
        ++_lostCalls;
    }
}

std::optional<Journal::PreparedCall> Journal::Prepare(std::string_view to, std::string_view call) {
    // The argument comes last, so a call's line is that of 0 with its own number in the place of the 0.
    constexpr int Placeholder = 0;
    const std::string line = LineFor(to, call, {Placeholder});
    if (line.size() - 1 + LongestIntBytes > LongestHandlerLineBytes) {
        return std::nullopt;
    }
    {
        const std::scoped_lock lock(_mutex);
        if (_retryGapCalls == 0) {
            Attempt([] {});
        }
    }
    const std::size_t zero = line.rfind('0');
    return PreparedCall{line.substr(0, zero), line.substr(zero + 1)};
}

void Journal::WriteFromHandler(const PreparedCall& call, int argument) {
    std::array<char, LongestHandlerLineBytes> line{};
    char* end = std::ranges::copy(call.Head, line.data()).out;
    end = std::to_chars(end, end + LongestIntBytes, argument).ptr;
    end = std::ranges::copy(call.Tail, end).out;
    _file.AppendFromHandler(std::string_view(line.data(), end));
}

void Journal::Announce(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) {
    if (_observer) {
        _observer(to, call, arguments);
    }
    const std::scoped_lock lock(_mutex);
    if (_retryGapCalls == 0) {
        Attempt([this] { _file.MakeRoomForHandlers(); });
    }
}

bool Journal::Attempt(const std::function<void()>& attempt) {
    if (_retryGapCalls > 0 && --_callsUntilRetry > 0) {
        return false;
    }
    try {
        if (!_file.IsOpen()) {
            _file.Open();
        }
        attempt();
    } catch (const std::system_error& error) {
        if (_retryGapCalls == 0) {
            Log::Warning("The phone's journal cannot be written: {}", error.what());
        }
        _retryGapCalls = std::clamp(2 * _retryGapCalls, 1, LongestRetryGapCalls);
        _callsUntilRetry = _retryGapCalls;
        return false;
    }
    if (std::exchange(_retryGapCalls, 0) > 0) {
        Log::Warning("The phone's journal is written again; it lost {} calls and {} lines of signal handlers",
                     std::exchange(_lostCalls, 0), _file.TakeLostToHandlers());
    }
    ReportLostLines();
    return true;
}

void Journal::ReportLostLines() {
    if (const std::size_t lost = _file.TakeLostToHandlers(); lost > 0) {
        Log::Warning("The phone's journal was full for {} lines of signal handlers", lost);
    }
}

}  // namespace zezavedi::device
