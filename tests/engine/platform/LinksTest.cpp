#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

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

    /// Waits for the opener to write its report. `Files::Read` never waits on a FIFO.
    std::string ReadReport() const {
        std::ostringstream text;
        text << std::ifstream(Report).rdbuf();
        return text.str();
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
