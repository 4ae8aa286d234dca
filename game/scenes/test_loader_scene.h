#pragma once
// Builds the developer scene "TestLoader" in the current world: every
// emoji-mix level of the installed catalogue under a LevelController, which
// plays the one its stored "Level" counter names, with next and restart
// buttons. Reached from the developer panel (F1).

void BuildTestLoaderScene();
