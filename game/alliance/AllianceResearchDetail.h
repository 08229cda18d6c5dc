/*
 * Declares the page of a single research together with its mediator. initData fills the page from
 * one record and leaves currVO, nextVO and level behind; the click handlers, the timers and the
 * donation effects work from those three fields, so it has to run before them. The mediator keeps
 * the record and hands it to initData again at each refresh.
 */
#pragma once
#include "engine/Routine.h"
#include "game/alliance/AllianceResearchRules.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AllianceResearchItem;
namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITweener;
}
namespace ZRClient {
struct AllianceResearchVO;
}

// One research's page: its effect now and at the next level, donating resources or gold
// (or buying donations), starting the research once its points are complete, and the
// recommendation for ranks R4 and R5.
class AllianceResearchDetail final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_research_detail";
    // The kind goes to the cost and gain rules as well as to the server requests, so both
    // constants are taken from the rules and not defined anew.
    static constexpr int32_t TYPE_RES = AllianceResearchRules::TYPE_RES;
    static constexpr int32_t TYPE_GOLD = AllianceResearchRules::TYPE_GOLD;

    // Besides drawing the research, it supplies the level and the position of the donation bar's
    // thumb.
    engine::Weak<AllianceResearchItem> allianceResearchItem;
    engine::Weak<engine::UILabel> thisRank;
    engine::Weak<engine::UILabel> thisRankValue;
    engine::Weak<engine::UILabel> nextRank;
    engine::Weak<engine::UILabel> nextRankValue;
    engine::Weak<engine::UIButton> recommendBtn;
    engine::Weak<engine::UILabel> recommendDonate;
    engine::Weak<engine::UIButton> researchBtn;
    engine::Weak<engine::UILabel> desc;
    engine::Weak<engine::SceneObject> donateGo;
    engine::Weak<engine::UIButton> resDonateBtn;
    engine::Weak<engine::UIButton> goldDonateBtn;
    engine::Weak<engine::UISprite> resIcon;
    engine::Weak<engine::UILabel> resValue;
    engine::Weak<engine::UILabel> goldValue;
    engine::Weak<engine::UILabel> resCount;
    engine::Weak<engine::UILabel> goldCount;
    engine::Weak<engine::UILabel> resGet;
    engine::Weak<engine::UILabel> goldGet;
    // Points, fund and loyalty of one donation.
    std::vector<engine::Weak<engine::UILabel>> resRewards;
    // Same order as resRewards, since the texts are assigned by index.
    std::vector<engine::Weak<engine::UILabel>> goldRewards;
    engine::Weak<engine::SceneObject> donateCountdownGo;
    engine::Weak<engine::UILabel> donateCountdownLbl;
    engine::Weak<engine::UILabel> donateCountdownTime;
    // Serves as a template: each crit gets its own copy of it.
    engine::Weak<engine::UILabel> donateEffectTemp;
    engine::Weak<engine::SceneObject> rewardEffect;
    engine::Weak<engine::UILabel> rewardFund;
    engine::Weak<engine::UILabel> rewardLoyalty;
    engine::Weak<engine::UILabel> progressEffect;
    std::string donateEffectText;
    // Null until initData has run with a record, so the request handlers test it.
    std::shared_ptr<ZRClient::AllianceResearchVO> currVO;
    // The record that donations and the research request refer to. At level 0 and at the top level
    // it is the same object as currVO.
    std::shared_ptr<ZRClient::AllianceResearchVO> nextVO;
    int32_t level { 0 };

    void initData(const std::shared_ptr<ZRClient::AllianceResearchVO>& record);
    void updateDonateCount();
    void updateDonateCountdownTime();
    void OnClickResDonate();
    void OnClickGoldDonate();
    void OnClickResearch();
    void OnClickRecommend();
    // Called by name through the method table, so a rename has to reach the table and the
    // SetOnFinished call too.
    void OnRewardEffectFinished();
    void OnDonateEffectFinished(const std::shared_ptr<engine::SceneObject>& effect);
    void showDonateSuccessToaster(int32_t kind, int32_t currentPoints, const std::vector<int32_t>& rates);
    void playDonateEffects(const std::vector<int32_t>& rates);
    // The end scale of a crit label of that multiplier.
    static float CritScale(int32_t multiplier);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceResearchDetail"; }
    // The periodic work is done by the two repeating timers that initData starts, not by a
    // per-frame update.
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t Status() const;
    void buyDonateCount(int32_t kind, const engine::Weak<engine::UIButton>& button);
    void donateOnce(int32_t kind, const engine::Weak<engine::UIButton>& button);
    void FillDonation();
    engine::Routine DonateEffect(int32_t index, int32_t multiplier);
    engine::Weak<AllianceResearchDetail> Self();
};

class AllianceResearchDetailMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceResearchDetailMediator";
    explicit AllianceResearchDetailMediator(const std::shared_ptr<AllianceResearchDetail>& view) : ZRContentMediator(NAME, view) { }

    // Stays null when OnCreate receives data of another type.
    std::shared_ptr<ZRClient::AllianceResearchVO> allianceResearchVO;

    // The data is the record shown.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void Refresh();
    std::shared_ptr<AllianceResearchDetail> View() const { return std::dynamic_pointer_cast<AllianceResearchDetail>(Page()); }
};
