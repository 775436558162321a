/*
 * Drives the object model frame by frame and compares the order of what happened with the order
 * expected. A probe component writes its callbacks, and routines their wake-ups, into a trace kept
 * for each device; a test steps the clock, then takes the trace, which also empties it. Covered
 * are the life of components and scenes, waits and routines, events and hooks, the separation of
 * devices, saved preferences, and the reading and writing of numbers and dates.
 */
#include "engine/core/preferences.h"
#include "engine/core/scenes.h"
#include "support/device_test.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const PerDevice<std::vector<std::string>> trace;
std::vector<std::string> TakeTrace() { return std::exchange(*trace, {}); }

// Writes its callbacks into the trace.
struct Probe : Component {
  static inline Instance<Probe> instance;
  static inline StaticEvent<int> OnPing;

  Hook onAwake, onUpdate, onDestroy;

  void Note(std::string what) { trace->push_back(object().name + what); }
  void Ping(int number) { Note(std::to_string(number)); }

  void Awake() override {
    instance = this;
    Note(".Awake");
    onAwake();
  }
  void OnEnable() override { Note(".OnEnable"); }
  void Start() override { Note(".Start"); }
  void Update() override { onUpdate(); }
  void OnDisable() override { Note(".OnDisable"); }
  void OnDestroy() override {
    Note(".OnDestroy");
    onDestroy();
  }
};

// Both arguments are taken by value, so they live in the routine itself while it waits and outlast
// the caller's expression.
Routine Tell(std::string what, Wait wait) {
  co_await std::move(wait);
  trace->push_back(what);
}

struct Core : DeviceTest {
  // Steps once and clears the trace, so that Awake, OnEnable and Start are over and a test sees
  // only what follows.
  Probe& Started(std::string name, Object* parent = nullptr) {
    Probe& probe = NewObject(std::move(name), parent).AddComponent<Probe>();
    Step();
    TakeTrace();
    return probe;
  }
};

TEST_F(Core, ComponentsWakeAtFirstActivationAndStartOnlyWhileEnabled) {
  Object& a = BuildObject("a", nullptr, [](Object& root) {
    root.AddComponent<Probe>().SetEnabled(false);
    Object& b = root.AddChild("b");
    b.AddComponent<Probe>();
    b.SetActive(false);
    EXPECT_THAT(*trace, IsEmpty());
  });
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("a.Awake"));

  a.Find("b")->SetActive(true);
  EXPECT_THAT(TakeTrace(), ElementsAre("b.Awake", "b.OnEnable"));
  // Switched off before its first Step, b has not started; Start comes once, after it is on again.
  a.SetActive(false);
  Step();
  a.SetActive(true);
  Step(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("b.OnDisable", "b.OnEnable", "b.Start"));
  EXPECT_TRUE(a.Find("b")->activeInHierarchy());
}

TEST_F(Core, DestructionWaitsForTheEndOfTheFrameAndMayCascade) {
  Object& parent = NewObject();
  Ref<Probe> a = Started("a", &parent);
  Ref<Probe> b = Started("b");
  a->onUpdate.Add([&] {
    a->object().Destroy();
    // Destroy takes the object from its parent at once, but the component lives on until the frame
    // ends.
    EXPECT_TRUE(a);
    EXPECT_EQ(parent.childCount(), 0);
  });
  a->onDestroy.Add([&] { b->object().Destroy(); });
  // b goes in the same pass, as a consequence of a; a has had its OnDestroy by then and can still
  // be called, since its Ref empties only after the cascade.
  b->onDestroy.Add([&] { a->Note(" still works"); });
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "a still works"));
  EXPECT_FALSE(a);
  EXPECT_DEATH(b->Note(""), "empty Ref<.*Probe>");
}

TEST_F(Core, AnOlderCopyDoesNotClearTheNewInstance) {
  Probe& older = Started("older");
  Probe& newer = Started("newer");
  // Awake of the newer probe took over the instance; only its own end may clear it.
  older.object().Destroy();
  Step();
  EXPECT_EQ(Probe::instance.get(), &newer);
  newer.DestroyComponent();
  Step();
  EXPECT_FALSE(Probe::instance);
}

