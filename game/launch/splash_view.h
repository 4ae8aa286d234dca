#pragma once
// The start-up scene's look: the festive background, the logo popping in,
// and a loading bar that fills while the SDK gets ready.
void BuildSplashView();
