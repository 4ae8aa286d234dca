#pragma once
// The World owns every scene object, runs the frame and loads scenes.
//
// Frame order:
//   pending Starts -> fixed steps (FixedUpdate, physics, FixedStep routines)
//   -> pointer events -> pending Starts -> Update -> routines -> tweens
//   -> LateUpdate -> [draw, by the backend] -> EndOfFrame routines
//   -> destroys -> scene load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"
#include "engine/input/input.h"
#include "engine/routine/scheduler.h"

namespace engine {

class Camera;

// A template makes a fresh copy of an authored object tree under a parent.
using Template = std::function<GameObject*(Transform* parent)>;
using SceneBuilder = std::function<void()>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to. Set by the newest living World.
  static World& Current();
  static bool HasCurrent();

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
  void Destroy(GameObject* object, double delaySeconds = 0);
  void Destroy(Behaviour* behaviour);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Behaviour* behaviour);
  void DontDestroyOnLoad(GameObject* object);

  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <typename T>
  T* FindObjectOfType() const;
  template <typename T>
  std::vector<T*> FindObjectsOfType() const;
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const;
  // The first live camera on an active object tagged "MainCamera", or null.
  // Looked up once and kept until a camera goes live or stops being live, or
  // a tag changes: it is asked for many times a frame.
  Camera* MainCamera();
  void ForgetMainCamera() { mainCameraKnown_ = false; }

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Takes effect at the end of the frame. An unknown name is logged and ignored.
  bool LoadScene(std::string_view name);
  // Loads at once (start-up, tests).
  bool LoadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  const std::string& pendingSceneName() const { return pendingScene_; }

  // Frame.
  void Step(double realSeconds);  // everything up to and including LateUpdate
  void EndFrame();                // end-of-frame routines, destroys, scene load
  void Frame(double realSeconds) {
    Step(realSeconds);
    EndFrame();
  }
  void SetPaused(bool paused);  // forwarded to every live behaviour's OnApplicationPause

  // Routines.
  RoutineScheduler& routines() { return *scheduler_; }
  // An asynchronous method that belongs to no behaviour. Errors are logged.
  RoutineId StartAsync(Routine routine, std::string label = "async");

  // Services.
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Application& application() { return app_; }

  template <typename T, typename... Args>
  T& AddSystem(Args&&... args);
  template <typename T>
  T* GetSystem() const;

  // Batching: every Awake of objects made inside a batch runs when the
  // outermost batch closes, before any Start.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Used by GameObject and Behaviour.
  void OnComponentAdded(Behaviour& b);
  void RefreshLive(Behaviour& b);
  void OnActiveChanged(GameObject& root);

 private:
  void Awaken(Behaviour& b);
  bool TakeSingletonSlot(SingletonSlot& slot, Behaviour& b);
  void SetLive(Behaviour& b, bool live, bool stopRoutines);
  void RunStarts();
  template <typename F>
  void ForEachTicking(const char* hook, F&& f);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Behaviour& b);
  void ProcessDestroys();
  void ProcessSceneLoad();
  void UnloadScene();
  void Compact();
  void ForEachSystem(const char* who, const char* hook, void (WorldSystem::*call)());

  Time time_;
  Input input_;
  Screen screen_;
  Application app_;
  std::unique_ptr<RoutineScheduler> scheduler_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Behaviour*> ticking_;
  std::vector<Handle<Behaviour>> pendingAwake_;
  std::vector<Handle<Behaviour>> pendingStart_;
  struct DelayedDestroy {
    Handle<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Behaviour>> componentDestroyQueue_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
  int batchDepth_ = 0;
  bool needsCompact_ = false;
  World* previous_ = nullptr;
  Handle<Camera> mainCamera_;
  bool mainCameraKnown_ = false;
  bool keptACamera_ = false;
};

template <typename T>
T* World::FindObjectOfType() const {
  for (const auto& o : objects_) {
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> found;
  for (const auto& o : objects_) {
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
  }
  return found;
}

template <typename T, typename... Args>
T& World::AddSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *system;
  systems_.emplace_back(std::type_index(typeid(T)), std::move(system));
  return ref;
}

template <typename T>
T* World::GetSystem() const {
  for (const auto& [type, system] : systems_)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
  return nullptr;
}

// Shorthands for game code, acting on the current world.
inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
  return World::Current().Instantiate(t, parent);
}
inline void Destroy(GameObject* o, double delay = 0) { World::Current().Destroy(o, delay); }
inline void Destroy(Behaviour* b) { World::Current().Destroy(b); }

}  // namespace engine
