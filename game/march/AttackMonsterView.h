/*
 * Holds the attack dialog's widget links, its current target and the state it carries from one
 * timer tick to the next. Widgets are weak handles and have to be tested at each use, while the
 * cell and the monster record are shared and live at least as long as the view refers to them.
 * Taps pass through Attack, which checks the flags of the last tick and then calls a handler
 * installed from outside, so the view itself sends no march.
 */
#pragma once
#include "game/march/AttackMonsterItemVo.h"
#include "ui/list/BaseListView.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class TweenScale;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
namespace ZRClient {
class MapCellVO;
struct MonsterVO;
}
class ZRListView;

// The lord against a monster or fog tower (content "attackmonsterview_content"): the
// portrait and the model, hit points, drops, the streak, stamina and march time, and the
// two attacks, sent straight to the server.
class AttackMonsterView final : public BaseListView {
public:
    static constexpr std::string_view MONSTER_INDICATOR = "monster_level";
    static constexpr std::string_view HERO_INDICATOR = "hero_avatar_spine";
    static constexpr std::string_view LAYER = "UI";
    // Must equal the name under which Methods lists setTimeChanged, since the timer is started by
    // this string.
    static constexpr std::string_view TIMER = "setTimeChanged";
    // Limits item drops, not a fog tower's resources, and also decides which cell shows the
    // material icon: the one at index 4.
    static constexpr int32_t MAX_DROPS = 5;
    static constexpr float STREAK_GAP = 24;

    engine::Weak<engine::UITexture> heroPortrait;
    engine::Weak<engine::UILabel> lblHeroName;
    engine::Weak<engine::UILabel> lblHeroLevel;
    engine::Weak<engine::SceneObject> monsterHolder;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::UILabel> lblMonsterName;
    engine::Weak<engine::UILabel> lblMonsterLevel;
    engine::Weak<engine::UIProgressBar> pbHP;
    engine::Weak<engine::UILabel> lblHP;
    engine::Weak<engine::UIProgressBar> pbStamina;
    engine::Weak<engine::UILabel> lblStamina;
    engine::Weak<engine::UIButton> btnAddStamina;
    engine::Weak<engine::UILabel> lblDrop;
    // Level, percentage, ending caption and time left, in this order; setHeroAttackStreak matches
    // texts to labels by index.
    std::array<engine::Weak<engine::UILabel>, 4> lblStreak;
    engine::Weak<engine::SceneObject> marchTimePanel;
    engine::Weak<engine::UILabel> lblMarchTime;
    engine::Weak<engine::UILabel> lblBoost;
    engine::Weak<engine::UILabel> lblBoostValue;
    engine::Weak<engine::UIButton> btnAttackOnce;
    engine::Weak<engine::UILabel> lblAttackOnce;
    engine::Weak<engine::UILabel> lblAttackOnceCost;
    engine::Weak<engine::UISprite> icoAttackOnce;
    engine::Weak<engine::UIButton> btnMaxAttack;
    engine::Weak<engine::UILabel> lblMaxAttack;
    engine::Weak<engine::UILabel> lblMaxAttackCost;
    engine::Weak<engine::UISprite> icoMaxAttack;
    engine::Weak<engine::SceneObject> errorLine;
    engine::Weak<engine::UILabel> lblError;
    engine::Weak<engine::UIButton> btnResearch;
    engine::Weak<engine::UILabel> lblResearch;
    engine::Weak<engine::UISprite> vsSprite;

    std::shared_ptr<ZRClient::MapCellVO> cell;
    std::shared_ptr<ZRClient::MonsterVO> monster;
    int32_t staminaCost { 0 };
    // Both flags are rewritten by each setButtonStamina call and are not computed at the moment of
    // a tap.
    bool cantAttackonce { false };
    bool cantMaxattack { false };
    int32_t avatar { 0 };
    // Refill time of the previous tick, kept to notice the change to zero.
    int32_t preStaminaTime { 0 };
    // The panel's starting queue last applied to the portrait; 0 after a new portrait arrives.
    int32_t avatarRenderQueue { 0 };
    bool isAnimationPlaying { false };
    // Empty until the animated avatar has loaded; LateUpdate does nothing before that.
    engine::Weak<engine::SceneObject> portrait;
    engine::Weak<engine::TweenScale> pulse;

    // Raised by the attack buttons with is_loop (0 once, 1 repeatedly) once they may attack.
    std::function<void(int32_t)> attackHandler;
    std::function<void()> researchHandler;

    void initUI() override;
    void initData(const std::shared_ptr<ZRClient::MapCellVO>& target, const std::shared_ptr<ZRClient::MonsterVO>& record);
    void setAttackMonsterInfo();
    void setTimeChanged();
    void setLordLevel();
    void onClickAttackOnce() { Attack(false); }
    void onClickMaxAttack() { Attack(true); }
    void onClickAddStamina();
    void onClickResearch();
    void PulseAddStamina();
    // The max-attack cost shown last.
    int32_t maxAttackCost { 0 };

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AttackMonsterView"; }

private:
    // loop selects both the flag that is tested and the value passed on, 1 for the repeated attack
    // and 0 for a single one.
    void Attack(bool loop);
    void FillDrops();
    void LayOutStrip();
    void setStamina(int32_t current, int32_t total, int32_t refill);
    void setHeroAttackStreak();
    void setButtonStamina(int32_t current);
    bool m_initUI { false };
    bool m_zeroCostLogged { false };
    bool m_stripRemembered { false };
    // Original clip middle and width and, below, the list's position. They hold meaning only once
    // m_stripRemembered is set and must not be overwritten afterwards.
    float m_stripClipX { 0 }, m_stripClipW { 0 };
    engine::Vector3 m_stripAt {};
};
