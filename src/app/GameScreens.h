#pragma once
// The composition root: the one place that names every screen. It registers each layer key with
// the screen's factory, z order and lifetime, and hands the layers below the screens what they
// build but cannot name (the table's item buttons, the title screen's swimming fish).

// Installs the game's screens. The desktop host, the tests and every other program that builds
// the game call it once before the application launches; calling it again changes nothing.
void installGameScreens();

// Registers the station's loader of each mini-game into the game's row (app/MiniGameLoaders.cpp);
// installGameScreens does it.
void installMiniGameLoaders();
