#pragma once
#include "engine/SceneObject.h"
#include "game/items/ObtainViewVO.h"
#include "game/items/PopupContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}
class IListItem;
class ObtainItem;
class ZRListView;

// The obtain dialog ("obtain_content"): the items gained, one row each, under a title and
// a confirm button, or the wheel game's jackpot alone. An animated dialog grows its window
// in, ignores close requests until it has, and shrinks it out before closing.
class ObtainView final : public PopupContent {
public:
    static constexpr int TITLE_BG_PADDING = 213;

    engine::Weak<engine::UIButton> btnConfirm;
    engine::Weak<engine::UILabel> lblConfirm;
    engine::Weak<ZRListView> listView;
    engine::Weak<ObtainItem> itemTemplate;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::SceneObject> effect;
    engine::Weak<engine::SceneObject> goJackpot;
    engine::Weak<engine::UILabel> lblJackpotValue;
    engine::Weak<engine::UISprite> spTitleBG;
    ObtainViewPtr vo;

    // Null data shows nothing new (and closes at once).
    void InitUI(const ObtainViewPtr& data);
    void OnClose();
    void OnConfirm();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ObtainView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

};

// Hands the dialog its record and makes the window's close button and back key ask the
// dialog, which may still be animating.
class ObtainViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ObtainViewMediator";
    explicit ObtainViewMediator(const std::shared_ptr<ObtainView>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
