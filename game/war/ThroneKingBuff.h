#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <functional>
#include <memory>
#include <string>

// The title-holder panel: the title, the holder and when the title ends. The throne
// screens fill in its buffs.
class ThroneKingBuff final : public engine::Cloneable<ThroneKingBuff> {
public:
    void Show(const std::string& source);
    // onClose runs once, when the panel hides.
    void SetData(const ZRClient::ThroneTitleVO& title, std::function<void()> onClose);
    void Hide();

    ZRClient::ThroneTitleVO data;
    std::string source;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ThroneKingBuff"; }
    bool WantsUpdate() const override { return false; }

private:
    std::function<void()> m_onClose;
};
