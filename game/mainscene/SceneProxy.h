#pragma once
#include "core/mvc/Proxy.h"
#include "core/scene/SceneState.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Switches the main scene between the city, the map and the kingdom list, and jumps the
// map to positions. The switch itself is the city and map commands' work; this only
// sends what starts it. Holds no data.
class SceneProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "SceneProxy";

    SceneProxy() : Proxy(NAME) { }
    static std::shared_ptr<SceneProxy> Instance() { return FindRegistered<SceneProxy>(NAME); }

    bool inCity() const;
    bool inMap() const;
    // Nothing when state is the current one.
    void ChangeScene(SceneState state);
    // Closes every open window and moves (or switches) the map to the position; kid -1
    // is the player's own kingdom. callback may be empty.
    void GoToMap(int32_t localX, int32_t localY, int32_t kid, bool isShowMenu, std::function<void()> callback);
};
