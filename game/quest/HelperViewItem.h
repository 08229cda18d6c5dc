#pragma once
#include "engine/SceneObject.h"
#include "game/quest/HelperVO.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}

// One advice row: the kind's picture and busy/total text with a go-to button, or the
// notice that the kind is full or locked; a tap on the row's description shows the kind's
// detail in place of the body.
class HelperViewItem final : public engine::Cloneable<HelperViewItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "HelperViewItem";

    engine::Weak<engine::SceneObject> desc;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::SceneObject> body;
    engine::Weak<engine::UILabel> lblGoto;
    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblBodyDesc;
    engine::Weak<engine::UIButton> btnGoto;
    engine::Weak<engine::UILabel> lblTips;
    ZRView::HelperVOPtr helpVO;

    using ViewListItem::SetData;
    void SetData(const ZRView::HelperVOPtr& vo);
    void ClickGoto();
    void ClickDesc();
    void OnClickBody();
    void ShowBody();
    void HideBody();
    bool IsBodyVisible() const;

    void Awake() override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
