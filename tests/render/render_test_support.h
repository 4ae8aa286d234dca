#pragma once
// Shared pieces for the rendering tests: a world with an orthographic main
// camera, a device that records what it is asked to draw, and comparison of
// screenshots against the reference pictures in data/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/render_device.h"

namespace render_test {

std::filesystem::path DataPath(const std::string& name);

// A world whose main camera shows `pixelsPerUnit` pixels per world unit on a
// target of the given size, centred on the origin.
struct CameraWorld {
  explicit CameraWorld(glm::ivec2 size = {128, 128}, float pixelsPerUnit = 100);
  engine::GameObject* Add(const std::string& name, glm::vec3 position = {0, 0, 0}, engine::Transform* parent = nullptr);
  engine::World world;
  engine::Camera* camera = nullptr;
  glm::ivec2 size;
};

class RecordingDevice : public engine::RenderDevice {
 public:
  enum class Kind { Clear, Texture, Geometry, Clip, BeginLayer, EndLayer };
  struct Call {
    Kind kind;
    engine::TextureDraw quad;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    const engine::Texture* texture = nullptr;
    std::optional<engine::Rect> clip;
    engine::MaskInteraction interaction = engine::MaskInteraction::None;
    std::size_t maskShapes = 0;
  };

  explicit RecordingDevice(glm::ivec2 size = {128, 128}) : size_(size) {}
  glm::ivec2 Size() const override { return size_; }
  void Clear(engine::Color) override { calls.push_back({Kind::Clear, {}, {}, {}, nullptr, {}, {}, 0}); }
  void DrawTexture(const engine::TextureDraw& d) override {
    calls.push_back({Kind::Texture, d, {}, {}, d.texture, {}, {}, 0});
  }
  void DrawGeometry(std::span<const engine::Vertex> v, std::span<const int> i, const engine::Texture* t,
                    engine::BlendMode) override {
    calls.push_back({Kind::Geometry, {}, {v.begin(), v.end()}, {i.begin(), i.end()}, t, {}, {}, 0});
  }
  void SetClip(std::optional<engine::Rect> clip) override {
    calls.push_back({Kind::Clip, {}, {}, {}, nullptr, clip, {}, 0});
  }
  void BeginMaskedLayer() override { calls.push_back({Kind::BeginLayer, {}, {}, {}, nullptr, {}, {}, 0}); }
  void EndMaskedLayer(std::span<const engine::TextureDraw> shapes, engine::MaskInteraction m) override {
    calls.push_back({Kind::EndLayer, {}, {}, {}, nullptr, {}, m, shapes.size()});
  }
  bool ReadPixels(std::vector<std::uint8_t>&) override { return false; }
  void Present() override {}

  std::vector<Call> Of(Kind kind) const;
  std::vector<Call> calls;

 private:
  glm::ivec2 size_;
};

// A flat-coloured texture, for tests that need no art.
std::shared_ptr<engine::Texture> SolidTexture(int width, int height, engine::Color color);

// Compares RGBA pixels with data/<name>.png: a pixel counts as different when
// a channel is off by more than `tolerance`; at most `allowedShare` of the
// pixels may differ. With PARENTS_UPDATE_REFERENCES=1 in the environment the
// reference is (re)written instead, and the test fails to say so.
::testing::AssertionResult MatchesReference(const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                                            const std::string& name, int tolerance = 6, double allowedShare = 0.002);

// Reads a PNG as RGBA rows from the top; empty on failure.
std::vector<std::uint8_t> LoadPng(const std::filesystem::path& path, glm::ivec2& size);

}  // namespace render_test
