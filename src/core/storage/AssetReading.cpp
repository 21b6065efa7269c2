// Assets are strict JSON, all of which is also the text of a record.
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/storage/JsonCheck.h"
#include "core/storage/RecordCodec.h"
#include "core/storage/RecordReader.h"

namespace zezavedi {
namespace {

/// Takes in each value and keeps nothing: the text is only checked here, and read into a record after.
class StrictJsonCheck {
public:
    using Json = nlohmann::json;

    bool null() { return true; }
    bool boolean(bool /*value*/) { return true; }
    bool number_integer(Json::number_integer_t /*value*/) { return true; }
    bool number_unsigned(Json::number_unsigned_t /*value*/) { return true; }
    bool number_float(Json::number_float_t /*value*/, const Json::string_t& /*text*/) { return true; }
    bool string(Json::string_t& /*value*/) { return true; }
    bool binary(Json::binary_t& /*value*/) { return true; }
    bool start_object(std::size_t /*size*/) { return true; }
    bool key(Json::string_t& /*name*/) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t /*size*/) { return true; }
    bool end_array() { return true; }

    template <class Error>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& error) {
        if constexpr (std::is_same_v<Error, Json::parse_error>) {
            _failure =
                RecordError(fmt::format("Invalid JSON in line {}",
                                        std::count(_text.begin(), _text.begin() + Before(error), '\n') + 1));
        } else {
            _failure = RecordError("A number is out of range");
        }
        return false;
    }

    explicit StrictJsonCheck(std::string_view text) : _text(text) {}

    void Require() {
        if (!Json::sax_parse(_text, this) && _failure) {
            throw *_failure;
        }
    }

private:
    std::ptrdiff_t Before(const Json::parse_error& error) const {
        return static_cast<std::ptrdiff_t>(std::min(error.byte - 1, _text.size()));
    }

    std::string_view _text;
    std::optional<RecordError> _failure;
};

void RequireStrictJson(std::string_view text) {
    if (IsPlainWellFormedJson(text)) {
        return;
    }
    // The library's own messages quote the text, which may hold a secret.
    StrictJsonCheck(text).Require();
}

}  // namespace

void ReadAsset(std::string_view text, std::string_view fileName, const TypeInfo& type, void* value) {
    std::optional<RecordDocument> document;
    std::optional<RecordReader> reader;
    try {
        RequireStrictJson(text);
        document.emplace(text);
        reader.emplace(*document, RecordReader::Source::Asset).Read(document->Root(), type, value);
    } catch (const RecordError& error) {
        const std::string member = reader ? reader->Path() : "";
        throw RecordError(
            fmt::format("{}{}{}: {}", fileName, member.empty() ? "" : ", member ", member, error.what()));
    }
}

}  // namespace zezavedi
