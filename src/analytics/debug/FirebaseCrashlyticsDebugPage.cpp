// Lets a tester set crash-report keys, send lines, and provoke errors and crashes.
#include <array>
#include <csignal>

#include "analytics/DebugPages.h"
#include "analytics/crashreporting/FirebaseCrashlytics.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/IMediator.h"
#include "debug/menu/DebugPage.h"
#include "native/dialogs/NativePopups.h"

namespace zezavedi::analytics {
namespace {

// A button's label and the signal that the button raises.
struct CrashKind {
    std::string_view Name;
    int Signal;
};

constexpr CrashKind CrashKinds[] = {
    {"SegmentationFault", SIGSEGV}, {"IllegalInstruction", SIGILL}, {"Abort", SIGABRT}};

// A type of its own, so that a provoked report can be told from a genuine std::runtime_error.
class TestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The index 10 is past the 4 elements, and at() checks it and throws std::out_of_range. With
// operator[] the read would be undefined behaviour and might provoke nothing.
void ReadOutOfBounds() {
    constexpr std::size_t Index = 10;
    std::array<int, 4> numbers{};
    std::ignore = numbers.at(Index);
}

class FirebaseCrashlyticsDebugPage final : public DebugMenuPage {
public:
    FirebaseCrashlyticsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs, IMediator& mediator)
        : DebugMenuPage(debugSystem, refs), _mediator(mediator) {}

    std::string PageTitle() const override { return "Firebase Crashlytics"; }

private:
    void BuildPage() override {
        // Copied into the callbacks below by value, as they run after this function has returned.
        const std::string version = Application::Info().Version;
        AddButton("Set custom key", [this] { AskForCustomKey(); });
        AddButton("Set custom user id", [this] {
            Ask("Enter the user id to set", "user_id", "Set",
                [this](const std::string& id) { _mediator.Send(UserId{.Id = id}); });
        });

        AddText("Add Logs");
        AddButton("Log QV Version", [this, version] {
            // The count goes up after its use, so the first line carries 0, and each further press
            // on this page gives a line that can be told from the last.
            _mediator.LogCrashlytics(fmt::format("Test Log {0} for version {1}", _logCount++, version));
        });

        AddText("Handled Internally");
        AddButton("Divide by Zero Error", [] {});

        AddText("Throw Exceptions");
        // The exception is handed over as an object and not thrown, so control returns to the
        // page. The two buttons after it really throw out of their callbacks.
        AddButton("Custom Exception", [this, version] {
            _mediator.LogException(TestException("Test Exception for version " + version));
        });
        AddButton("Array Out Of Bounds", ReadOutOfBounds);
        AddButton("Throw New Exception", [] { throw std::runtime_error("Test Crash"); });

        AddLongText("Native Crashes", "This will also crash your Editor. Be warned!");
        for (const CrashKind& kind : CrashKinds) {
            // The kind is copied into the callback. By default each of these signals ends the
            // process, so nothing after the raise can be relied on.
            AddButton(fmt::format("Crash with {0}", kind.Name), [kind] { std::raise(kind.Signal); });
        }
    }

    // The second question is asked from within the answer to the first, and nothing is sent until
    // both are answered. The key is copied into the inner callback, since the reference to it need
    // not outlive the outer one.
    void AskForCustomKey() {
        Ask("Enter a custom key name", "custom_key", "Next", [this](const std::string& key) {
            Ask("Enter a custom key value", "custom_value", "Set", [this, key](const std::string& value) {
                _mediator.Send(CustomKey{.Key = key, .Value = value});
            });
        });
    }

    void Ask(std::string_view message, std::string_view hint, std::string_view button,
             std::function<void(const std::string&)> onAnswer) {
        // The answer comes whenever the player closes the popup, perhaps after the page has gone.
        // The callbacks capture this, so they are tied to the page's life by WhileAlive.
        // Cancelling has no action.
        NativePopups::Input(PageTitle(), message, hint, button, WhileAlive(*this, std::move(onAnswer)),
                            "Cancel", {});
    }

    IMediator& _mediator;
    int _logCount = 0;
};
ZZ_NAMED(FirebaseCrashlyticsDebugPage);

}  // namespace

DebugPageRegistration DeclareFirebaseCrashlyticsDebugPage() {
    return DebugPage<FirebaseCrashlyticsDebugPage, IMediator>({.TabColor = LilacTab})
        .ModuleDependency<FirebaseCrashlytics>();
}

}  // namespace zezavedi::analytics