TEST_F(Core, ScenesWakeAllThenStartAllBeforeRoutinesResume) {
  Scenes::Define(1, "One", [](Object& root) {
    root.AddChild("a").AddComponent<Probe>();
    root.AddChild("b").AddComponent<Probe>();
  });
  Scenes::Define(2, "Two", nullptr);
  Probe& waiter = Started("waiter");
  waiter.StartRoutine(Tell("resumed", NextFrame()));
  const SceneLoad load = Scenes::LoadAdditive(1);
  EXPECT_FALSE(load.isDone());
  Step();
  EXPECT_TRUE(load.isDone());
  EXPECT_THAT(TakeTrace(),
              ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start", "b.Start", "resumed"));

  Scenes::Root(1)->Find("b")->SurviveSceneLoads();
  Scenes::Load(2);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("a.OnDisable", "a.OnDestroy"));
  Scenes::Unload(2);
  Scenes::Unload(2);
  Step();
  EXPECT_EQ(Scenes::Active(), -1);
}

TEST_F(Core, ReparentingKeepsWhatWasAsked) {
  Object& shelf = NewObject();
  shelf.transform = {.anchoredPosition = {100, 0}, .localScale = {2, 2}};
  Object& jar = NewObject();
  const Vec2 before = jar.position();
  // To stay put under a parent at x 100 with scale 2, the jar gets a local x of -50 and a scale of
  // 0.5. The next parent keeps those local values, hence the shift of 50.
  jar.SetParent(shelf, Keep::WorldPosition);
  EXPECT_EQ(jar.position(), before);
  EXPECT_EQ(jar.worldScale(), (Vec2{1, 1}));
  jar.SetParent(NewObject());
  EXPECT_EQ(jar.position(), before - (Vec2{50, 0}));
}

TEST_F(Core, WaitsResumeInTheirOwnPhaseAndTime) {
  Probe& probe = Started("p");
  probe.onUpdate.Add([&] {
    probe.onUpdate.Clear();
    probe.StartRoutine(Tell("until", Until([] { return true; })));
    probe.StartRoutine(Tell("zero", Seconds(0)));
    probe.StartRoutine(Tell("game", Seconds(1)));
    probe.StartRoutine(Tell("real", RealSeconds(1)));
    probe.StartRoutine([]() -> Routine {
      co_await Tell("end", EndOfFrame());
      co_await Tell("next end", EndOfFrame());
    }());
  });
  Time::SetScale(0.5f);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("end"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("until", "zero", "next end"));
  // The routines began in the first frame. A real second is 60 frames, so it ends in frame 61 (1 +
  // 1 + 59); a game second at half speed is 120 and ends in frame 121.
  Step(59);
  EXPECT_THAT(TakeTrace(), ElementsAre("real"));
  Step(60);
  EXPECT_THAT(TakeTrace(), ElementsAre("game"));
}

TEST_F(Core, ARoutineThatStopsItselfRunsToItsNextWait) {
  Probe& probe = Started("p");
  // The probe comes as a parameter, which the routine keeps; a capture would be lost with the
  // lambda at the end of this statement.
  probe.StartRoutine([](Probe* self) -> Routine {
    co_await NextFrame();
    // Ends this routine only at its next wait, and leaves alone one that is started afterwards.
    self->StopAllRoutines();
    self->Note(" ran on");
    self->StartRoutine(Tell("successor", NextFrame()));
    co_await Tell("never", NextFrame());
  }(&probe));
  Step(3);
  EXPECT_THAT(TakeTrace(), ElementsAre("p ran on", "successor"));
}

TEST_F(Core, RoutinesEndByNameHandleOrDeactivationButNotByDisabling) {
  Probe& probe = Started("p");
  Probe& child = Started("c", &NewObject());
  probe.StartRoutine("twin", Tell("first twin", NextFrame()));
  probe.StartRoutine("twin", Tell("second twin", NextFrame()));
  probe.StartRoutine(Tell("handle", NextFrame())).Stop();
  probe.StartRoutine(Tell("disabled", NextFrame()));
  child.StartRoutine(Tell("deactivated", NextFrame()));
  probe.StopRoutine("twin");
  probe.SetEnabled(false);
  child.object().parent()->SetActive(false);
  EXPECT_FALSE(child.StartRoutine(Tell("inactive", NextFrame())).running());
  child.object().parent()->SetActive(true);
  // Drops the enabling and disabling notes; what was stopped or refused must not come back after
  // the reactivation.
  TakeTrace();
  Step(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("disabled"));
}

