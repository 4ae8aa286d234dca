#pragma once
// A family level in a headless world: a portrait camera like the game's, the
// face catalogue with stand-in sprites, small hand-made levels, and a finger
// that presses, drags and releases at world points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/store/persistent_store.h"
#include "faces/family/face.h"
#include "faces/family/family_level_generator.h"
#include "faces/family/family_manager.h"
#include "faces/family/grab_face.h"
#include "faces/model/face_catalogue.h"
#include "faces/model/family_level.h"

namespace family_test {

// Loaded once per run: the real catalogue files, sprites without pixels.
std::shared_ptr<const faces::FaceCatalogue> StandInCatalogue();
std::filesystem::path ContentDir();

// Persons drawn from the catalogue with a fixed seed.
faces::Person RandomPerson(faces::Person::Gender gender, unsigned seed);

// Two rows: fathers m1 m2 and mothers w1 w2 over one final slot; the answer
// is the child of m1 and w1.
faces::FamilyLevel TwoRowLevel();
// Three rows: m1 w1 m2 w2 over a middle slot (the daughter of m1 and w1), the
// candidates p1 p2 beside it, the final slot (child of p1 and the daughter)
// and the answer at the bottom.
faces::FamilyLevel ThreeRowLevel();
// The same with a woman q1 beside p1 in the middle row: a partner pair for the final slot.
faces::FamilyLevel ThreeRowLevelWithPartner();

class FamilyWorld : public ::testing::Test {
 public:
  FamilyWorld();
  ~FamilyWorld() override;

  // Builds the level and runs one frame so every face has started.
  void Load(const faces::FamilyLevel& level);
  faces::Face& FaceNamed(const std::string& id) const;
  faces::FamilyManager& Manager() const;
  faces::GrabFace& Grab() const;

  glm::vec2 Screen(glm::vec3 world) const;
  void Frame();
  void Press(glm::vec3 at);
  void MoveTo(glm::vec3 at);
  void Release(glm::vec3 at);
  // Press on `from`, move halfway, release at `to`.
  void Drag(glm::vec3 from, glm::vec3 to);
  void Drag(const std::string& from, const std::string& to);
  glm::vec3 At(const std::string& id) const;

  std::unique_ptr<engine::PersistentStore> store;
  engine::World world;
  engine::Camera* camera = nullptr;
  engine::GameObject* level = nullptr;
};

}  // namespace family_test
