/*
 * Drives the flag chooser through flag names: a button carries the name of its flag, a tap stores
 * that name, and Save turns it into a number with FlagConstants::Value. The view makes no server
 * call itself; the mediator plugs in OnSwitchLanguageHandler on register, clears it on remove, and
 * passes the number to ThroneBattleProxy. The current flag is read from ServerProxy whenever it is
 * needed, so on UPDATE_SERVER_FLAG a call to InitView is enough to refresh marker and Save button.
 */
#include "game/war/ThroneSelectFlag.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/ServerProxy.h"
#include "game/war/FlagConstants.h"
#include "game/war/ThroneBattleProxy.h"
#include "ui/widgets/ViewEvents.h"

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<ThroneSelectFlag, ThroneSelectFlagViewMediator>();
}

const engine::MethodTable& ThroneSelectFlag::Methods() const
{
    using V = ThroneSelectFlag;
    static const engine::MethodTable t =
        engine::MethodTable::Of<V>(ZRContent::Methods(), { { "OnClickFlagButton", &V::OnClickFlagButton }, { "OnSave", &V::OnSave } });
    return t;
}

void ThroneSelectFlag::Start()
{
    (void)registered;
    ViewEvents::SetText(lblSave, ZR::Translate("common.save"));
    auto list = buttons.Get();
    if (!list || !LanguageManager::isGameLangRTL())
        return;
    // A scale of -1 on x mirrors each sprite for right-to-left languages. The scale is set, not
    // multiplied, so a second run would not flip it back.
    for (const auto& sprite : list->GetComponentsInChildren<engine::UISprite>(true))
        if (auto* o = sprite->Object())
            o->SetLocalScale({ -1, 1, 1 });
}

std::string ThroneSelectFlag::CurrentFlagName()
{
    auto kingdoms = ServerProxy::Instance();
    auto shown = kingdoms ? kingdoms->GetCurrentServerVO() : nullptr;
    // With no proxy or no current kingdom this is the name of flag 0, so callers need no null
    // case.
    return std::string(FlagConstants::Name(shown ? shown->KingFlag() : 0));
}

void ThroneSelectFlag::MoveEffectTo(const engine::SceneObject& button)
{
    auto effect = select_effect.Get();
    auto* o = effect ? effect->Object() : nullptr;
    if (!o)
        return;
    // Over the button where it is drawn: the marker and the buttons have parents of their own.
    const auto* parent = o->Parent();
    const auto at = parent ? parent->InverseTransformPoint(button.Position()) : button.Position();
    // Only x and y follow the button; the marker keeps its own z, which the template sets to -1.
    o->SetLocalPosition({ at.x, at.y, o->LocalPosition().z });
}

void ThroneSelectFlag::InitView()
{
    if (auto list = buttons.Get()) {
        // A flag without a button leaves this null and flag 0's button takes the marker; with
        // neither, the marker stays where it is.
        auto button = list->Find(CurrentFlagName());
        if (!button)
            button = list->Find(std::string(FlagConstants::Name(0)));
        if (button)
            MoveEffectTo(*button);
    }
    if (auto save = btnSave.Get())
        Utils::disabledButton(save.get());
}

void ThroneSelectFlag::OnClickFlag(const std::shared_ptr<engine::SceneObject>& button)
{
    if (!button)
        return;
    selected_language = button->Name();
    if (auto save = btnSave.Get()) {
        if (selected_language != CurrentFlagName())
            Utils::enabledButton(save.get());
        else
            Utils::disabledButton(save.get());
    }
    MoveEffectTo(*button);
}

void ThroneSelectFlag::OnClickFlagButton()
{
    auto* current = engine::UIButton::Current();
    auto* o = current ? current->Object() : nullptr;
    OnClickFlag(o ? o->shared_from_this() : nullptr);
}

void ThroneSelectFlag::OnSave()
{
    // Tested again because the kingdom's flag may have changed since the tap, or nothing may have
    // been tapped yet.
    if (selected_language.empty() || selected_language == CurrentFlagName())
        return;
    const auto flag = FlagConstants::Value(selected_language);
    // This asks whether the name was found, not whether its number is non-zero, so a flag of value
    // 0 still reaches the handler.
    if (!flag) {
        ZRLog::PrintfWarning("ThroneSelectFlag: no flag " + selected_language);
        return;
    }
    if (OnSwitchLanguageHandler)
        OnSwitchLanguageHandler(*flag);
}

ZR::MVC::NotificationInterests ThroneSelectFlagViewMediator::ListNotificationInterests()
{
    return { { DefaultNotication::UPDATE_SERVER_FLAG, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto view = m_view.Get())
                      view->InitView();
              } } };
}

void ThroneSelectFlagViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.Get())
        view->OnSwitchLanguageHandler = [](int32_t flag) {
            if (auto throne = ThroneBattleProxy::Instance())
                throne->ChooseKingFlag(flag);
        };
}

void ThroneSelectFlagViewMediator::OnRemove()
{
    if (auto view = m_view.Get())
        view->OnSwitchLanguageHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void ThroneSelectFlagViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.throneselectflag"));
    if (auto view = m_view.Get())
        view->InitView();
}
