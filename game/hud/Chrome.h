#pragma once
#include "core/services/Service.h"
#include "core/services/IChrome.h"
#include "engine/Component.h"
#include <string_view>

// The main HUD. Holds so far what the shared helpers reach of it: its object, whose
// parent is the HUD's UI root, and the two fly-to-HUD collectors, none yet. Installed
// as the HUD service while it exists.
class Chrome final : public engine::Component, public IChrome {
public:
    engine::SceneObject* Object() override { return engine::Component::Object(); }
    ICollectItemEffect* collectItemEffect() override { return nullptr; }
    ICollectionEffect* collectionEffect() override { return nullptr; }

    std::string_view TypeName() const override { return "Chrome"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    ScopedService<IChrome> m_service;
};
