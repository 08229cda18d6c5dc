#include "game/events/activity/ActivityBuilding.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/quest/HelperProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/TweenShake.h"
#include "ui/widgets/ViewEvents.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityBuilding, ActivityBuildingMediator>();

}

void ActivityBuilding::SetUp()
{
    (void)registered;
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial()) {
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
        material->SetRenderQueue(material->RenderQueue() + 1);
        if (auto panel = lightPanel.Get())
            panel->SetStartingRenderQueue(material->RenderQueue() - 1);
    }
    ViewEvents::SetText(lblName, ZR::Translate("common.eventcenter"));
    ViewEvents::SetText(lblTips, ZR::Translate("activity.navigation.tips"));
    CheckState();
}

bool ActivityBuilding::BubbleShown() const
{
    auto bubble = tipObj.Get();
    return bubble && bubble->ActiveSelf();
}

void ActivityBuilding::StopShake()
{
    auto mark = tip.Get();
    auto* o = mark ? mark->Object() : nullptr;
    if (!o)
        return;
    for (const auto& shake : o->GetComponents<TweenShake>())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(shake));
    engine::Tweens::Kill(static_cast<const void*>(o));
    o->SetLocalEulerAngles({ 0, 0, 0 });
}

void ActivityBuilding::CheckState()
{
    auto mark = tip.Get();
    auto* o = mark ? mark->Object() : nullptr;
    if (!o)
        return;
    StopShake();
    if (ActivityProxy::AttrActive() && !BubbleShown()) {
        o->SetActive(true);
        o->AddComponent<TweenShake>();
    } else {
        o->SetActive(false);
    }
}

void ActivityBuilding::ShowTip()
{
    auto text = lblTips.Get();
    auto back = tipBG.Get();
    if (text && back)
        back->SetDimensions(text->Width() + TIP_PADDING_X, text->Height() + TIP_PADDING_Y);
    if (auto pointer = arrow.Get())
        pointer->SetLocalPosition({ ARROW_X, static_cast<float>(20 - (back ? back->Height() : 0) / 2), 0 });
    CancelInvoke("HideTip");
    Invoke("HideTip", TIP_SECONDS);
    if (auto bubble = tipObj.Get()) {
        bubble->SetActive(true);
        if (auto scale = bubble->GetComponent<engine::TweenScale>())
            scale->PlayForward();
        if (auto alpha = bubble->GetComponent<engine::TweenAlpha>())
            alpha->PlayForward();
    }
    StopShake();
    ViewEvents::SetActive(tip, false);
}

void ActivityBuilding::HideTip()
{
    auto bubble = tipObj.Get();
    if (!bubble)
        return;
    if (auto scale = bubble->GetComponent<engine::TweenScale>())
        scale->PlayReverse();
    if (auto alpha = bubble->GetComponent<engine::TweenAlpha>())
        alpha->PlayReverse();
}

void ActivityBuilding::TweenComplete()
{
    auto bubble = tipObj.Get();
    auto scale = bubble ? bubble->GetComponent<engine::TweenScale>() : nullptr;
    if (scale && scale->GetDirection() == engine::UITweener::Direction::Reverse)
        bubble->SetActive(false);
    CheckState();
}

void ActivityBuilding::OpenDialog()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::ACTIVITY_DIALOG), std::string(ContentID::ACTIVITY_CONTENT), {}, std::string(WindowStyle::POP_BIG_WINDOW));
}

void ActivityBuilding::UpdateColor(engine::Color color)
{
    SpecialBuilding::UpdateColor(color);
    if (auto s = sprite.Get())
        s->SetColor(color);
}

void ActivityBuilding::ShowActivityEffect() { ViewEvents::SetActive(effect, ActivityProxy::AttrActive()); }

void ActivityBuilding::OnEnable()
{
    SpecialBuilding::OnEnable();
    const auto period = static_cast<float>(HelperProxy::GetAdviserTime());
    if (period > 0)
        InvokeRepeating("ShowTip", period, period);
}

void ActivityBuilding::OnDisable()
{
    CancelInvoke("ShowTip");
    SpecialBuilding::OnDisable();
}

const engine::MethodTable& ActivityBuilding::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityBuilding>(SpecialBuilding::Methods(),
        { { "ShowTip", &ActivityBuilding::ShowTip }, { "HideTip", &ActivityBuilding::HideTip }, { "TweenComplete", &ActivityBuilding::TweenComplete } });
    return t;
}

void ActivityBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(lightPanel);
    map.Remap(tip);
    for (auto& o : objArray)
        map.Remap(o);
    map.Remap(sprite);
    map.Remap(lblName);
    map.Remap(effect);
    map.Remap(tipObj);
    map.Remap(lblTips);
    map.Remap(tipBG);
    map.Remap(arrow);
}

ZR::MVC::NotificationInterests ActivityBuildingMediator::ListNotificationInterests()
{
    const auto check = [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = m_view.Get())
            view->CheckState();
    };
    return { { ActivityProxy::UPDATE_ACTIVITY_STATE, check }, { DefaultNotication::SHOW_CITY, check } };
}
