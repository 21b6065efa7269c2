#include "app/launch/CommandLine.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "app/launch/Assets.h"
#include "engine/text/Ascii.h"

namespace zezavedi::app {
namespace {

constexpr int ExitBadUsage = 2;
/// Pictures are rasterised on threads of their own, and the allocator would keep what each of them freed
/// in a pool of that thread's, which adds up. Blocks of pixels go back to the system instead.
constexpr int LargestPooledBytes = 128 << 10;

// Left to itself, the parser would take a negative or too large number and wrap it round.
std::uint64_t ParseSeed(const std::string& text) {
    const std::optional<std::uint64_t> seed = Ascii::ToNumber<std::uint64_t>(text);
    if (!seed) {
        throw CLI::ValidationError("--seed", fmt::format("\"{}\" is not a whole number from 0 up", text));
    }
    return *seed;
}

void DescribeOptions(CLI::App& parser, LaunchOptions& options) {
    parser.set_version_flag("--version", fmt::format("{} {}", parser.get_name(), ApplicationInfo().Version));
    parser
        .add_option("--device", options.Device, "phone (the default), notch-phone, tablet, tester or a file")
        ->type_name("NAME|FILE");
    parser.add_option("--assets", options.AssetFolders, "Files that take the place of the shipped ones")
        ->type_name("DIR")
        ->allow_extra_args(false);
    parser
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { options.Seed = ParseSeed(text); },
            "The same seed deals the same tiles")
        ->type_name("N");
    parser.footer("Everything is stored under $XDG_DATA_HOME/zezavedi, or ~/.local/share/zezavedi.");
}

}  // namespace

int Main(const Program& program, int argumentCount, const char* const* arguments) {
    // A reader that has gone away, or a file that has reached its limit, is a failed write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    mallopt(M_MMAP_THRESHOLD, LargestPooledBytes);

    CLI::App parser(program.Description, program.Name);
    LaunchOptions options;
    DescribeOptions(parser, options);
    try {
        parser.parse(argumentCount, arguments);
        options.AssetFolders.push_back(FindShippedAssets());
        options.DataFolder = DefaultDataFolder();
        program.Run(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.Name, error.what());
        return ExitBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.Name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace zezavedi::app
