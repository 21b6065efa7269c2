/*
 * Runs each server as a Python child process and talks to it in two ways. Commands go through its
 * input and are acknowledged by a line, while replies, keys and received messages pass through
 * files in a temporary folder shared by both sides. The queries read the whole record again on
 * each call, so they return everything received since the server started.
 */
#include "support/LoopbackServers.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace zezavedi::test {
namespace {

// The system's own interpreter, for which the mail server's package is installed.
constexpr const char* Python = "/usr/bin/python3";

// Before the server has written anything there may be no file, which gives an empty list.
std::vector<nlohmann::json> Received(const std::filesystem::path& folder) {
    std::vector<nlohmann::json> entries;
    std::ifstream file(folder / "received.jsonl");
    // A line without its end is still being written.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        entries.push_back(nlohmann::json::parse(line));
    }
    return entries;
}

}  // namespace

// The folder is made before the process that works in it. The first line the server prints is its
// port, so the constructor waits until that is known.
LoopbackServer::LoopbackServer(const std::string& kind, const std::string& user, const std::string& password)
    : _process({Python, SourceFolder() / "tests/support/loopback_server.py", kind, Folder(), user, password}),
      _port(std::stoi(_process.ReadLine())) {
    setenv("no_proxy", "*", 1);
}

LoopbackServer::~LoopbackServer() {
    // An exception must not leave a destructor, so a server that does not end becomes a test
    // failure instead.
    try {
        EXPECT_EQ(_process.Wait(), 0) << _process.Errors();
    } catch (const std::runtime_error& hung) {
        ADD_FAILURE() << hung.what();
    }
}

void LoopbackServer::Command(const std::string& line) {
    _process.WriteLine(line);
    // Each command takes exactly one line of answer; an unread one would be mistaken for the
    // answer to the next.
    _process.ReadLine();
}

HttpsServer::HttpsServer() : LoopbackServer("https") {
    Reply(200);
}

std::string HttpsServer::Url(std::string_view path) const {
    return fmt::format("https://localhost:{}{}", Port(), path);
}

void HttpsServer::Reply(int status, const std::string& body) {
    Files::WriteDurably(Folder() / "reply.json", nlohmann::json{{"status", status}, {"body", body}}.dump());
}

void HttpsServer::SetCondition(ServerCondition condition) {
    // In the order of `ServerCondition`, whose value is the index.
    constexpr const char* Names[] = {"up", "down", "slow", "cutting"};
    Command(Names[static_cast<int>(condition)]);
}

void HttpsServer::RequireChecksum(const std::string& key) {
    Files::WriteDurably(Folder() / "checksum.key", key);
}

std::vector<std::string> HttpsServer::Accepted() const {
    std::vector<std::string> bodies;
    for (const nlohmann::json& entry : Received(Folder())) {
        if (entry["accepted"]) {
            bodies.push_back(entry["body"]);
        }
    }
    return bodies;
}

std::vector<HttpRequest> HttpsServer::Requests() const {
    std::vector<HttpRequest> requests;
    for (const nlohmann::json& entry : Received(Folder())) {
        // Whatever is not a POST is reported as a GET.
        requests.push_back({.Method = entry["method"] == "POST" ? HttpMethod::Post : HttpMethod::Get,
                            .Url = entry["path"],
                            .Headers = entry["headers"],
                            .Body = entry["body"]});
    }
    return requests;
}

MailServer::MailServer(const std::string& user, const std::string& password, Encryption encryption)
    : LoopbackServer(encryption == Encryption::StartTls ? "smtp" : "smtp-plain", user, password) {}

std::vector<MailMessage> MailServer::Mails() const {
    std::vector<MailMessage> mails;
    for (const nlohmann::json& entry : Received(Folder())) {
        const std::vector<std::string> recipients = entry["recipients"];
        mails.push_back({.From = entry["sender"],
                         .FromName = entry["name"],
                         .To = fmt::to_string(fmt::join(recipients, ", ")),
                         .Subject = entry["subject"],
                         .Body = entry["body"]});
        for (const nlohmann::json& file : entry["files"]) {
            // The file's bytes come as a list of numbers, since a JSON string holds only valid
            // text. `Attachment` has room for one file, so the last one stays.
            const std::vector<unsigned char> bytes = file[1];
            mails.back().Attachment = MailAttachment{file[0], std::string(bytes.begin(), bytes.end())};
        }
    }
    return mails;
}

}  // namespace zezavedi::test
