/*
 * Builds a whole mail as one string: the header fields, then a lone text part or a multipart body
 * that puts the attachment after it. Names, subjects and bodies that hold more than plain ASCII
 * are escaped byte by byte through `Spell`, in encoded words for headers and quoted-printable for
 * bodies. The two addresses go in as they are. No state outlives a call.
 */
#include "engine/net/MailText.h"

#include <algorithm>
#include <vector>

#include <fmt/chrono.h>

#include "engine/text/Ascii.h"
#include "engine/text/Utf8.h"

namespace zezavedi {
namespace {

// Both leave room, within the 76 columns of a line, for one more character and the marks that end it.
constexpr std::size_t BodyLineColumns = 72;
constexpr std::size_t EncodedWordColumns = 40;
constexpr std::size_t LongestPlainHeaderColumns = 900;

bool IsPrintable(char byte) {
    return byte >= ' ' && byte <= '~';
}

std::string Spell(char byte, bool asItIs) {
    // The cast keeps a byte above 127 at two digits where `char` is signed: 0xC3 becomes "=C3".
    return asItIs ? std::string(1, byte) : fmt::format("={:02X}", static_cast<unsigned char>(byte));
}

/// RFC 2047. A word never ends in the middle of a character.
std::string EncodedWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char byte : text) {
        // The length is tested before a byte is added, so a word can pass the limit: at 39 columns
        // a four-byte character still joins it and makes 51.
        if (words.back().size() >= EncodedWordColumns && StartsCodePoint(byte)) {
            words.emplace_back();
        }
        words.back() += Spell(byte, Ascii::IsLetterOrDigit(byte));
    }
    // Readers drop the white space between neighbouring encoded words, so the folded line adds no
    // space to the text.
    return fmt::format("=?utf-8?Q?{}?=", fmt::join(words, "?=\r\n =?utf-8?Q?"));
}

// Quotes and backslashes would need escapes inside a quoted string, and "=?" could be read as the
// start of an encoded word.
bool IsPlain(std::string_view text) {
    return text.size() <= LongestPlainHeaderColumns && std::ranges::all_of(text, IsPrintable) &&
           text.find_first_of("\"\\") == std::string_view::npos && text.find("=?") == std::string_view::npos;
}

std::string Sender(const MailMessage& message) {
    if (message.FromName.empty()) {
        return message.From;
    }
    const std::string& name = message.FromName;
    return fmt::format("{} <{}>", IsPlain(name) ? '"' + name + '"' : EncodedWords(name), message.From);
}

std::string QuotedPrintableLine(std::string_view line) {
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        // At 72 columns an escaped byte still fits and makes 75, and the "=" of the soft break
        // makes 76.
        if (text.size() - lineStart > BodyLineColumns) {
            text += "=\r\n";
            lineStart = text.size();
        }
        const char byte = line[index];
        // White space at the end of a line may be lost on the way. A space before a soft break is
        // followed by "=" and can stay.
        const bool isTrailingSpace = byte == ' ' && index + 1 == line.size();
        text += Spell(byte, IsPrintable(byte) && byte != '=' && !isTrailingSpace);
    }
    return text + "\r\n";
}

std::string QuotedPrintable(std::string_view body) {
    std::string text;
    while (!body.empty()) {
        const std::string_view line = body.substr(0, body.find('\n'));
        text += QuotedPrintableLine(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
        // The last line may have no line feed, and a view must not be shortened by more than it
        // holds.
        body.remove_prefix(std::min(body.size(), line.size() + 1));
    }
    return text;
}

std::string TextPart(std::string_view body) {
    return "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" +
           QuotedPrintable(body);
}

// The boundary starts with "=_", which quoted-printable text never holds.
std::string PartsWithAttachment(std::string_view body, const MailAttachment& attachment) {
    const std::string& name = attachment.FileName;
    // The attachment is encoded as one line, so its own line breaks become "=0D" and "=0A" and its
    // bytes survive. The line break that ends it belongs to the closing boundary.
    return fmt::format(
        "Content-Type: multipart/mixed; boundary=\"=_part\"\r\n"
        "\r\n--=_part\r\n{}"
        "\r\n--=_part\r\n"
        "Content-Type: application/octet-stream\r\n"
        "Content-Disposition: attachment; filename=\"{}\"\r\n"
        "Content-Transfer-Encoding: quoted-printable\r\n"
        "\r\n{}--=_part--\r\n",
        TextPart(body), IsPlain(name) ? name : EncodedWords(name), QuotedPrintableLine(attachment.Bytes));
}

}  // namespace

std::string MailText(const MailMessage& message, Clock::Instant date) {
    return fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n"
        "From: {}\r\n"
        "To: {}\r\n"
        "Subject: {}\r\n"
        "MIME-Version: 1.0\r\n{}",
        fmt::gmtime(date), Sender(message), message.To,
        IsPlain(message.Subject) ? message.Subject : EncodedWords(message.Subject),
        message.Attachment ? PartsWithAttachment(message.Body, *message.Attachment) : TextPart(message.Body));
}

}  // namespace zezavedi
