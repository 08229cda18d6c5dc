#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include <functional>
#include <string_view>

namespace engine {
class UISprite;
}

// A flag over a building with something to collect or ask for. The overlay creates and
// places it; after the first-time tutorial a touch on it collects (TouchCamera), during
// the tutorial its button does.
class CollectionFlag : public engine::Cloneable<CollectionFlag> {
public:
    ZRClient::BuildingPtr buildVO;
    // The job of a help or free flag.
    ZRClient::WorkerPtr worker;
    engine::Weak<engine::UISprite> circle;
    bool isHelp { false };
    std::function<void()> showHelpCallBack, removeHelpCallBack;
    engine::Weak<engine::SceneObject> currentSlot;

    // The flag's button: collects only while the first-time tutorial runs.
    void OnClick();
    // A help flag asks the alliance for help on its job; a building's flag sends
    // "OnCollectionClick" with the building up to the overlay.
    virtual void OnCollection();
    // The circular progress, 0..1.
    virtual void SetPrecent(float percent);

    std::string_view TypeName() const override { return "CollectionFlag"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
};
