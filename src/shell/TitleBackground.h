#pragma once
// What the loading screen and the title screen share: a layer centred on the window with the
// content box of the device screen, and the two-piece title background scaled to it.
namespace eng {
class Layer;
}

// Centres `layer` on the window with the UI controller's screen size as its content size.
void placeAsScreen(eng::Layer* layer);

// Adds the title background (left piece scaled to the screen, right piece beside it) to `layer`.
void addTitleBackground(eng::Layer* layer);
