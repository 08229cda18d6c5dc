#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture;
class UILabel;
class UITexture;
}

// A chest of the small game: closed (the gift-monster picture, wobbling in normal mode),
// opened on an item or on a bomb, with a cross when the player did not pick it. Also the
// row of the screen's strip of won items.
class SmallGameChest final : public engine::Cloneable<SmallGameChest, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "SmallGameChest";
    static constexpr std::string_view GIFT_MONSTER_PATH = "Textures/Item/gift_monster";
    static constexpr int32_t BOMB = -1;

    int32_t index { 0 };
    int32_t itemID { 0 };
    int32_t number { 0 };
    int32_t mode { 0 };
    bool isOpen { false };
    // What the icon shows: the closed picture's path or the item id in decimal.
    std::optional<std::string> icoPath;
    engine::Vector3 resPos {};
    float time { 0 };
    float random { 0 };

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::SceneObject> cross;
    engine::Weak<engine::UILabel> lblNumber;
    // Its child "bg" is the badge sprite.
    engine::Weak<engine::SceneObject> goNumber;
    engine::Weak<engine::SceneObject> goFrame;
    engine::Weak<engine::SceneObject> goBomb;
    // May be absent.
    engine::Weak<engine::SceneObject> goSelect;
    engine::Weak<engine::UITexture> quality;

    using ViewListItem::SetData;
    void initData(int32_t index, int32_t mode, const std::shared_ptr<engine::Texture>& closedPicture);
    void InitCloseChest(int32_t index, int32_t mode, const std::shared_ptr<engine::Texture>& closedPicture);
    void setData(int32_t index, int32_t item, int32_t count, int32_t mode, bool open, bool collected);
    static std::string GiftMonsterTexturePath() { return std::string(GIFT_MONSTER_PATH); }
    void disableButton();
    void enableButton();
    void playAnimation();
    void OnClickSmallGameChest();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "SmallGameChest"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseLook();
    void loadTexture(const std::string& path, bool isItem);
    // The delayed icon load of setData, run by name.
    void LoadPending();
    void ShowTooltip();

    std::string m_pendingPath;
    bool m_pendingItem { false };
};
