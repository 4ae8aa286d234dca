#pragma once
// The gameplay scene "Parents": the camera with the level flow, the level
// row, confetti, and the in-game, victory and fail screens.
void BuildParentsScene();
