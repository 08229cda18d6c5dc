#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

// The city's overlay; so far the travelling merchant's flag and the radial menu whose
// scale the city reads.
class InCityUI final : public engine::Cloneable<InCityUI> {
public:
    engine::Weak<engine::SceneObject> circleMenu;
    // The collection flags, progress bars and working animations go with the flags.
    void removeAllAnimation() { }

    // Shown while the merchant visits the city (the merchant model holds one of object id -1).
    void ShowMerchantPeddlerFlag();
    // Taken down when the city market opens.
    void RemoveMerchantPeddlerFlag();
    bool merchantFlagShown { false };

    std::string_view TypeName() const override { return "InCityUI"; }
    bool WantsUpdate() const override { return false; }
};
