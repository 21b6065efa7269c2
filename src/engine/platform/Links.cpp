/*
 * Passes URLs to a handler set for the launch, and can itself start the desktop's opener as a
 * separate process. The two ways are independent: the handler decides what becomes of a URL, while
 * the opener accepts only a few schemes and is remembered until it can be reaped.
 */
#include "engine/platform/Links.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/PerLaunch.h"

namespace zezavedi::Links {
namespace {

constexpr std::array<std::string_view, 3> DesktopSchemes = {"http://", "https://", "mailto:"};

struct LinkState {
    Handler Device;
    /// An opener may live as long as the browser it starts, so nobody waits for one.
    std::vector<pid_t> Openers;
};

bool IsForTheDesktop(const std::string& url) {
    // The character is unsigned so that the bytes of UTF-8 text, negative where char is signed, do
    // not count as control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    const auto begins = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::none_of(url, isControl) && std::ranges::any_of(DesktopSchemes, begins);
}

/// Interrupting the game must not take the browser with it, nor may it inherit how the game treats signals.
posix_spawnattr_t Detached() {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // One set serves twice: empty, it leaves no signal blocked; filled, it gives each signal its
    // default action, as ignored ones would otherwise stay ignored in the new program.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    return attributes;
}

}  // namespace

void Open(const std::string& url) {
    if (const Handler& handler = PerLaunch<LinkState>().Device) {
        handler(url);
    }
}

void SetHandler(Handler handler) {
    PerLaunch<LinkState>().Device = std::move(handler);
}

bool OpenOnDesktop(const std::string& url) {
    if (!IsForTheDesktop(url)) {
        return false;
    }
    auto& openers = PerLaunch<LinkState>().Openers;
    // The call gives 0 while an opener runs, which keeps it. One that has ended is reaped here and
    // forgotten; without this it would stay a zombie for as long as the game runs.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    posix_spawnattr_t attributes = Detached();
    std::string program = "xdg-open";
    std::string argument = url;
    // The arguments must be writable characters, hence the local copies, which live until the
    // spawn returns.
    const std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error == 0) {
        openers.push_back(opener);
    }
    return error == 0;
}

}  // namespace zezavedi::Links
