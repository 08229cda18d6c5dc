#pragma once

// Makes the translations, the word filter and the static-data version controller
// reachable by the layers below (core/services), which cannot include them. Called once
// at start, before the start-up scene.
void InstallContentServices();
