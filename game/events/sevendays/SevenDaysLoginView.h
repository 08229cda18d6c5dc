/*
 * Declares the seven-day login dialog: the day cells, the view that owns the shown record, and the
 * mediator that links the view to notifications and the server. The view never calls the server
 * itself; it reports a claim through OnClaimHandler and is told of the success through Claimed().
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}
class UIHelpContent;

// One day of the seven-day login: its reward, its day and whether it was taken.
class SevenDaysLoginViewCell final : public engine::Cloneable<SevenDaysLoginViewCell> {
public:
    // Local x of the count label in right-to-left languages.
    static constexpr float RTL_COUNT_X = 40;

    engine::Weak<engine::UILabel> lblDays, lblClaim, lblCount;
    engine::Weak<engine::UITexture> ico, quality;
    engine::Weak<engine::SceneObject> effect, ClaimTag;
    // Day number counted from 1, given by the view's Awake; 0 until then.
    int32_t tag { 0 };
    bool isClaimed { false };
    // The cell's own copy of the entry, with tag filled in; null until the first SetData.
    std::shared_ptr<ZRClient::SevenDayItemVO> vo;

    void SetData(const ZRClient::SevenDayItemVO& entry, int32_t day);
    void OnClick();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SevenDaysLoginViewCell"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// The seven-day login dialog ("sevendays_login_content").
class SevenDaysLoginView final : public ZRContent {
public:
    // In day order, as the position decides each tag.
    std::vector<engine::Weak<SevenDaysLoginViewCell>> cells;
    engine::Weak<engine::UILabel> lblTips, lblClaim;
    engine::Weak<engine::UIButton> btnClaim, btnHelp;
    engine::Weak<UIHelpContent> helpContent;
    // Shared with whoever supplied it, so Claimed() changes that same record.
    std::shared_ptr<ZRClient::SevenDaysViewVO> sevenVO;
    // Set by the mediator while it is registered and empty otherwise.
    std::function<void(int32_t)> OnClaimHandler;

    void SetRecord(const std::shared_ptr<ZRClient::SevenDaysViewVO>& record);
    void Refresh();
    void OnClaim();
    void Claimed();
    // The icon of the cell of the record's day; the last cell past the seventh day.
    engine::Vector3 GetFlyPos() const;
    void OnClickCell(const std::shared_ptr<ZRClient::SevenDayItemVO>& item);
    void OnClickHelp();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SevenDaysLoginView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Null for an index outside the cells or a cell that is gone.
    std::shared_ptr<SevenDaysLoginViewCell> Cell(int32_t index) const;
};

class SevenDaysLoginViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SevenDaysLoginViewMediator";
    static constexpr int32_t LIST_REQUEST = 13800;
    explicit SevenDaysLoginViewMediator(const std::shared_ptr<SevenDaysLoginView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    void OnClaim(int32_t day);
    std::shared_ptr<SevenDaysLoginView> Live() const;
    // Weak, so the mediator does not keep a closed dialog alive.
    std::weak_ptr<SevenDaysLoginView> m_view;
};
