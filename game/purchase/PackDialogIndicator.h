#pragma once
#include "engine/SceneObject.h"
#include <functional>
#include <string_view>

class NetProxy;

// The busy indicator of the pack dialogs: one name a dialog, over the dialog's own
// "indicator" object, shown at once rather than after the usual delay.
namespace PackDialogIndicator {

void Show(std::string_view name, const engine::Weak<engine::SceneObject>& trigger);
void Hide(std::string_view name);

// Shows the indicator and asks with a hide for both the answer and the error; without a
// connection it hides again and asks nothing. The hide goes to the manager by name, so
// an answer after the dialog closed still hides it.
void WhileAsking(std::string_view name, const engine::Weak<engine::SceneObject>& trigger,
    const std::function<void(NetProxy& net, const std::function<void()>& hide)>& ask);

}
