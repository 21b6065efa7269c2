#include "device/phone/Journal.h"

#include <cerrno>
#include <charconv>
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

void Journal::Append(std::string_view line) {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_broken, true)) {
        return;
    }
    if (!_out.IsOpen()) {
        Open();
    }
    if (_bytes + line.size() > LargestFileBytes) {
        DropOlderHalf();
    }
    if (const ssize_t written = write(_out.Number(), line.data(), line.size()); written != std::ssize(line)) {
        const std::system_error failure(written < 0 ? errno : ENOSPC, std::generic_category(),
                                        _file.string());
        // Half a line would spoil the next launch's first one.
        std::filesystem::resize_file(_file, _bytes);
        throw failure;
    }
    _bytes += line.size();
    _broken = false;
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
    _out = std::move(out);
    _bytes = static_cast<std::size_t>(status.st_size);
}

void Journal::DropOlderHalf() {
    const std::string text = Files::Read(_file, LargestFileBytes).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), LargestFileBytes / 2));
    Files::WriteDurably(_file, cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1));
    Open();
}

}  // namespace zezavedi::device
