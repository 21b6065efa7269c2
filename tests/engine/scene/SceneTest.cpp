/*
 * Records the calls that scene objects receive and compares their order over frames, scene loads,
 * closing, templates and failures; the last tests check drawing requests and placement instead.
 * Probe components and the Note actions write into one list in the fixture, so calls from
 * different objects, timers and hooks fall into a single sequence. Take empties that list, which
 * is why tests call it before the step they want to look at alone.
 */
#include "engine/async/MainThread.h"
#include "engine/async/Wait.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Handlers.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Notes each call as the object's name and a word, such as "a update", in the list it was given.
class Probe : public Component, public IPressHandler {
public:
    explicit Probe(Calls& calls) : _calls(calls) {}

    Action OnUpdate;

private:
    void Note(const std::string& call) { _calls.push_back(Object().Name() + " " + call); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    // Tells by the token whether OnQuit came before the cancelling; the other order shows up as
    // "quit too late".
    void OnQuit() override { Note(Application::ExitToken().IsCancelled() ? "quit too late" : "quit"); }
    void OnPointerDown(const PointerEvent& /*event*/) override { Note("down"); }

    void Update() override {
        Note("update");
        // Runs after the note, so an update that throws or destroys its object is still on record.
        if (OnUpdate) {
            OnUpdate();
        }
    }

    Calls& _calls;
};

class SceneTest : public EngineTest {
protected:
    // On an active object the probe is created and enabled before this returns, so both notes are
    // in the list at once; its start waits for a frame.
    Probe& Make(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).Add<Probe>(_calls);
    }

    Action Note(std::string call) {
        return [this, call] { _calls.push_back(call); };
    }

    Task<> NoteNextFrame() {
        co_await Wait::NextFrame();
        _calls.emplace_back("routine");
    }

    Calls Take() { return std::exchange(_calls, {}); }

private:
    Calls _calls;
};

TEST_F(SceneTest, AFrameRunsItsStagesInOrderAndTheLaunchsFocusComesLast) {
    // The work is handed in out of the expected order, so the sequence below can come only from
    // the stages of the frame.
    FrameLoop::Append(FrameStage::PostLateUpdate, {"Probe", Note("post-late")});
    Tweens::After(Scope, 0, Note("timer"));
    NoteNextFrame();
    MainThread::Post(Note("posted"));
    // Still gets its start, update and late update in this frame, and goes only after the
    // post-late stage.
    Make("a").Object().DestroyAtFrameEnd();
    SceneObject& b = Make("b", &Canvas::Create("Canvas").Object()).Object();
    // Stretched over the canvas and given an image, the object offers the press at 10, 10
    // something to hit.
    b.Stretch();
    b.Add<Image>();
    InputFeed::PointerDown({10, 10});
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable"));

    RunFrames();
    EXPECT_THAT(Take(),
                ElementsAre("b down", "posted", "a start", "b start", "a update", "b update", "routine",
                            "timer", "a late", "b late", "post-late", "a disable", "a destroy", "b focus"));
}

TEST_F(SceneTest, LoadPhasesSurroundTheFirstScene) {
    Scenes::Register("first", Note("scene"));
    // The hooks are added in the order of their numbers but run as 4, 2, 3, 1, so the phase
    // decides and not the adding. Only phase 0 comes after the scene.
    for (const int phase : {0, 1, 2, 3, 4}) {
        TheEngine->AddLoadHook(static_cast<LoadPhase>(phase), Note(std::to_string(phase)));
    }
    TheEngine->Launch();
    EXPECT_THAT(Take(), ElementsAre("4", "2", "3", "1", "scene", "0"));
}

TEST_F(SceneTest, ClosingSendsTheLifeCycleOnceAndThenCancelsTheExitToken) {
    Make("a");
    Take();
    TheEngine->EnterBackground();
    TheEngine->EnterForeground();
    TheEngine->Close();
    // A second Close must add no calls to the list.
    TheEngine->Close();
    EXPECT_THAT(Take(),
                ElementsAre("a blur", "a pause", "a resume", "a focus", "a blur", "a pause", "a quit"));
    EXPECT_TRUE(Application::ExitToken().IsCancelled());
}

