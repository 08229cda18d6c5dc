#pragma once
#include <cstdint>
#include <string>

// One step of a tutorial, a value copied whole wherever it goes. So far its speech and
// its server step number; highlights and notifications come with the tutorial view.
struct TutorialStepVO {
    // Already translated; empty shows no speech box.
    std::string SpeechText;
    // Saved on the server when the step is passed and this is above 0.
    int32_t step { 0 };
};
