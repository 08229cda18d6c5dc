/*
 * Declares the dialog's view, which owns the pages and the countdown, and its mediator, which
 * reacts to notifications and tells the view when to clear, refill or show its indicator. The
 * mediator reaches the view through View(), so each use has to allow for null.
 */
#pragma once
#include "core/time/ExpiryRefresh.h"
#include "engine/SceneObject.h"
#include "game/purchase/IAPItemData.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IAPRandomItem;

// The random pack dialog ("iaprandomview"): the pack the server drew for the player, with
// the time until it draws again.
class IAPRandomView final : public ZRContent {
public:
    static constexpr std::string_view INDICATOR = "IAPRANDOMVIEW_INDICATOR";
    // Must equal the constant of the same name in IAPRandomItem.cpp, whose initData ignores a page
    // of another type.
    static constexpr int32_t RANDOM_PAGE = 99;
    // Seconds until the next draw, shared by every instance.
    static inline int32_t refreshIapTime { 10 };

    engine::Weak<engine::SceneObject> indicator;
    engine::Weak<IAPRandomItem> item;
    // One page for each pack that is not null; the block is given the front one.
    std::vector<IAPItemData> itemDataList;

    void initData();
    void clearData();
    void refreshToNextHourTime();
    void timeRefreshIapList();
    void ShowDialogIndicator();
    void HideDialogIndicator();
    void OnClickPaymentBuy(std::any pack);
    void OnClickPaymentMore(std::any pack);
    void OnClickPaymentRefresh(std::any pack);

    std::string_view TypeName() const override { return "IAPRandomView"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    // The countdown ticks through InvokeRepeating, so it needs no per-frame update.
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    ExpiryRefresh m_listRefresh;
};

class IAPRandomViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "IAPRandomViewMediator";
    explicit IAPRandomViewMediator(const std::shared_ptr<IAPRandomView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void UpdateIapList();
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    // The view while it lives.
    std::shared_ptr<IAPRandomView> View() const;
    std::weak_ptr<IAPRandomView> m_view;
};
