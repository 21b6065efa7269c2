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

constexpr mode_t OwnerOnly = 0600;
constexpr std::size_t LongestLineBytes = Journal::LargestFileBytes / 8;
/// Left free by `Write` for the lines of signal handlers, which cannot make room themselves.
constexpr std::size_t HandlersRoomBytes = 4096;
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

/// What the file holds from `offset` on, up to the journal's largest size.
std::string ReadFrom(const Descriptor& in, std::size_t offset) {
    std::string bytes;
    std::array<char, 4096> chunk{};
    for (ssize_t got = 0; bytes.size() < Journal::LargestFileBytes; bytes.append(chunk.data(), got)) {
        got = pread(in.Number(), chunk.data(), chunk.size(), static_cast<off_t>(offset + bytes.size()));
        if (got <= 0) {
            break;
        }
    }
    return bytes;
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
    : _file(std::move(file)), _observer(std::move(observer)) {}

void Journal::Write(std::string_view to, std::string_view call, const sdk::JavaArguments& arguments) {
    if (_observer) {
        _observer(to, call, arguments);
    }
    try {
        Append(LineFor(to, call, arguments));
    } catch (const std::system_error& error) {
        Log::Warning("The phone's journal cannot be written: {}", error.what());
    }
}

std::optional<Journal::PreparedCall> Journal::Prepare(std::string_view to, std::string_view call) {
    // The argument comes last, so a call's line is that of 0 with its own number in the place of the 0.
    constexpr int Placeholder = 0;
    const std::string line = LineFor(to, call, {Placeholder});
    if (line.size() - 1 + LongestIntBytes > LongestHandlerLineBytes) {
        return std::nullopt;
    }
    const std::scoped_lock lock(_mutex);
    try {
        if (!_out.IsOpen()) {
            Open();
        }
    } catch (const std::system_error&) {
        // `Write` reports it.
        return std::nullopt;
    }
    const std::size_t zero = line.rfind('0');
    return PreparedCall{line.substr(0, zero), line.substr(zero + 1)};
}

void Journal::WriteFromHandler(const PreparedCall& call, int argument) {
    std::array<char, LongestHandlerLineBytes> line{};
    char* end = std::ranges::copy(call.Head, line.data()).out;
    end = std::to_chars(end, end + LongestIntBytes, argument).ptr;
    end = std::ranges::copy(call.Tail, end).out;
    const auto size = static_cast<std::size_t>(end - line.data());
    const int out = _outNumber.load(std::memory_order_acquire);
    if (out >= 0 && Reserve(size, LargestFileBytes) && write(out, line.data(), size) < 0) {
        _bytes -= size;
    }
}

void Journal::Announce(std::string_view to, std::string_view call,
                       const sdk::JavaArguments& arguments) const {
    if (_observer) {
        _observer(to, call, arguments);
    }
}

void Journal::Append(std::string_view line) {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_broken, true)) {
        return;
    }
    if (!_out.IsOpen()) {
        Open();
    }
    if (!Reserve(line.size(), LargestFileBytes - HandlersRoomBytes)) {
        DropOlderHalf();
        // Only if handlers have filled what was dropped, and then the line is lost as theirs would be.
        if (!Reserve(line.size(), LargestFileBytes)) {
            _broken = false;
            return;
        }
    }
    if (const ssize_t written = write(_out.Number(), line.data(), line.size()); written != std::ssize(line)) {
        const std::system_error failure(written < 0 ? errno : ENOSPC, std::generic_category(),
                                        _file.string());
        // Half a line would spoil the next launch's first one.
        _bytes -= line.size();
        std::filesystem::resize_file(_file, _bytes);
        throw failure;
    }
    _broken = false;
}

bool Journal::Reserve(std::size_t bytes, std::size_t limit) {
    std::size_t held = _bytes.load();
    do {
        if (held + bytes > limit) {
            return false;
        }
    } while (!_bytes.compare_exchange_weak(held, held + bytes));
    return true;
}

void Journal::Open() {
    create_directories(_file.parent_path());
    // Another program's FIFO at the name would block the open, and a link would take the lines elsewhere.
    Descriptor out(
        open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, OwnerOnly));
    struct stat status {};
    if (!out.IsOpen() || fstat(out.Number(), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), _file.string());
    }
    if (!S_ISREG(status.st_mode)) {
        throw std::system_error(EINVAL, std::generic_category(), _file.string() + " is no regular file");
    }
    if (_out.IsOpen()) {
        if (dup3(out.Number(), _out.Number(), O_CLOEXEC) < 0) {
            throw std::system_error(errno, std::generic_category(), _file.string());
        }
        return;
    }
    _bytes = static_cast<std::size_t>(status.st_size);
    _out = std::move(out);
    _outNumber.store(_out.Number(), std::memory_order_release);
}

void Journal::DropOlderHalf() {
    // Handlers go on writing to the file that is replaced until it is, and what they wrote is carried over.
    const Files::ReadableFile replaced = Files::OpenToRead(_file);
    if (!replaced.IsOpen()) {
        throw std::system_error(EINVAL, std::generic_category(), _file.string() + " cannot be read");
    }
    // What follows the first line break of the newer half.
    const std::size_t newerHalf = replaced.Size - std::min(replaced.Size, LargestFileBytes / 2);
    const std::string newer = ReadFrom(replaced.In, newerHalf);
    const std::size_t cut = newer.find('\n');
    const std::size_t dropped = cut == std::string::npos ? newerHalf + newer.size() : newerHalf + cut + 1;
    Files::WriteDurably(_file, std::string_view(newer).substr(dropped - newerHalf));
    Open();
    if (const std::string late = ReadFrom(replaced.In, newerHalf + newer.size()); !late.empty()) {
        [[maybe_unused]] const ssize_t written = write(_out.Number(), late.data(), late.size());
    }
    _bytes -= dropped;
}

}  // namespace zezavedi::device
