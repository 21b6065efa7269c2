#include <array>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

constexpr int PatienceMilliseconds = 20'000;
constexpr std::size_t ChunkBytes = 256;

/// Puts an opener of its own alone on the path; it reports its arguments through a pipe.
class LinksTest : public EngineTest {
protected:
    LinksTest() {
        mkfifo(Report.c_str(), S_IRWXU);
        const std::filesystem::path opener = Folder.Path() / "xdg-open";
        Files::WriteDurably(opener, "#!/bin/sh\nprintf '%s %s\\n' $# \"$1\" >'" + Report.string() + "'\n");
        permissions(opener, std::filesystem::perms::owner_all);
        setenv("PATH", Folder.Path().c_str(), 1);
    }
    ~LinksTest() override { setenv("PATH", _path.c_str(), 1); }

    /// Waits for the opener to write its report and close it, but not for ever. Until a writer has opened
    /// the FIFO, it gives neither bytes nor an end.
    std::string ReadReport() const {
        const Descriptor in(open(Report.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        std::string report;
        std::array<char, ChunkBytes> bytes{};
        pollfd ready{.fd = in.Number(), .events = POLLIN, .revents = 0};
        while (poll(&ready, 1, PatienceMilliseconds) == 1) {
            const ssize_t count = read(in.Number(), bytes.data(), bytes.size());
            if (count <= 0) {
                break;
            }
            report.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return report;
    }

    const std::filesystem::path Report = Folder.Path() / "report";

private:
    const std::string _path = std::getenv("PATH");
};

TEST_F(LinksTest, OnlyWebAndMailLinksReachTheDesktopAndAsOneArgument) {
    for (const char* url : {"file:///etc/passwd", "--help", "market://details", "https://a\nb", ""}) {
        EXPECT_FALSE(Links::OpenOnDesktop(url)) << url;
    }
    const std::string url = "HTTPS://example.com/?a=$(id) b;'c'&d=`e`";
    ASSERT_TRUE(Links::OpenOnDesktop(url));
    EXPECT_EQ(ReadReport(), "1 " + url + "\n");
}

}  // namespace
}  // namespace zezavedi::test