TEST_F(SceneTest, ALoadWaitsForTheFramesEndDisablesBeforeItDestroysAndSparesWhatIsKept) {
    Scenes::Register("next", [this] { Make("new"); });
    const Ref<Probe> old = Make("a");
    Make("b");
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossScenes();
    RunFrames();
    Take();

    Scenes::Load("next");
    // Load only asks for the change; the old objects live until the end of the next frame.
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a late", "b late", "a disable", "b disable",
                                    "a destroy", "b destroy", "new create", "new enable"));
    EXPECT_FALSE(old);
    // A Ref to a destroyed component turns false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(old->Object(), std::logic_error);
    EXPECT_EQ(Scenes::FindObject("kept"), &kept);
    EXPECT_EQ(Scenes::CurrentName(), "next");
}

TEST_F(SceneTest, ATemplateWakesWhenWholeAndItsInactivePartsWhenActivated) {
    SceneObject& top = Instantiate([this](SceneObject* parent) -> SceneObject& {
        SceneObject& object = Make("top", parent).Object();
        // Made inactive before the template wakes, so it gets no create until it is activated
        // below.
        Make("hidden", &object).Object().SetActive(false);
        Note("built")();
        return object;
    });
    EXPECT_THAT(Take(), ElementsAre("built", "top create", "top enable"));
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 1);
    EXPECT_EQ(Scenes::FindAll<Probe>(Search::IncludeInactive).size(), 2);

    top.FindChild("hidden")->SetActive(true);
    top.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("hidden create", "hidden enable", "top disable", "hidden disable"));
    // Both objects were disabled before a frame came, so neither gets a start or an update.
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, AComponentThatThrowsOrDestroysItselfDoesNotDisturbTheOthers) {
    Make("a").OnUpdate = [] { throw std::runtime_error("broken"); };
    Probe& leaving = Make("b");
    // Destroys the object in the middle of its own update, while "c" still has to get its turn in
    // the same pass.
    leaving.OnUpdate = [&leaving] { leaving.Object().Destroy(); };
    Make("c");
    RunFrames();
    EXPECT_THAT(Take(), testing::IsSupersetOf({"b destroy", "c update", "a late"}));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("broken"));
}

TEST_F(SceneTest, OnlyARealChangeToAnActiveObjectAsksForADrawing) {
    SceneObject& shown = SceneObject::Create("shown");
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    // Creating and hiding the objects may have asked for a drawing; taking that request leaves
    // only what the next calls cause.
    Screen::TakeInvalidation();

    shown.SetPosition(shown.Position());
    hidden.SetLocalScale(2);
    RunFrames();
    EXPECT_FALSE(Screen::TakeInvalidation());
    shown.SetLocalScale(2);
    EXPECT_TRUE(Screen::TakeInvalidation());
}

TEST_F(SceneTest, AnchorsOffsetsSizeAndPositionAgree) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetSize({200, 100});
    SceneObject& child = parent.AddChild("child");
    // The parent spans -100 to 100 and -50 to 50. The margins leave -90 to 70 across and -35 to 45
    // up, hence 160 by 80.
    child.Stretch({.Left = 10, .Right = 30, .Top = 5, .Bottom = 15});
    EXPECT_EQ(child.WorldBounds(), (Rect{-90, -35, 160, 80}));
    parent.SetSize({300, 100});
    EXPECT_EQ(child.Size(), Vec2(260, 80));

    // The corner of the 300 by 100 parent is at -150, 50, and the offset leads to -130, 40. That
    // point is the child's own top left corner, so its lower edge lies at -10 - 30 = -40 from the
    // anchor.
    child.Place(Anchor::TopLeft, {20, -10}, {40, 30});
    EXPECT_EQ(child.LocalPosition(), Vec3(-130, 40, 0));
    EXPECT_EQ(child.OffsetMin(), Vec2(20, -40));
    child.SetLocalPosition({0, 0, 0});
    // The parent's centre seen from its top left corner: 0 + 150 and 0 - 50.
    EXPECT_EQ(child.AnchoredPosition(), Vec2(150, -50));
}

TEST_F(SceneTest, ReparentingUnderATurnedMirroredParentKeepsTheWorldPlacement) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({5, 7, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({-2, 2});
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({1, 3, -2});
    child.SetLocalRotation(30);
    // A point off the centre also shows a wrong turn or mirroring, which the position alone would
    // not.
    const Vec2 corner = child.ToWorld({1, 2});

    child.SetParent(&parent);
    EXPECT_EQ(child.Position(), Vec3(1, 3, -2));
    EXPECT_LT(glm::distance(child.ToWorld({1, 2}), corner), 1e-5);
    // A parent under its own child would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

}  // namespace
}  // namespace zezavedi::test
