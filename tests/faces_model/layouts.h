#pragma once
// Layouts the level tests make levels from.
#include <nlohmann/json.hpp>

namespace faces::testing {

// Two women then two men; the right parents are w1 and m1.
inline nlohmann::json TwoRowLayout(const char* childGender = "Male") {
  auto layout = nlohmann::json::parse(R"({
    "name": "two rows", "faceSize": 1.3, "numberFemale": 2, "numberMale": 2,
    "GenderAnswerExpected": "Male", "RacesAnswer": ["Elf", "Vampire"], "equals": [0, -1.5],
    "faces": [
      {"id": "w1", "tag": "PERSON", "layer": 0, "position": [-0.9, 2.6]},
      {"id": "w2", "tag": "PERSON", "layer": 0, "position": [0.9, 2.6], "races": ["Zombie"]},
      {"id": "m1", "tag": "PERSON", "layer": 0, "position": [-0.9, 0.9]},
      {"id": "m2", "tag": "PERSON", "layer": 0, "position": [0.9, 0.9]},
      {"id": "slot", "tag": "RESULT", "layer": 1, "position": [-1.2, -1.5], "Final": true},
      {"id": "answer", "tag": "ANSWER", "layer": 1, "position": [1.2, -1.5]}
    ]})");
  layout["GenderAnswerExpected"] = childGender;
  return layout;
}

// A daughter in the middle row marries the right one of two men; their son is the answer.
inline nlohmann::json ThreeRowLayout() {
  return nlohmann::json::parse(R"({
    "name": "three rows", "faceSize": 1.2, "numberFemale": 2, "numberMale": 1,
    "GenderAnswerExpected": "Male", "RacesAnswer": [],
    "faces": [
      {"id": "w1", "tag": "PERSON", "layer": 0, "position": [-1.6, 3.0]},
      {"id": "w2", "tag": "PERSON", "layer": 0, "position": [0, 3.0]},
      {"id": "m1", "tag": "PERSON", "layer": 0, "position": [1.6, 3.0]},
      {"id": "mid", "tag": "RESULT", "layer": 1, "gender": "Female", "position": [-1.6, 0.7]},
      {"id": "p1", "tag": "PERSON", "layer": 1, "gender": "Male", "position": [0, 0.7]},
      {"id": "p2", "tag": "PERSON", "layer": 1, "gender": "Male", "position": [1.6, 0.7]},
      {"id": "final", "tag": "RESULT", "layer": 2, "position": [-1.1, -1.7], "Final": true},
      {"id": "answer", "tag": "ANSWER", "layer": 2, "position": [1.1, -1.7]}
    ]})");
}

}  // namespace faces::testing
