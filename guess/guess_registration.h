#pragma once
// The guess puzzles' builders and autoplay solvers, and the art they show.

namespace guess {

void RegisterGuessLevels();
// Renders the guess puzzles' shared drawings ahead of play.
void PreloadGuessLevels();

}  // namespace guess
