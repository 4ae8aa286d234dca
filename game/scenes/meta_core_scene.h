#pragma once
// The island scene, "MetaCore": reads content/islands/islands.json, preloads
// the island and sea art at this screen's scale, and assembles the scene
// (island::BuildMetaCore). A broken catalogue leaves an error line and an
// empty scene whose back button still leads to the levels.
void BuildMetaCoreScene();
