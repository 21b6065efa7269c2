#include "debug/look/PrettyJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zezavedi {
namespace {

constexpr int JsonIndent = 2;
/// Writing JSON takes stack for each level, and the text comes from a server.
constexpr int MaxJsonDepth = 64;

}  // namespace

std::string PrettyJson(const std::string& text) {
    using Json = nlohmann::ordered_json;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= MaxJsonDepth ? true : throw std::length_error("Nested too deeply.");
    };
    try {
        return Json::parse(text, limitDepth).dump(JsonIndent);
    } catch (const std::exception&) {
        return text;
    }
}

}  // namespace zezavedi
