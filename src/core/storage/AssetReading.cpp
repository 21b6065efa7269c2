// Assets are strict JSON, all of which is also the text of a record.
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/storage/JsonCheck.h"
#include "core/storage/RecordCodec.h"
#include "core/storage/RecordReader.h"

namespace zezavedi {
namespace {

void RequireStrictJson(std::string_view text) {
    if (IsPlainWellFormedJson(text)) {
        return;
    }
    // The library's own messages quote the text, which may hold a secret.
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        throw RecordError(
            fmt::format("Invalid JSON in line {}", std::count(before.begin(), before.end(), '\n') + 1));
    } catch (const nlohmann::json::out_of_range&) {
        throw RecordError("A number is out of range");
    }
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
