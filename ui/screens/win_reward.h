#pragma once
// What a won level pays, stored in the same change as the level's new position: the victory
// screen's coins and one step of the emoji meter. The victory screen, 1.5 s later, only shows
// them, so quitting or being killed before it opens loses nothing.
//
// Call it inside the change scope that stores the position. Pays nothing when the scene has no
// victory screen (nothing would ever show the reward).
void StoreWinReward();
