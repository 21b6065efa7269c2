// The JSON of the publisher's service: compact, in insertion order, and pure ASCII. Requests are signed over
// their bytes, and the service and the stored files rely on these forms.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zezavedi::analytics::corvanta {

using Json = nlohmann::ordered_json;

namespace VantorJson {

void AppendString(std::string& out, std::string_view text);
void Append(std::string& out, const Json& value);
std::string Write(const Json& value);

/// Null for what is not JSON.
Json Read(std::string_view text);
/// Null when the value is no object, lacks the member, or has one of another kind.
const std::string* FindText(const Json& object, const char* name);

}  // namespace VantorJson

}  // namespace zezavedi::analytics::corvanta
