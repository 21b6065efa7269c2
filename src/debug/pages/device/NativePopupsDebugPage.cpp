// Tries the system's dialogs, alone and in a chain, and the one that asks for a text.
#include <array>

#include <fmt/format.h>

#include "core/util/text/ColorUtilities.h"
#include "core/util/text/UiUtilities.h"
#include "debug/DebugPages.h"
#include "debug/menu/DebugPage.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi {
namespace {

using namespace ColorUtilities;
using UiUtilities::Bold;

/// What each notice of the chain adds, so that the sum shows how often each was answered.
constexpr std::array NoticeAmounts{1, 10, 100, 1000, 10000};
constexpr int ExpectedSum = 11111;

class NativePopupsDebugPage final : public DebugMenuPage {
public:
    using DebugMenuPage::DebugMenuPage;

    std::string PageTitle() const override { return "Native Popups"; }

private:
    void BuildPage() override {
        AddText("Last Response", [this] { return _lastResponse; });
        AddText("Test 5 Popups", [this] { return ChainStatus(); });
        AddButton("Notify", [this] {
            NativePopups::Notify("Notify Title",
                                 "Notify Message Notify Message Notify Message Notify Message", "OK",
                                 Respond("Notify OK"));
        });
        AddButton("Question", [this] {
            NativePopups::Question("Question Title",
                                   "Question Message Question Message Question Message Question Message",
                                   "YES", Respond("Question YES"), "NO", Respond("Question NO"));
        });
        AddButton("Test 5 Notices", [this] {
            _responseSum = 0;
            _responseCount = 0;
            ShowNotice(0);
        });
        AddButton("Test Input", [] {
            NativePopups::Input(
                "Input Title", "Input Message Input Message Input Message", "Input hint", "OK",
                [](const std::string& text) { NativePopups::Notify("You entered: " + text); }, "Cancel", {});
        });
    }

    Action Respond(std::string response) {
        return WhileAlive(*this, [this, response = std::move(response)] { _lastResponse = response; });
    }

    void ShowNotice(std::size_t index) {
        const std::string name = fmt::format("Notify {}", index + 1);
        const auto answer = [this, index, name] {
            _lastResponse = name + " OK";
            *_responseSum += NoticeAmounts[index];
            ++_responseCount;
            if (index + 1 < NoticeAmounts.size()) {
                ShowNotice(index + 1);
            }
        };
        NativePopups::Notify(name + " Title", name + " Message", "OK", WhileAlive(*this, answer));
    }

    std::string ChainStatus() const {
        if (!_responseSum) {
            return "Not Started";
        }
        const std::string sumLine = "\nSum " + Bold(ToWhite(std::to_string(*_responseSum)));
        if (_responseCount < NoticeAmounts.size()) {
            return ToGray("Responses " + Bold(ToWhite(std::to_string(_responseCount))) + " / 5" + sumLine);
        }
        return _responseSum == ExpectedSum ? Bold(ToGreen("SUCCESS"))
                                           : Bold(ToRed("FAILURE")) + ToGray(sumLine);
    }

    std::string _lastResponse;
    std::optional<int> _responseSum;
    std::size_t _responseCount = 0;
};
ZZ_NAMED(NativePopupsDebugPage);

}  // namespace

DebugPageRegistration DeclareNativePopupsDebugPage() {
    return DebugPage<NativePopupsDebugPage>();
}

}  // namespace zezavedi
