#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/screen/ITransferOverlay.h"

// The banner of the screen layer announcing another kingdom or resource zone: a caption
// and the notice's line, up for two seconds after the last notice.
class TransferImage final : public engine::Cloneable<TransferImage, ITransferOverlay> {
public:
    static constexpr float SHOW_SECONDS = 2;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblKingdom;

    void Show(const std::string& tips) override;
    void Hide() override;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "TransferImage"; }
    bool WantsUpdate() const override { return false; }
};
