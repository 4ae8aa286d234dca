#pragma once
// The authored records of the reaction games, read and checked before
// anything is built. Each reader throws engine::ContentError naming the
// field at fault.
//   tap:   {"builder": "tap", "Rounds": 6, "Stay": 2.5, "pictures": 4}
//   swipe: {"builder": "swipe", "rounds": 6, "SwipeThreshold": 1.2,
//           "levels": [{"left": "Male", "right": "Female"}, ...]}
//   stop:  {"builder": "stop", "pictures": 5, "repetitions": 4, "Speed": 0.5}
#include <vector>

#include <nlohmann/json.hpp>

#include "faces/model/person.h"

namespace minigames {

struct TapTapData {
  int Rounds = 5;
  float Stay = 0;  // seconds a face waits before it hops elsewhere; 0 waits for the tap
  int pictures = 4;
};

struct SwiperLevelData {
  faces::Person::Gender left = faces::Person::Gender::Male;
  faces::Person::Gender right = faces::Person::Gender::Female;
};

struct SwiperData {
  int rounds = 5;
  float SwipeThreshold = 1.2f;
  std::vector<SwiperLevelData> levels;
};

struct StopPlayData {
  int pictures = 5;
  int repetitions = 4;
  float Speed = 0.5f;
};

inline constexpr int kMostPictures = 8;
inline constexpr int kMostSwipeRounds = 12;

TapTapData ReadTapTapData(const nlohmann::json& record);
SwiperData ReadSwiperData(const nlohmann::json& record);
StopPlayData ReadStopPlayData(const nlohmann::json& record);

}  // namespace minigames
