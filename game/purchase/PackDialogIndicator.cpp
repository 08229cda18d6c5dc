/*
 * Shows and hides named busy indicators through NetIndicatorManager, and wraps a request so that
 * its indicator is up before the request goes out.
 */
#include "game/purchase/PackDialogIndicator.h"
#include "game/catalogue/NetProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include <memory>
#include <string>

namespace PackDialogIndicator {

void Show(std::string_view name, const engine::Weak<engine::SceneObject>& trigger) { NetIndicatorManager::Instance().ShowOver(std::string(name), trigger); }

void Hide(std::string_view name) { NetIndicatorManager::Instance().HideIndicator(std::string(name)); }

void WhileAsking(std::string_view name, const engine::Weak<engine::SceneObject>& trigger,
    const std::function<void(NetProxy& net, const std::function<void()>& hide)>& ask)
{
    Show(name, trigger);
    auto net = NetProxy::Instance();
    if (!net) {
        Hide(name);
        return;
    }
    // Copies the name into a string of its own, as the view passed in may no longer be valid when
    // the answer arrives.
    const std::function<void()> hide = [key = std::string(name)] { NetIndicatorManager::Instance().HideIndicator(key); };
    if (ask)
        ask(*net, hide);
}

}
