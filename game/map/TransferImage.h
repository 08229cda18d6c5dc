#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/screen/ITransferOverlay.h"

// The kingdom-transfer overlay of the screen layer, with its tip line.
class TransferImage final : public engine::Cloneable<TransferImage, ITransferOverlay> {
public:
    engine::Weak<engine::UILabel> lblTips;

    void Show(const std::string& tips) override;
    void Hide() override;

    std::string_view TypeName() const override { return "TransferImage"; }
    bool WantsUpdate() const override { return false; }
};
