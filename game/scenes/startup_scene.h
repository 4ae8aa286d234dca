#pragma once
// The start-up scene: the camera, the managers and popups that live for the
// whole run, and the splash, which opens "Parents" once the publisher SDK is
// ready and the splash has shown long enough.
void BuildStartupScene();

// The managers and popups that live for the whole run (made by the start-up
// scene; tests make them directly).
void BuildRunServices();
