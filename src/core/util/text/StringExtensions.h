// Small operations on UTF-8 texts. None depends on the host's locale.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zezavedi {

/// Letter for letter, so that the number of characters never changes.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
bool EndsWithIgnoreCase(std::string_view text, std::string_view end);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool Contains(std::string_view text, std::string_view part);

/// Every occurrence. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceIgnoreCase(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to,
                         bool ignoreCase = false);

/// Without the Unicode white space at both ends. The result is a view into `text`.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Remove };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);

/// Collapses every run of `symbol` to one.
std::string PopSymbols(std::string_view text, char symbol);
/// What follows the last full stop.
std::string StripNamespace(std::string_view fullClassName);

/// Fills "{0}", "{1}" and so on in a text that is known only at run time; "{{" and "}}" are braces. A
/// placeholder without an argument stays as it is, so that a faulty translation still shows.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments);

void CopyToClipboard(std::string_view text);

}  // namespace zezavedi
