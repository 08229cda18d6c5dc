#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceComment.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
}
class AllianceBadge;
class TranslationIcon;

// The action menu of a comment: Copy, and Block for those who may block its sender.
class AllianceCommentOp final : public engine::Cloneable<AllianceCommentOp> {
public:
    static constexpr float BG_GAP = 56;
    static constexpr float ENTRY_HEIGHT = 60;
    static constexpr float ENTRY_INSET_X = 5;
    static constexpr float ENTRY_INSET_Y = 2.5f;

    engine::Weak<engine::UIWidget> EditBG, EditArrow;
    engine::Weak<engine::UIWidget> View, Copy, Block;
    engine::Weak<engine::UILabel> lblView, lblCopy, lblBlock;

    // Opens beside the edit button (a sibling of the menu), Block only when asked.
    void ShowWin(const engine::SceneObject& editButton, bool showBlock);
    void Hide();

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceCommentOp"; }
    bool WantsUpdate() const override { return false; }
};

// One comment of the board: sender, age, text with its translation, badge or avatar, the
// blocked mark and, on the player's own board, the button of the action menu.
class AllianceCommentViewCell final : public engine::Cloneable<AllianceCommentViewCell, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceCommentViewCell";
    static constexpr std::string_view MENU_OPEN = "alliance_menu_rank_btn";
    static constexpr std::string_view MENU_CLOSED = "alliance_menu_ranknew_btn";

    engine::Weak<engine::UILabel> lblleftTime, lblUserName, lblComment;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::SceneObject> avatarGroup, black;
    ZRClient::AllianceCommentPtr _allianceComment;
    engine::Weak<TranslationIcon> _translationIcon;
    engine::Weak<AllianceCommentOp> CommentOp;
    engine::Weak<engine::SceneObject> btnEdit;
    engine::Weak<engine::UISprite> btnEditSprite;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::any& value) override;
    std::any Data() const override { return _allianceComment; }

    bool IsEditShown() const;
    void HideEdit();
    void OnClickEdit();
    void OnClickComment();
    void OnClickTranslation();
    void OnClickView();
    void OnClickCopy();
    void OnClickBlock();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceCommentViewCell"; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowText();
    void Report(const std::string& operation, const std::any& arg = {});
};
