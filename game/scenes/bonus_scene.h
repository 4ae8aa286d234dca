#pragma once
// The bonus scene "Bonus": the camera, the bonus level with its nail game,
// confetti, a header with the coin counter, and the bonus victory window.
void BuildBonusScene();
