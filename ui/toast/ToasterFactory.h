#pragma once
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/ui/UIGrid.h"
#include <any>
#include <deque>
#include <memory>
#include <string>

class ToasterView;

// Draws toasts (one at a time: a new one replaces the showing one) and the broadcast
// banners (two at a time, the rest wait in arrival order).
class ToasterFactory final : public engine::Component {
public:
    static constexpr int MAX_BANNERS = 2;

    std::shared_ptr<engine::Template> View;
    std::deque<engine::Weak<ToasterView>> running;
    std::shared_ptr<engine::Template> Broadcast;
    std::deque<std::any> broadcast_queue;
    engine::Weak<engine::UIGrid> grid;
    int increment { 0 };

    void AddToaster(const std::string& msg, const std::string& icon);
    void AddBroadcast(const std::any& record);
    void RemoveBoradcast(const std::string& name);
    void CheckQueue();

    std::string_view TypeName() const override { return "ToasterFactory"; }
    bool WantsUpdate() const override { return false; }
};
