#pragma once
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "net/records/WheelRecords.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class TweenAlpha;
class TweenPosition;
class TweenRotation;
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
}
class RewardListItem;
class TweenNumber;
class UIHelpContent;
class WheelPanel;

// A spin's pending result: the wheel's state after it and the slice the wheel stops on
// (-1 for none shown: the prize is shown by itself).
struct WheelGameResult {
    std::shared_ptr<ZRServer::WheelGameInfoVO> info;
    std::vector<int32_t> poker;
    int32_t index { 0 };
    int32_t is_jackpot { 0 };
    // The prize matched no slice shown: the wheel's state is asked while it turns on.
    bool asking { false };
};

// The wheel game dialog ("wheel_game_content"): the slices, the jackpot, the winners
// line, the chips, the spin (or free spin) and refresh buttons, the daily refresh
// countdown and the second jackpot.
class WheelGame final : public ZRContent {
public:
    static constexpr int32_t COST_BALANCE = 100;
    static constexpr float SLICE_STEP = 0.1f;
    static constexpr float LAMP_STEP = 3;
    static constexpr int32_t SPIN_UNTIL_REPLY = 999;

    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIPanel> panelHorseRaceLamp;
    engine::Weak<engine::UILabel> lblHorseRaceLamp, lblCurrBalance, lbl2ndJackpotCount;
    engine::Weak<engine::SceneObject> go2ndJackpotSingle, go2ndJackpotDouble;
    engine::Weak<engine::UILabel> lblJackpotName, lblJackpotValue, lblSpinName, lblSpinBalance;
    engine::Weak<engine::UISprite> spSpinBalanceIcon;
    engine::Weak<engine::UILabel> lblFree, lblFreeSpin;
    engine::Weak<WheelPanel> wheelPanel;
    engine::Weak<engine::UIButton> helpButton;
    engine::Weak<engine::UILabel> lblNextTime;
    engine::Weak<engine::UISprite> spAddBalanceBtn, spAddBalanceIcon, spAddBalanceBG;
    engine::Weak<engine::TweenPosition> npcTween;
    std::vector<engine::Weak<engine::SceneObject>> jackpots;
    std::vector<engine::Weak<RewardListItem>> rewardListItems;
    std::vector<engine::Weak<engine::SceneObject>> refreshAnimations;
    engine::Weak<engine::UIButton> btnRefresh;
    engine::Weak<engine::TweenRotation> trRefreshButton;
    engine::Weak<engine::UILabel> lblNextRefreshTime, lblJackpotChanged, lblTip;
    engine::Weak<TweenNumber> jackpotTweenNumber;
    engine::Weak<engine::UIButton> secJackpotBtn, spinBtn, freeBtn;
    std::shared_ptr<ZRServer::WheelGameInfoVO> infoVO;
    WheelGameResult result;
    // The refresh reply shown once the slices have turned over.
    std::shared_ptr<ZRServer::WheelGameInfoVO> refreshed;

    void initData(const ZRServer::WheelGameInfoVO& vo);
    bool isRewardsChanged(const ZRServer::WheelGameInfoVO& vo) const;
    void setJackpotTweenNumber(int32_t from, int32_t to);
    void setHorseRaceLamp();
    void setChipBalance(int32_t chips);
    void setSecondJackpot();
    bool isTwoJackpots() const;
    bool isFree() const { return infoVO && infoVO->player_free_spin > 0; }
    // The slot the server's winning slice stops on, among the slices shown; -1 for none.
    int32_t WinningIndex(const ZRServer::PlayWheelGameVO& reply) const;
    int32_t WinningIndex(const std::vector<int32_t>& poker, int32_t isJackpot) const;

    void onClickSpin();
    void onClickSlice();
    void onClickAddBalance();
    void onClickRefresh();
    void onClickHelp();
    void OnJackpotChange();
    void onJackpotChangedFinish();
    void wheelSpinStarted();
    void wheelSpinFinished();
    void updateFreeNextTime();
    void refreshTimeLefttime();
    void refreshData();
    void afterRewardInitData();
    void delayShowBuyBalance();
    void afterRefresh();
    void OnSpinReply(const ZRServer::PlayWheelGameVO& reply);
    void OnSpinFailed();
    // The state asked for a prize no slice showed: the wheel stops on the prize's slice
    // there, or on slice 0 without one.
    void OnStateAfterUnmatchedWin(const ZRServer::WheelGameInfoVO& vo);
    void OnStateAfterUnmatchedWinFailed();

    std::string_view TypeName() const override { return "WheelGame"; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Spin();
    void SetSpinButtons(bool enabled);
    void SetWindowControls(bool enabled);
    // A won item that no slice shows: in the obtain dialog, as a jackpot is.
    void ShowPrize(const std::vector<int32_t>& poker);
    engine::Routine ShowSlices(bool changed);
    std::shared_ptr<WheelGame> Self() { return std::static_pointer_cast<WheelGame>(shared_from_this()); }
};

class WheelGameMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WheelGameMediator";
    explicit WheelGameMediator(const std::shared_ptr<WheelGame>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void updateChipBalance(int32_t chips);

private:
    engine::Weak<WheelGame> m_view;
};
