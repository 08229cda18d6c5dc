#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/ISceneProxy.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Switches the main scene between the city, the map and the kingdom list, and jumps the
// map to positions. The switch itself is the city and map commands' work; this only
// sends what starts it. Holds no data.
class SceneProxy final : public ZR::MVC::Proxy, public ISceneProxy {
public:
    static constexpr std::string_view NAME = ISceneProxy::NAME;

    SceneProxy() : Proxy(NAME) { }
    static std::shared_ptr<SceneProxy> Instance() { return FindRegistered<SceneProxy>(NAME); }

    bool inCity() const override;
    bool inMap() const override;
    void ChangeScene(SceneState state) override;
    void GoToMap(int32_t localX, int32_t localY, int32_t kid, bool isShowMenu, std::function<void()> callback) override;
};
