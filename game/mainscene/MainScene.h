#pragma once

// Registers the builder of the main scene "Main" with the engine, and hands the game
// tick its step of the server connection (which core cannot reach). Once per process;
// again replaces the same.
void RegisterMainScene();

// What the builder puts into the scene: the main object with its registration
// component, the HUD under its UI root with its mediator, its level-up fly effect and
// its floating level-up panel (when that template is registered), and the dialog frame
// when its templates are registered.
void BuildMainScene();
