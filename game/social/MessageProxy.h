#pragma once
#include "core/mvc/Proxy.h"
#include <memory>
#include <string_view>

// The mailbox and its local database; so far only its place in the facade, where start-up registers it.
class MessageProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "MessageProxy";
    MessageProxy() : Proxy(NAME) { }
    static std::shared_ptr<MessageProxy> Instance() { return FindRegistered<MessageProxy>(NAME); }
};
