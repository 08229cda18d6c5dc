#pragma once
#include "game/items/BuyItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// The quick window with which a member below R4 asks the leaders, in alliance chat, to
// stock a catalogue item.
class AllianceStoreRequestWindow final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_store_request_window";

    // Gets the chat line of the request.
    std::function<void(const std::string&)> HandlerSendApplyStoreRequest;
    engine::Weak<engine::UITexture> icoTexture;
    engine::Weak<engine::UILabel> descText;
    engine::Weak<engine::UILabel> lblWarning;
    engine::Weak<engine::UILabel> askText;
    engine::Weak<engine::UILabel> lblRequest;
    BuyItemPtr vo;

    void SetData(const BuyItemPtr& record);
    void SendRequest();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceStoreRequestWindow"; }
    bool WantsUpdate() const override { return false; }
};

class AllianceStoreRequestWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceStoreRequestWindowMediator";
    explicit AllianceStoreRequestWindowMediator(const std::shared_ptr<AllianceStoreRequestWindow>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    // A BuyItemVO fills the window; other data leaves it.
    void OnCreate(const std::any& data) override;
    // 12002 without indicator, the quick window hidden at once, a toast on the reply.
    static void SendApplyStoreRequest(const std::string& text);

private:
    std::shared_ptr<AllianceStoreRequestWindow> View() const { return std::dynamic_pointer_cast<AllianceStoreRequestWindow>(Page()); }
};
