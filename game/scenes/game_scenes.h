#pragma once
namespace engine {
class World;
}

// Registers every scene of the game with the world. The start-up scene is
// Scenes::kStartup.
void RegisterGameScenes(engine::World& world);

// The managers and popups that live for the whole run (made by the start-up
// scene; tests make them directly).
void BuildRunServices();
