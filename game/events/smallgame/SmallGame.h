/*
 * Holds the state of the cave-monster screen and ties it to the notification layer. SmallGame
 * keeps the tier record, the monster info, the won items and the chest lists for both modes, next
 * to the scene handles that display them. SmallGameMediator receives the creation data and lists
 * the notifications it wants, reaching the screen through a weak pointer. InitData takes a tier,
 * while the list view is served through GetItems and GetTotal.
 */
#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
// Forward declarations are enough for the handles and references below; a source that uses the
// members of these types has to include their definitions.
class Texture;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIButton;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
}
class CaveMonsterInfo;
class IListItem;
class Monster;
class SmallGameChest;
class ZRListView;
struct MonsterGameGDS;

// The cave-monster screen ("small_game_content"): one tier's monster with its hit points,
// the swords, the attack price, the countdown to the next free attack and the last eight
// items won; once the monster fell, the chests of the mode to open and claim.
class SmallGame final : public ZRContent {
public:
    static constexpr std::string_view INDICATOR = "SMALLGAME_INDICATOR";
    static constexpr float CLAIM_REWARD_SPACE = 0.15f;
    // Unsigned, so subtracting it from a smaller size wraps: with 5 items, size() - STRIP_SIZE is
    // a huge number, not -3. Compare before subtracting.
    static constexpr size_t STRIP_SIZE = 8;

    // Stored by value in SmallGameItemList, so setting isOpen or isCollected on a copied element
    // leaves the list unchanged; take a reference to update it.
    struct SmallGameItem {
        int32_t itemID { 0 };
        int32_t number { 0 };
        int32_t mode { 0 };
        bool isOpen { false };
        bool isCollected { false };
    };
    using Rewards = std::map<std::string, int32_t>;

    // Shared ownership: the record stays alive at least as long as this pointer holds it.
    std::shared_ptr<MonsterGameGDS> gds;
    std::shared_ptr<CaveMonsterInfo> info;
    // Starts at -1, so that until it is assigned it equals neither 0 nor a positive type.
    int32_t preMonsterType { -1 };
    bool isPlayWalkAnimation { false };
    engine::Weak<Monster> monsterAvatar;
    int32_t monsterRenderQueue { 0 };
    std::vector<SmallGameItem> SmallGameItemList;
    std::shared_ptr<engine::Texture> giftMonsterTexture;
    std::vector<engine::Weak<engine::UISprite>> attackEffectSprites;
    std::vector<engine::Vector3> attackEffectSpritesPos;
    std::vector<engine::Weak<SmallGameChest>> normalSmallGameChests;
    std::vector<engine::Weak<SmallGameChest>> advanceSmallGameChests;
    engine::Weak<SmallGameChest> tempItem;

    engine::Weak<engine::UILabel> lblHave, lblSwordCount, lblCost, lblCostVale, lblRewards, lblFreeAttack, lblTime, lblTimeValue, lblPercent;
    engine::Weak<engine::UIProgressBar> progressBar;
    engine::Weak<engine::UIButton> btnMaxAttack;
    engine::Weak<engine::UILabel> lblMaxAttack;
    engine::Weak<engine::UIButton> btnAttackMask;
    engine::Weak<engine::SceneObject> contentGroup;
    engine::Weak<engine::UIPanel> contentPanel;
    engine::Weak<engine::TweenAlpha> tweenAlphaBG, tweenAlphaBGAni;
    engine::Weak<engine::TweenScale> tweenScaleBGAni;
    engine::Weak<engine::TweenPosition> tweenPositionBGAni;
    // Also the parent of the model.
    engine::Weak<engine::TweenAlpha> tweenAlphaMonster;
    engine::Weak<engine::SceneObject> advanceModeBG;
    engine::Weak<engine::SceneObject> goNormalRewards;
    engine::Weak<engine::UILabel> lblNormalTitle, lblNormalTip, lblNormalAccept;
    engine::Weak<engine::SceneObject> goAdvanceRewards;
    engine::Weak<engine::UILabel> lblAdvanceTitle, lblAdvanceAccept;
    engine::Weak<ZRListView> listView;
    engine::Weak<engine::SceneObject> collectTarget;
    engine::Weak<engine::SceneObject> attackEffect;
    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<engine::SceneObject> _indicator;

    void InitData(const std::shared_ptr<MonsterGameGDS>& tier);
    // For the tier, or this screen's one without.
    void GetMonsterInfo(const std::shared_ptr<MonsterGameGDS>& tier = nullptr);
    void OnSwitchAttackMode();
    void OnSwichMaxAttackMode();
    void ClickSmallGameChest(int32_t index);
    void OnClaimReward();
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list);
    void showWalkAnimation();
    void HideMonsterAvatar();
    // The callback is taken by value and can outlive the caller's own copy; whatever it captures
    // by reference must still exist when it runs.
    void initRewards(std::function<void()> callback);
    // Rewards is ordered by string key, so iteration puts "10" before "9", and each key occurs
    // once with a single count.
    void addRewardtoListView(const Rewards& rewards, bool isClaim);
    void setSwordCount();
    void enableModeButton();
    void ShowDialogIndicator();
    void HideDialogIndicator();
    // The cost of one attack now.
    int32_t AttackCost() const;

    std::string_view TypeName() const override { return "SmallGame"; }
    // Methods called by name depend on text the compiler doesn't check, so renaming one means
    // updating its name wherever it is written as a string.
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void setMode();
    void setRewards();
    void setCost();
    void playMonsterAttack();
    void ShowModel(const std::shared_ptr<engine::SceneObject>& model);
    // Returns a reference to a chest list, so edits reach the list itself. A reference already
    // taken stays bound to the same list after a mode change.
    std::vector<engine::Weak<SmallGameChest>>& ModeChests();
    void ResetModeChests(bool advanced);
    void SwitchMode();
    void ShowPackStoreAlert();
    // Called by name.
    void UpdateFreeTime();
    void RequestAgain();
    void ShowMonsterAvatar();
    void SetIdle();
    void HideAttackEffect();
    void ReplayFreeHint();
    void OpenSwordItems();
    // Arguments are passed by value, so the routine doesn't rely on the caller's variables staying
    // alive.
    engine::Routine Flight(int32_t itemId, int32_t count, engine::Vector3 from, int stagger, float size);
    engine::Routine AfterRewards(float wait, bool isClaim);

    bool m_countdown { false };
    // taken is passed by reference, so a caller can carry its value from one call to the next; the
    // method is const and leaves the screen's own fields alone.
    engine::Vector3 ClaimOrigin(int32_t itemId, size_t& taken) const;
};

class SmallGameMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SmallGameMediator";
    explicit SmallGameMediator(const std::shared_ptr<SmallGame>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // std::any_cast needs the exact stored type: a shared_ptr to a non-const record can't be read
    // as a shared_ptr to a const one.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    // Separate from the view's gds: assigning one pointer doesn't change the other.
    std::shared_ptr<MonsterGameGDS> gds;

private:
    std::shared_ptr<SmallGame> View() const;
    // Weak, so this member alone doesn't keep the screen alive; once the screen is gone, lock()
    // gives null.
    std::weak_ptr<SmallGame> m_view;
};
