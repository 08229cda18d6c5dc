#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The chat channels and their cache; so far only its place in the facade, where start-up registers it.
class ChatProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "ChatProxy";
    ChatProxy() : Proxy(NAME) { }
    static std::shared_ptr<ChatProxy> Instance() { return FindRegistered<ChatProxy>(NAME); }
};
