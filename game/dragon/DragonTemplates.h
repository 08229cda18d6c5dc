#pragma once
#include <string_view>

// The dragon's built-in model: what stands in for a dragon whose model no content bundle
// brings (the city's flying dragon, the dragon dialogs' stage).
struct DragonTemplates final {
    static constexpr std::string_view DEFAULT_MODEL = "Textures/localbundle/dragon_type_0";

    static void Register();
};
