/*
 * Runs small scenes on a test engine and checks what happens in which order. Teller components
 * append a word to one shared string for each thing they hear, and Story returns that string and
 * empties it, so a test compares everything since it last asked. Toucher components count contacts
 * instead, on the 20 by 20 shapes that AddShape makes. Objects are created at once, but begin,
 * contacts and removal wait for a step of the engine.
 */
#include "support/test_game.h"

namespace zimblora {
namespace {

// Shared by all tellers, so the order of words across objects is kept too. A test that leaves
// words here hands them to the next.
std::string story;

// What has happened since it was last asked.
std::string Story() { return std::exchange(story, ""); }

class Teller : public Behaviour {
public:
    explicit Teller(std::string name = "") : name_(std::move(name)) {}
    // The names by which Invoke, Send and a tween's onComplete can reach these methods. LoudTeller
    // lists none of its own and is still reached, through the virtual One.
    HEARS(Behaviour, One, Two, Count, Meet)

    void OnCreate() override { Tell("create"); }
    void OnBegin() override { Tell("begin"); }
    void OnDispose() override { Tell("dispose"); }
    virtual void One() { Tell("one"); }
    void Two() { Tell("two"); }
    void Count(float value) { Tell(std::to_string(static_cast<int>(value))); }
    void Meet(SceneObject& other) { Tell(other.name); }

protected:
    void Tell(const std::string& what) { story += name_ + what + " "; }

private:
    std::string name_;
};

class LoudTeller final : public Teller {
    void One() override { Tell("ONE"); }
};

class FrameTeller final : public Teller {
public:
    void OnFrame() override { Tell("frame"); }
    void OnContactBegin(Collider&) override { Tell("touch"); }
    Routine Wait() {
        for (;;) {
            // Waits before it tells, so starting the routine adds nothing to the story until a
            // step resumes it.
            co_await NextFrame{};
            Tell("routine");
        }
    }
};

class Toucher final : public Behaviour {
public:
    std::function<void()> onBegin = [] {};
    int begins = 0, stays = 0, ends = 0;

    // Counts before calling onBegin, because that handler may switch off or destroy the very
    // object.
    void OnContactBegin(Collider&) override { ++begins, onBegin(); }
    void OnContactStay(Collider&) override { ++stays; }
    void OnContactEnd(Collider&) override { ++ends; }
};

Toucher& AddShape(std::string_view layer, Vec2 place = {}, Collider::Shape shape = Collider::Shape::box) {
    SceneObject& object = NewObject("Shape", {place, 0});
    object.layer = layer;
    // Centred on the object, so the shape reaches 10 to each side of its place.
    object.Add<Collider>(Rect::Around({}, {20, 20}), shape);
    return object.Add<Toucher>();
}

class Scene : public testing::Test {
protected:
    // Paw and food are the one pair of layers allowed to touch here.
    Scene() { engine().contacts.LetTouch("paw", "food"); }

    // Has begun, and its story so far is forgotten.
    Teller& AddTeller() {
        Teller& teller = NewObject("Teller").Add<Teller>();
        // The step gives the teller its OnBegin; Story then drops both "create" and "begin".
        game.Step();
        Story();
        return teller;
    }

    TestGame game;
};

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
    AddShape("food");
    SceneObject& object = AddShape("paw").object();
    auto& teller = object.Add<FrameTeller>();
    teller.StartRoutine(teller.Wait());
    // With no time to run, the tween ends in the first step and calls Two there. The call of One
    // below is due in that step as well.
    tween::ValueTo(object, {.time = 0, .onComplete = "Two"});
    teller.Invoke("One", 0);
    EXPECT_EQ(Story(), "create ");
    // Contacts run in steps of their own, about fifty a second, so 0.03 s is long enough for one
    // to fall in this frame.
    engine().Step(0.03f);
    EXPECT_EQ(Story(), "begin touch frame one two routine ");

