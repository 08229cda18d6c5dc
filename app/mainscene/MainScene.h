#pragma once

// Registers the builder of the main scene "Main" with the engine, once per process.
void RegisterMainScene();
