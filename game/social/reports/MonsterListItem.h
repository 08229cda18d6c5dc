/*
 * Declares the list row that shows one monster report. MonsterTemplate creates or reuses such a
 * row and hands it the record through SetData. The row shares ownership of that record, but it
 * reaches its widgets through weak handles, which RemapReferences covers when the row is cloned.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include "ui/widgets/RewardVO.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
// Forward declarations are enough here, since the widgets are held only through weak handles; a
// source file that calls into them needs their own headers.
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
namespace ZRClient {
class MonsterContent;
}
class LinkButton;
class RewardListItem;

// One monster report: where and when, the loot, the attacker's hits and streak, the
// monster's model and the health it has left.
class MonsterListItem final : public engine::Cloneable<MonsterListItem, ViewListItem> {
public:
    // The pool key: MonsterTemplate dequeues reusable rows by this name and Type() returns the
    // same text, so the two must stay equal for rows to be reused.
    static constexpr std::string_view TYPE_NAME = "MonsterListItem";
    static constexpr std::string_view INDICATOR = "monster_level";
    // The trophies caption's background is this much wider than its text.
    static constexpr int TROPHIES_BG_MARGIN = 73;
    static constexpr float MODEL_SCALE = 1.5f;

    engine::Weak<engine::UILabel> lblResType, lblTime, lblTrophies, lblNoLoot, lblAttackTitle, lblHeroName, lblXp, lblXpNumber, lblHitsTitle,
        lblNormalHit, lblCriticalHit, lblStreak, lblAttack, lblAttackBuff, lblDefenderTitle, lblProgress, lblPrecent;
    engine::Weak<LinkButton> linkCoord, heroCoord;
    engine::Weak<engine::UISprite> lblTrophiesBg;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<RewardListItem> itemTemplate;
    engine::Weak<engine::SceneObject> _indicator, monsterAvatar;
    engine::Weak<engine::UITexture> ico_hero;
    engine::Weak<engine::UIProgressBar> progress;
    std::shared_ptr<ZRClient::MonsterContent> content;
    std::vector<RewardPtr> rewardList;

    // Runs for new and pooled rows alike, so a row may still show an earlier report when it is
    // called. The using line below keeps the base overloads visible, which this one would
    // otherwise hide.
    void SetData(const std::shared_ptr<ZRClient::MonsterContent>& record);
    using ViewListItem::SetData;
    void SetLoot();
    void OnLinkHandler(int x, int y, int kingdomID);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowModel();
    void OnModel(const std::shared_ptr<engine::Template>& model);

    bool m_wired { false };
};
