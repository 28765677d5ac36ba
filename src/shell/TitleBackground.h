#pragma once
// What the loading screen, the title screen and the lobby share: a layer centred on the window with
// the content box of the device screen, the two-piece title background scaled to it, and the light
// rays and water over it.
namespace eng {
class Layer;
}

// Centres `layer` on the window with the UI controller's screen size as its content size.
void placeAsScreen(eng::Layer* layer);

// Adds the title background (left piece scaled to the screen, right piece beside it) to `layer`.
void addTitleBackground(eng::Layer* layer);

// Adds to `layer` at `z` the nine light rays hanging from the top edge and the water at the
// bottom, each looping its frames: the water's bottom centre at (width / 2, waterY), stretched
// `waterScaleY` times upwards.
void addTitleRaysAndWater(eng::Layer* layer, float waterY, float waterScaleY, int z);
