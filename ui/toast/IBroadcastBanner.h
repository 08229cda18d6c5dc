#pragma once
#include "engine/Component.h"
#include <any>
#include <functional>
#include <string>

// A scrolling broadcast banner of the chat system; it removes itself by raising
// OnRemove with its object's name.
class IBroadcastBanner : public engine::Component {
public:
    virtual void Show(const std::any& record) = 0;
    std::function<void(const std::string& name)> OnRemove;
};
