/*
 * Runs the life of scene objects from creation through waking and frame hooks to destruction and
 * scene changes. RefreshLive awakens a behaviour once, then SetLive enters it in the tick list and
 * queues its Start for RunStarts. Step runs a frame's hooks; EndFrame then carries out queued
 * destroys, a pending scene load and Compact, in that order. Destroyed objects and behaviours are
 * only flagged until Compact erases them, so loops by index keep working while hooks run. A batch
 * holds Awake back until a template or scene is fully built.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/guard.h"
#include "engine/core/singleton.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";
}  // namespace

// The new world becomes the current one and remembers its predecessor, so worlds can nest and the
// destructor can bring the earlier one back.
World::World() : scheduler_(std::make_unique<RoutineScheduler>(time_)), previous_(g_current) { g_current = this; }

World::~World() {
  scheduler_->StopAll();
  // Behaviours see their OnDestroy as the world goes, like at app exit.
  for (GameObject* root : RootObjects()) DestroyNow(*root);
  objects_.clear();
  systems_.clear();
  // Done last, so the hooks and destructors run above can still reach this world through
  // Current(). A world that isn't the current one leaves the pointer alone.
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no World exists");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

const Time& Time::Current() { return World::Current().time(); }
const Input& Input::Current() { return World::Current().input(); }

// ---- objects -------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  if (parent) {
    raw->transform().SetParent(parent, false);
    // A child belongs to its parent's scene, which can differ from the active one when the parent
    // is kept across loads.
    raw->sceneName_ = parent->gameObject().sceneName_;
  }
  return raw;
}

GameObject* World::Instantiate(const Template& tmpl, Transform* parent) {
  // Holds back Awake until the template has built its whole tree. The batch must be closed on a
  // throw as well, or batchDepth_ would stay above zero and later behaviours would never awaken.
  BeginBatch();
  GameObject* made = nullptr;
  try {
    made = tmpl(parent);
  } catch (...) {
    EndBatch();
    throw;
  }
  EndBatch();
  return made;
}

GameObject* World::Instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation, Transform* parent) {
  BeginBatch();
  GameObject* made = nullptr;
  try {
    made = tmpl(parent);
    if (made) {
      // Set inside the batch, so Awake already finds the object in place. Both values are in world
      // space, even under a parent.
      made->transform().SetPosition(position);
      made->transform().SetRotation(rotation);
    }
  } catch (...) {
    EndBatch();
    throw;
  }
  EndBatch();
  return made;
}

void World::Destroy(GameObject* object, double delaySeconds) {
  if (!object || object->IsDestroyed()) return;
  if (delaySeconds > 0) {
    // Measured in scaled game time, so the wait stands still while the time scale is 0.
    delayedDestroys_.push_back({object->handle(), time_.time() + delaySeconds});
    return;
  }
  if (object->destroyQueued_) return;
  // The flag keeps a second call from queuing the object twice. Until ProcessDestroys runs, the
  // object stays alive and the Find methods still return it.
  object->destroyQueued_ = true;
  destroyQueue_.push_back(object->handle());
}

void World::Destroy(Behaviour* behaviour) {
  if (!behaviour || behaviour->IsDestroyed() || behaviour->destroyQueued_) return;
  behaviour->destroyQueued_ = true;
  componentDestroyQueue_.push_back(behaviour->handle<Behaviour>());
}

void World::DestroyImmediate(GameObject* object) {
  if (object && !object->IsDestroyed()) DestroyNow(*object);
}

void World::DestroyImmediate(Behaviour* behaviour) {
  if (behaviour && !behaviour->IsDestroyed()) DestroyComponentNow(*behaviour);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = &object->transform();
  while (root->parent()) root = root->parent();
  GameObject& r = root->gameObject();
  // UnloadScene looks for this flag on root objects only, so asking for a child keeps the whole
  // tree it belongs to.
  r.keepOnLoad_ = true;
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().sceneName_ = kKeptSceneName;
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

GameObject* World::Find(std::string_view name) const {
  // Objects stand in order of creation, so the oldest active match wins.
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->CompareTag(tag) && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && o->CompareTag(tag) && o->activeInHierarchy()) found.push_back(o.get());
  return found;
}

Camera* World::MainCamera() {
  // A search that found nothing is remembered too: with keptACamera_ false, null comes back
  // without walking the objects again.
  if (mainCameraKnown_) {
    // A kept camera that has gone without telling (it cannot, today) is
    // looked up again rather than trusted.
    if (!keptACamera_) return nullptr;
    if (Camera* kept = mainCamera_.get(); kept && kept->isActiveAndEnabled()) return kept;
  }
  mainCamera_ = nullptr;
  for (const auto& o : objects_) {
    if (o->IsDestroyed() || !o->CompareTag("MainCamera") || !o->activeInHierarchy()) continue;
    if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) {
      mainCamera_ = c->handle<Camera>();
      break;
    }
  }
  mainCameraKnown_ = true;
  keptACamera_ = mainCamera_.get() != nullptr;
  return mainCamera_.get();
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->IsDestroyed() && !o->transform().parent()) roots.push_back(o.get());
  return roots;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->IsDestroyed(); }));
}

// ---- lifecycle -----------------------------------------------------------

void World::OnComponentAdded(Behaviour& b) {
  // Inside a batch the behaviour is only noted; EndBatch wakes it.
  if (batchDepth_ > 0) {
    pendingAwake_.push_back(b.handle<Behaviour>());
    return;
  }
  RefreshLive(b);
}

void World::EndBatch() {
  // Only the outermost batch wakes anything. With an Instantiate inside a scene build, the depth
  // goes from 2 to 1 here and the behaviours wait for the scene's own EndBatch.
  if (--batchDepth_ > 0) return;
  batchDepth_ = 0;
  // Awakes may add components of their own; those run in the same pass.
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
    Behaviour* b = pendingAwake_[i].get();
    if (b) RefreshLive(*b);
  }
  pendingAwake_.clear();
}

void World::Awaken(Behaviour& b) {
  if (SingletonSlot* slot = b.singletonSlot(); slot && !TakeSingletonSlot(*slot, b)) return;
  // Set before the hook, so that an Awake which leads back to RefreshLive doesn't run a second
  // time.
  b.awakened_ = true;
  Guarded(b.name(), "Awake", [&] { b.Awake(); });
}

// A second copy stays unawakened and switched off, so none of its hooks ever
// run, not even OnDestroy, and it goes at the end of the frame.
bool World::TakeSingletonSlot(SingletonSlot& slot, Behaviour& b) {
  if (Behaviour* holder = slot.holder(); holder && holder != &b) {
    b.enabled_ = false;
    if (slot.rules().copyTakesItsObject)
      Destroy(b.owner_);
    else
      Destroy(&b);
    return false;
  }
  slot.Hold(b);
  if (slot.rules().survivesSceneLoads) DontDestroyOnLoad(b.owner_);
  return true;
}

void World::RefreshLive(Behaviour& b) {
  if (b.destroyed_ || !b.owner_) return;
  const bool objectActive = b.owner_->activeInHierarchy();
  if (!b.awakened_) {
    // An inactive object puts Awake off until it is first activated. A disabled behaviour on an
    // active object still awakens, as enabled_ only counts further down.
    if (!objectActive || batchDepth_ > 0) return;
    Awaken(b);
    if (b.destroyed_) return;
  }
  const bool shouldBeLive = objectActive && b.enabled_;
  // Routines stop only when the object itself is inactive; switching off just the behaviour leaves
  // them running.
  if (shouldBeLive != b.live_) SetLive(b, shouldBeLive, !objectActive);
}

void World::SetLive(Behaviour& b, bool live, bool stopRoutines) {
  // Changed before the hooks run, so a nested RefreshLive sees the new state and doesn't repeat
  // the switch.
  b.live_ = live;
  if (live) {
    if (b.WantsTick() && b.tickSlot_ < 0) {
      b.tickSlot_ = static_cast<int>(ticking_.size());
      ticking_.push_back(&b);
    }
    Guarded(b.name(), "OnEnable", [&] { b.OnEnable(); });
    // OnEnable may have switched the behaviour off again, so live_ is read once more. The
    // startQueued_ flag keeps an off-and-on toggle from queuing Start twice.
    if (!b.started_ && !b.startQueued_ && b.live_) {
      b.startQueued_ = true;
      pendingStart_.push_back(b.handle<Behaviour>());
    }
  } else {
    if (b.tickSlot_ >= 0) {
      // Blanked rather than erased, because ForEachTicking may be walking the list by index right
      // now. Compact closes the gap later.
      ticking_[static_cast<std::size_t>(b.tickSlot_)] = nullptr;
      b.tickSlot_ = -1;
      needsCompact_ = true;
    }
    if (stopRoutines) scheduler_->StopAllOf(&b);
    Guarded(b.name(), "OnDisable", [&] { b.OnDisable(); });
  }
}

void World::OnActiveChanged(GameObject& root) {
  // The affected objects are gathered before any hook runs. A child whose own flag is off is left
  // out with its branch, since its effective state was inactive before and stays so.
  std::vector<GameObject*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (Transform* c : subtree[i]->transform().children())
      if (c->gameObject().activeSelf()) subtree.push_back(&c->gameObject());
  for (GameObject* o : subtree) {
    // Copy: an OnEnable may add components.
    auto components = o->components();
    for (auto& c : components) RefreshLive(*c);
  }
}

void World::RunStarts() {
  if (pendingStart_.empty()) return;
  // Taking the queue away first means that behaviours enabled by these Starts wait for the next
  // RunStarts. Step calls it twice, so those made during the fixed steps can start before the
  // frame's Update.
  auto batch = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& h : batch) {
    Behaviour* b = h.get();
    if (!b) continue;
    if (!b->live_) {  // disabled again before its first tick: Start waits for the next enable
      b->startQueued_ = false;
      continue;
    }
    b->startQueued_ = false;
    b->started_ = true;
    Guarded(b->name(), "Start", [&] { b->Start(); });
  }
}

template <typename F>
void World::ForEachTicking(const char* hook, F&& f) {
  // The count is fixed on entry, so behaviours added by a hook wait for the next pass. Each slot
  // is read afresh because a hook may have blanked it, and nothing ticks before its Start.
  const std::size_t n = ticking_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = ticking_[i];
    if (!b || !b->started_) continue;
    Guarded(b->name(), hook, [&] { f(*b); });
  }
}

// ---- frame ---------------------------------------------------------------

// By index: a system may add another system while it runs.
void World::ForEachSystem(const char* who, const char* hook, void (WorldSystem::*call)()) {
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    WorldSystem* system = systems_[i].second.get();
    Guarded(who, hook, [&] { (system->*call)(); });
  }
}

void World::Step(double realSeconds) {
  time_.BeginFrame(realSeconds);
  RunStarts();
  // From an empty accumulator at time scale 1, a 0.05 s frame yields two steps of 0.02 s and
  // carries 0.01 s over; a short frame may yield none.
  const int steps = time_.TakeFixedSteps();
  for (int i = 0; i < steps; ++i) {
    time_.EnterFixedStep();
    ForEachTicking("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
    ForEachSystem("system", "FixedStep", &WorldSystem::FixedStep);
    scheduler_->RunFixedStep(time_.fixedStepCount());
    time_.LeaveFixedStep();
  }
  ForEachSystem("system", "BeforeUpdate", &WorldSystem::BeforeUpdate);
  RunStarts();
  ForEachTicking("Update", [](Behaviour& b) { b.Update(); });
  // Routines resume between Update and LateUpdate, so LateUpdate sees what they moved this frame.
  scheduler_->RunUpdate(time_.frameCount());
  ForEachSystem("system", "AfterUpdate", &WorldSystem::AfterUpdate);
  ForEachTicking("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
  ForEachSystem("system", "LateUpdate", &WorldSystem::LateUpdate);
}

void World::EndFrame() {
  scheduler_->RunEndOfFrame();
  ForEachSystem("system", "EndOfFrame", &WorldSystem::EndOfFrame);
  // Destroys come before the scene load, so objects queued this frame get their hooks while their
  // scene still stands. Compact follows both and erases what either one flagged.
  ProcessDestroys();
  ProcessSceneLoad();
  Compact();
}

void World::SetPaused(bool paused) {
  if (paused) input_.ReleaseAll();
  // Every live behaviour hears it, ticking or not, started or not: a pause is
  // the last chance to save before the system may stop the game. Gathered
  // first, as a hook may destroy or switch off others.
  std::vector<Handle<Behaviour>> live;
  for (const auto& object : objects_)
    for (const auto& component : object->components())
      if (component->live_ && !component->destroyed_) live.push_back(component->handle<Behaviour>());
  for (const Handle<Behaviour>& h : live) {
    Behaviour* b = h.get();
    // An earlier hook in this loop may have destroyed this behaviour or switched it off.
    if (!b || !b->live_) continue;
    Guarded(b->name(), "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

RoutineId World::StartAsync(Routine routine, std::string label) {
  return scheduler_->Start(std::move(routine), nullptr, std::move(label));
}

// ---- destruction ---------------------------------------------------------

void World::DestroyNow(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Gather the subtree first: hooks may reparent or destroy.
  std::vector<Handle<GameObject>> subtree{object.handle()};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    if (GameObject* o = subtree[i].get())
      for (Transform* c : o->transform().children()) subtree.push_back(c->gameObject().handle());
  // OnDisable runs across the whole tree before the first OnDestroy, while the objects themselves
  // still read as alive. Handles are asked again each time, as a hook may have destroyed part of
  // the tree.
  for (auto& h : subtree) {
    GameObject* o = h.get();
    if (!o) continue;
    auto components = o->components();
    for (auto& c : components)
      if (c->live_) SetLive(*c, false, true);
  }
  for (auto& h : subtree) {
    GameObject* o = h.get();
    if (!o) continue;
    auto components = o->components();
    for (auto& c : components) {
      // Needed for behaviours that were already disabled, whose routines may still be running. One
      // that never awakened gets no OnDestroy.
      scheduler_->StopAllOf(c.get());
      if (c->awakened_ && !c->destroyed_) Guarded(o->name(), "OnDestroy", [&] { c->OnDestroy(); });
      c->destroyed_ = true;
    }
  }
  // Unlinks the root from a surviving parent, whose child list would otherwise hold a pointer to a
  // freed transform after Compact. It must precede the flags below, since a handle to a flagged
  // object reads as null.
  if (GameObject* o = subtree.front().get()) o->transform().SetParent(nullptr, true);
  for (auto& h : subtree)
    if (GameObject* o = h.get()) o->destroyed_ = true;
  needsCompact_ = true;
}

void World::DestroyComponentNow(Behaviour& b) {
  if (b.live_) SetLive(b, false, true);
  scheduler_->StopAllOf(&b);
  if (b.awakened_) Guarded(b.name(), "OnDestroy", [&] { b.OnDestroy(); });
  b.destroyed_ = true;
  needsCompact_ = true;
}

void World::ProcessDestroys() {
  if (!delayedDestroys_.empty()) {
    // Entries still waiting move to the front; due ones and those whose object is gone go to the
    // back and are erased. A delay of 2 asked for at time 3 is due once time() reaches 5.
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [this](const DelayedDestroy& d) { return d.object && d.at > time_.time(); });
    for (auto it = due; it != delayedDestroys_.end(); ++it)
      if (GameObject* o = it->object.get()) Destroy(o);
    delayedDestroys_.erase(due, delayedDestroys_.end());
  }
  // Destroys queued by OnDestroy hooks run in the same pass.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Each queue is moved out before its hooks run, so they can queue more without disturbing the
    // loop. An entry destroyed in the meantime reads as null and is skipped.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& h : components)
      if (Behaviour* b = h.get()) DestroyComponentNow(*b);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : objects)
      if (GameObject* o = h.get()) DestroyNow(*o);
  }
}

void World::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  ticking_.erase(std::remove(ticking_.begin(), ticking_.end(), nullptr), ticking_.end());
  // Removing the blanks shifts later entries, so the slots are renumbered: in A, blank, C the last
  // moves from 2 to 1. With a stale number, SetLive would blank some other behaviour's entry.
  for (std::size_t i = 0; i < ticking_.size(); ++i) ticking_[i]->tickSlot_ = static_cast<int>(i);
  for (auto& o : objects_) {
    // Destroyed objects are erased whole below, together with their components.
    if (o->IsDestroyed()) continue;
    auto& cs = o->components_;
    cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return c->IsDestroyed(); }), cs.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->IsDestroyed(); }),
                 objects_.end());
}

// ---- scenes --------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

bool World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Errorf("Scene '{}' couldn't be loaded because it has not been registered", name);
    return false;
  }
  // Only noted here; ProcessSceneLoad does the work. A second request before then replaces the
  // first, while an unknown name leaves an earlier request standing.
  pendingScene_ = std::string(name);
  return true;
}

bool World::LoadSceneNow(std::string_view name) {
  if (!LoadScene(name)) return false;
  ProcessSceneLoad();
  // The build may have queued destroys, such as those of second singleton copies; they are carried
  // out before the caller goes on.
  ProcessDestroys();
  Compact();
  return true;
}

void World::UnloadScene() {
  // The raw pointers hold because destroyed objects are only flagged here. One root's hooks may
  // destroy another root in the list, hence the second IsDestroyed check.
  for (GameObject* root : RootObjects())
    if (!root->IsDestroyed() && !root->keepOnLoad_) DestroyNow(*root);
  // Destroys asked for kept objects, before the load or by an OnDestroy just
  // now, still happen: dropping them would leave the object flagged as queued,
  // and every later Destroy of it would be ignored. Entries for the scene's
  // own objects read as null by now and fall away.
  ProcessDestroys();
  ForEachSystem("system", "OnSceneUnloaded", &WorldSystem::OnSceneUnloaded);
}

void World::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  // Emptied before any hook or builder runs, so a LoadScene they call is kept as the next request.
  const std::string name = std::exchange(pendingScene_, {});
  UnloadScene();
  Compact();
  // Set ahead of the build, as objects take their scene name from the world when constructed.
  activeScene_ = name;
  const SceneBuilder builder = scenes_.at(name);
  BeginBatch();
  // A throwing builder is logged and the batch still closes, so whatever it had built by then
  // awakens in EndBatch.
  Guarded(name, "scene build", [&] { builder(); });
  EndBatch();
  Log::Infof("Scene '{}' loaded at frame {} ({} objects)", name, time_.frameCount(), ObjectCount());
}

}  // namespace engine
