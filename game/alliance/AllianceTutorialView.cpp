/*
 * Fills the introduction page for players without an alliance and leads on to the join list or the
 * create dialog. The view only sets texts and passes button taps to two handlers; its mediator
 * sets these in OnRegister, clears them in OnRemove and decides in OnCreate whether the gold
 * reward is shown.
 */
#include "game/alliance/AllianceTutorialView.h"
#include "content/GameConfigGDS.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/CreateAlliance.h"
#include "game/alliance/JoinAllianceView.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {
// The initialiser runs at program start and pairs the view with its mediator; nothing uses the
// value itself.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTutorialView, AllianceTutorialViewMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}
}

const engine::MethodTable& AllianceTutorialView::Methods() const
{
    // Built once, on the first call, from the base class's entries plus the two taps. The base is
    // named explicitly, since a plain Methods() would call this override again.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceTutorialView>(
        ZRContent::Methods(), { { "OnJoin", &AllianceTutorialView::OnJoin }, { "OnCreate", &AllianceTutorialView::OnCreate } });
    return table;
}

void AllianceTutorialView::Awake()
{
    (void)registered;
    SetText(lblJoin, ZR::Translate("common.join"));
    SetText(lblCreate, ZR::Translate("common.create"));
    constexpr std::array<std::string_view, DESC_COUNT> DESCS { "alliance.join.tutorial.0", "alliance.join.tutorial.1", "alliance.join.tutorial.2",
        "alliance.join.tutorial.3", "alliance.join.tutorial.4", "alliance.join.tutorial.5", "alliance.join.tutorial.6" };
    for (size_t i = 0; i < lblDesc.size(); ++i)
        SetText(lblDesc[i], ZR::Translate(DESCS[i]));
}

// An already rewarded player sees no gold, and the buttons move up into the free space: from -220
// to -220 + 70 = -150.
void AllianceTutorialView::SetFirstJoinReward(bool rewarded, int32_t gold)
{
    if (rewarded) {
        if (auto group = goldGroup.Get())
            group->SetActive(false);
        if (auto text = lblGoldText.Get())
            text->Object()->SetActive(false);
        if (auto group = buttonGroup.Get())
            group->SetLocalPosition({ 0, 70, 0 });
        return;
    }
    SetText(lblGold, std::to_string(gold));
    SetText(lblGoldText, ZR::Translate("alliance.join.tutorial.gold", { { "gold", std::to_string(gold) } }));
}

void AllianceTutorialView::OnJoin()
{
    // The handler is empty before the mediator registers and after it is removed; a tap then does
    // nothing.
    if (OnJoinHandler)
        OnJoinHandler();
}

void AllianceTutorialView::OnCreate()
{
    if (OnCreateHandler)
        OnCreateHandler();
}

void AllianceTutorialViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = std::dynamic_pointer_cast<AllianceTutorialView>(Page());
    if (!view)
        return;
    // Neither handler captures the view, so storing them in it creates no ownership cycle.
    view->OnJoinHandler = [] {
        ZRFrameManager::Open(JoinAllianceView::WINDOW_ID, JoinAllianceView::CONTENT_ID);
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(AllianceTutorialView::WINDOW_ID));
    };
    view->OnCreateHandler = [] {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(AllianceTutorialView::WINDOW_ID));
        ZRFrameManager::Open(CreateAlliance::WINDOW_ID, CreateAlliance::CONTENT_ID);
    };
}

void AllianceTutorialViewMediator::OnRemove()
{
    // Cleared before the base class's OnRemove, while Page() can still be asked for the view.
    if (auto view = std::dynamic_pointer_cast<AllianceTutorialView>(Page())) {
        view->OnJoinHandler = nullptr;
        view->OnCreateHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceTutorialViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.joinalliance"));
    auto view = std::dynamic_pointer_cast<AllianceTutorialView>(Page());
    if (!view)
        return;
    auto player = PlayerProxy::Instance();
    // Without a player the reward counts as not yet taken, so the gold is shown.
    view->SetFirstJoinReward(player && player->IsExistFirstAttr(FIRST_ATTR::FIRST_JOIN_ALLIANCE), GameConfigGDS::alliance_first_join_gold());
}
