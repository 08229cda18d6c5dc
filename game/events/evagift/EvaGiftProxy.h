#pragma once
#include "core/mvc/Proxy.h"
#include "game/events/evagift/EvaGiftVO.h"
#include "net/records/ServerResponseVO.h"
#include <memory>
#include <string_view>

// The evaluation gift; so far the gift the server sent, or none.
class EvaGiftProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "EvaGiftProxy";
    EvaGiftProxy() : Proxy(NAME) { }
    static std::shared_ptr<EvaGiftProxy> Instance() { return FindRegistered<EvaGiftProxy>(NAME); }

    std::shared_ptr<EvaGiftVO> giftVO;
    // A gift with time left that the player may be offered (status 1).
    bool CanShowGift() const { return giftVO && giftVO->leftTime() >= 1 && giftVO->status == 1; }

    // A new gift from the server's record; none clears it.
    void SeedGift(const std::shared_ptr<ZRServer::EvaGiftServerVO>& gift);
};
