#pragma once

// Registers the builder of the main scene "Main" with the engine, and hands the game
// tick its steps and the daily reloads (which core cannot reach): each skipped while its
// proxy is not registered. Once per process; again replaces the same.
void RegisterMainScene();

// What the builder puts into the scene: the main object with its registration
// component, the HUD under its UI root with its mediator, its level-up fly effect and
// its floating level-up panel (when that template is registered), and the dialog frame
// when its templates are registered, with the quick window; the touch recogniser
// (installed), the hit effect (off), the city's radial menu, the city and the map roots,
// the kingdom list (hidden), and the tutorial view (hidden) when its template is
// registered.
void BuildMainScene();
