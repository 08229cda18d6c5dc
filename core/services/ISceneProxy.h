#pragma once
#include "core/mvc/Proxy.h"
#include "core/scene/SceneState.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// The one place through which features switch the main scene's view or jump to a map
// position (SceneProxy, wired in the main scene above every feature). Found through the
// facade under its registration name; absent before the model command registers it.
class ISceneProxy {
public:
    static constexpr std::string_view NAME = "SceneProxy";
    virtual ~ISceneProxy() = default;

    virtual bool inCity() const = 0;
    virtual bool inMap() const = 0;
    // Nothing when state is the current one.
    virtual void ChangeScene(SceneState state) = 0;
    // Closes every open window and moves (or switches) the map to the position; kid -1
    // is the player's own kingdom. callback may be empty.
    virtual void GoToMap(int32_t localX, int32_t localY, int32_t kid, bool isShowMenu, std::function<void()> callback) = 0;

    static std::shared_ptr<ISceneProxy> Instance() { return ZR::MVC::Proxy::FindRegistered<ISceneProxy>(NAME); }
};