TEST_F(Core, RepeatingCallsDoNotDriftAndEndWithTheComponent) {
  Probe& probe = Started("p");
  int calls = 0;
  probe.InvokeRepeating("count", 0.07f, 0.07f, [&] { ++calls; });
  probe.StopAllRoutines();
  // Calls fall due at multiples of 0.07 s. Counted from the frame of the call before, each would
  // take 5 frames of 1/60 s, and only about 840 would fit.
  Wait(70.02);
  EXPECT_EQ(calls, 1000);
  probe.object().Destroy();
  Wait(1);
  EXPECT_EQ(calls, 1000);
}

TEST_F(Core, LosingFocusRunsEndOfFrameRoutines) {
  Started("p").StartRoutine(Tell("saved", EndOfFrame()));
  device.SetFocus(false);
  EXPECT_THAT(TakeTrace(), ElementsAre("saved"));
}

TEST_F(Core, AnEventCallsTheListenersPresentWhenRaised) {
  Probe& a = Started("a");
  Probe& b = Started("b");
  Probe& c = Started("c");
  Probe::OnPing.Add(a, [&](int number) {
    if (number != 1) return;
    Probe::OnPing.Remove(&b, &Probe::Ping);
    Probe::OnPing.Remove(&b, &Probe::Ping);
    Probe::OnPing.Add(c, &Probe::Ping);
    // Raised inside the first call, 2 reaches c but no longer b. The outer call goes on with the
    // listeners it began with: b still gets 1, c does not.
    Probe::OnPing(2);
  });
  Probe::OnPing.Add(&b, &Probe::Ping);
  Probe::OnPing(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("c2", "b1"));

  c.object().Destroy();
  Step();
  TakeTrace();
  Probe::OnPing(3);
  EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Core, AHookKeepsWhatTheSceneWired) {
  Ref<Probe> probe = Started("p");
  Hook hook;
  hook.Add(probe, &Probe::Ping, 1);
  EXPECT_FALSE(hook.isWired());
  hook.Wire(probe, &Probe::Ping, 2);
  hook.Clear();
  hook();
  EXPECT_TRUE(hook.isWired());
  EXPECT_THAT(TakeTrace(), ElementsAre("p2"));
}

TEST_F(Core, TwoDevicesShareNothingButAgreeOnASeed) {
  Probe::OnPing.Add(Started("p"), &Probe::Ping);
  const int draw = Random::Range(0, 1 << 30);
  {
    MemoryHost otherHost;
    Device other(otherHost, {.seed = 1});
    const Device::Scope otherScope(other);
    EXPECT_FALSE(Probe::instance);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Random::Range(0, 1 << 30), draw);
    Probe::OnPing(1);
    // Still alive when its device goes, and its notes must not reach the first device's trace.
    Started("killed");
  }
  EXPECT_THAT(TakeTrace(), IsEmpty());
  EXPECT_EQ(Probe::instance->object().name, "p");
}

TEST_F(Core, PreferencesSurviveARestart) {
  Preferences::SetString("a=b", "50%3D\nmore");
  Preferences::SetFloat("volume", 0.1f);
  Device restarted(host, {});
  const Device::Scope restartedScope(restarted);
  EXPECT_EQ(Preferences::GetString("a=b"), "50%3D\nmore");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetInt("absent", 7), 7);
}

TEST(Values, NumbersAndDatesReadAndWriteExactly) {
  EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f), RoundToInt(NAN)}),
              ElementsAre(0, 2, -2, 0));
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_EQ(WithThousands(-123456), "-123,456");
  EXPECT_EQ(ToUpper("jalapeño"), "JALAPEÑO");

  const char* leapDay = "2032-02-29T23:59:59.250Z";
  EXPECT_EQ(DateTime::Parse(leapDay)->ToString(), leapDay);
  EXPECT_EQ(DateTime::Parse(leapDay)->AddSeconds(1).date(), DateTime::From(2032, 3, 1));
  for (const char* bad : {"2031-02-29", "2031-01-01T24:00:00", "soon"}) EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  // Dates stop at the first day instead of passing below it.
  EXPECT_EQ(DateTime().AddDays(-1).ToString("yyyy-MM-dd"), "0001-01-01");
}

}  // namespace
}  // namespace potluck