    // Removal waits for the end of the next frame: the teller still hears that frame and its
    // routine, and the two steps after it add nothing.
    teller.Remove();
    game.Step(3);
    EXPECT_EQ(Story(), "frame routine dispose ");
}

TEST_F(Scene, AStallCountsAsOneShortFrame) {
    AddTeller().Invoke("One", 0.5f);
    // Thirty seconds in one step would make the call at 0.5 s long overdue. It stays silent
    // because the clock moves on by less than that.
    engine().Step(30);
    EXPECT_EQ(Story(), "");
}

TEST(SceneLoading, BuildsWholeThenCreatesThenBeginsAndKeepsOnlyWhatAsks) {
    Ref<SceneObject> sleeper, kept;
    TestGame game({{"First",
                    [&] {
                        SceneObject& first = NewObject("a");
                        kept = NewObject("c");
                        // This teller is added before those of `a` and `b`, yet is created after
                        // them: creation goes through the finished scene object by object, each
                        // child after its parent.
                        kept->Add<Teller>("c-");
                        kept->KeepAcrossScenes();
                        first.Add<Teller>("a-");
                        first.AddChild("b").Add<Teller>("b-");
                        sleeper = NewObject("d");
                        sleeper->Add<Teller>("d-");
                        sleeper->SetActive(false);
                        story = "built ";
                    }},
                   {"Second", [] { story += "second "; }}});
    game.Step();
    EXPECT_EQ(Story(), "built a-create b-create c-create a-begin b-begin c-begin ");
    // Waking creates the sleeper at once, while its begin waits for the next step.
    sleeper->SetActive(true);
    EXPECT_EQ(Story(), "d-create ");

    const auto load = engine().scenes.LoadAsync("Second");
    // The old scene keeps running while activation is held back, which is why the sleeper still
    // begins during the five steps.
    load->allowSceneActivation = false;
    game.Step(5);
    EXPECT_EQ(Story(), "d-begin ");
    load->allowSceneActivation = true;
    game.Step();
    // The old scene is disposed of before the new one is built, and the kept object is missing
    // from the list.
    EXPECT_EQ(Story(), "a-dispose b-dispose d-dispose second ");
    EXPECT_TRUE(kept);
}

TEST_F(Scene, ACopyComesToLifeEvenWhenItsTemplateHangsItOnAnotherObject) {
    SceneObject& parent = NewObject("Parent");
    const Template<Teller> copy = [&](SceneObject& root) -> Teller& {
        root.SetParent(&parent);
        return root.Add<Teller>();
    };
    // Inspect must leave no trace: the one "create" below belongs to Instantiate.
    copy.Inspect([](Teller&) { return 0; });
    copy.Instantiate();
    EXPECT_EQ(Story(), "create ");
    game.Step();
    EXPECT_EQ(Story(), "begin ");
}

TEST_F(Scene, DestructionEmptiesHandlesAndEndsCallsTweensAndEvents) {
    const Ref<Teller> teller = AddTeller();
    SceneObject& parent = NewObject("Parent");
    teller->object().SetParent(&parent);
    teller->Invoke("One", 0.1f);
    tween::MoveTo(teller->object(), {.x = 1, .time = 0.1f, .onComplete = "Two"});
    const Event<> event{teller.get(), &Teller::Two};
    parent.Destroy();
    // Destroy only marks the object and its children, so the handle stays full until the next
    // step.
    EXPECT_TRUE(teller);
    game.Run(1);
    // The event outlives its target, and calling it then does nothing.
    event();
    EXPECT_FALSE(teller);
    EXPECT_EQ(Story(), "dispose ");
}

TEST_F(Scene, AMessageReachesEveryComponentThatListsItsName) {
    SceneObject& object = AddTeller().object();
    object.Add<LoudTeller>();
    SceneObject& other = NewObject("other");
    // One takes no argument, so the 5 is ignored. Meet needs an object and is skipped without one,
    // and an empty name is passed over silently.
    const std::pair<Message, const char*> cases[] = {{{"One", 5}, "one ONE "},
                                                     {{"Count", 5}, "5 5 "},
                                                     {{"Meet", 0, other}, "other other "},
                                                     {{"Meet"}, ""},
                                                     {{""}, ""},
                                                     {{"Unheard"}, ""}};
    for (const auto& [message, expected] : cases) {
        Story();
        object.Send(message);
        EXPECT_EQ(Story(), expected) << message.name;
    }
    // One report for the whole object, not one per component. "Teller" here is the object's name.
    EXPECT_EQ(game.problems, std::vector<std::string>{"Nothing on Teller hears Unheard"});
}

TEST_F(Scene, DelayedCallsKeepTheirOrderInGameTimeAndGoOnWhileInactive) {
    Teller& other = AddTeller();
    Teller& teller = AddTeller();
    teller.Invoke("One", 0.1f);
    teller.Invoke("One", 0.2f);
    other.Invoke("One", 0.3f);
    // Cancels both waiting calls of One on this teller, but not the one that the other teller has
    // due at 0.3 s.
    teller.CancelInvoke("One");
    teller.Invoke("Two", 0.5f);
    teller.Invoke("One", 0.5f);
    teller.object().SetActive(false);

    // At a time scale of 0 a whole second passes without bringing a call closer. The 0.45 s after
    // it then reach 0.3 s but not 0.5 s.
    engine().clock.timeScale = 0;
    game.Run(1);
    engine().clock.timeScale = 1;
    game.Run(0.45f);
    EXPECT_EQ(Story(), "one ");
    game.Run(0.1f);
    EXPECT_EQ(Story(), "two one ");
}

TEST_F(Scene, ReparentingKeepsThePlacementUnderAnyMirror) {
    for (const Vec2 scale : {Vec2(2, 2), Vec2(-2, 2), Vec2(2, -2), Vec2(-2, -2)}) {
        SceneObject& parent = NewObject("Parent", {100, 50, 3});
        parent.SetScale({scale, 1});
        parent.SetAngle(30);
        SceneObject& child = NewObject("Child", {-10, 20, -5});
        child.SetAngle(-100);
        child.SetScaleX(-3);
        // A corner away from the centre, so that a wrong turn, scale or mirror moves it, not just
        // a wrong position.
        const Vec2 corner = child.ToWorld()(Vec2(7, 9));
        for (SceneObject* next : {&parent, static_cast<SceneObject*>(nullptr)}) {
            child.SetParent(next);
            EXPECT_LT(Distance(child.ToWorld()(Vec2(7, 9)), corner), 0.01f) << scale.x << ' ' << scale.y;
            // Angle and depth are read in the world: -100 degrees comes back as 260, and Z stays
            // -5 although the parent lies at 3.
            EXPECT_NEAR(child.Angle(), 260, 0.01f);
            EXPECT_EQ(child.Z(), -5);
        }
    }
}

TEST_F(Scene, ContactsFollowShapesAndLayers) {
    using enum Collider::Shape;
    // Boxes 19 apart overlap by 1, and 21 apart leave a gap of 1. A circle of radius 10 at (19,
    // 19) is 12.7 from the paw's corner at (10, 10) and misses; at (16, 16) it is 8.5 away and
    // touches.
    const struct {
        const char* layer;
        Vec2 place;
        Collider::Shape shape;
        int begins;
    } cases[] = {{"food", {19, 19}, box, 1},    {"food", {21, 0}, box, 0}, {"food", {19, 19}, circle, 0},
                 {"food", {16, 16}, circle, 1}, {"paw", {0, 0}, box, 0},   {"", {0, 0}, box, 0}};
    AddShape("paw");
    for (const auto& each : cases) {
        Toucher& other = AddShape(each.layer, each.place, each.shape);
        game.Run(0.1f);
        // `each` refers into the array, so this difference is the number of the case.
        EXPECT_EQ(other.begins, each.begins) << &each - cases;
        other.object().Destroy();
    }
}

TEST_F(Scene, AContactBeginsAgainWhenAColliderIsSwitchedBackOn) {
    const Toucher& paw = AddShape("paw");
    Collider& food = *AddShape("food").object().Get<Collider>();
    game.Run(1);
    // Of the fifty or so contact steps in a second, the first is the begin and the others are
    // stays.
    EXPECT_NEAR(paw.stays, 49, 1);
    for (const bool isOn : {false, true}) {
        food.enabled = isOn;
        game.Run(0.1f);
    }
    EXPECT_EQ(paw.begins, 2);
    EXPECT_EQ(paw.ends, 1);
}

TEST_F(Scene, WhatAHandlerSwitchesOffOrDestroysIsTouchedNoMoreEvenInASlowFrame) {
    Toucher& full = AddShape("paw");
    // The second food lies at the same spot, so without an immediate effect of the switch it would
    // add a second begin.
    full.onBegin = [&] { full.object().Get<Collider>()->enabled = false; };
    AddShape("food");
    AddShape("food");
    const Toucher& paw = AddShape("paw", {100, 0});
    Toucher& eaten = AddShape("food", {100, 0});
    eaten.onBegin = [&] { eaten.object().Destroy(); };
    // One long frame leaves room for several contact steps, and the eaten food must not be touched
    // again in a later one, although its destruction was asked for inside the frame.
    engine().Step(0.1f);
    EXPECT_EQ(full.begins + full.stays, 1);
    EXPECT_EQ(paw.begins + paw.stays, 1);
}

TEST_F(Scene, ARayHitsTheNearestActiveCollider) {
    SceneObject& far = AddShape("").object();
    SceneObject& near = AddShape("").object();
    // A lower Z is nearer to the ray, so this shape wins although it was added later.
    near.SetZ(-1);
    // No step has been run, so rays see colliders as they stand now. They also hit an empty layer,
    // which touches nothing.
    EXPECT_EQ(engine().contacts.Raycast({9, 9}), near.Get<Collider>());
    near.SetActive(false);
    EXPECT_EQ(engine().contacts.Raycast({9, 9}), far.Get<Collider>());
    EXPECT_EQ(engine().contacts.Raycast({11, 9}), nullptr);
}

}  // namespace
}  // namespace zimblora
