/*
 * Shows the castle's durability dialog and photographs the castle for it. Awake writes the fixed
 * texts; on opening, the mediator cancels older timed calls and runs initData, which starts a call
 * repeated each second and a single delayed capture. setCityCapture finds the castle's slot,
 * measures the picture widget on screen and captures a rectangle of that size from the city
 * camera. The timed calls are cancelled both when the mediator is removed and when the view is
 * destroyed.
 */
#include "game/troops/DurabilityView.h"
#include "ui/widgets/ViewEvents.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/widgets/SceneUtilities.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/city/Slot.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/TouchCamera.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include <cmath>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<DurabilityView, DurabilityViewMediator>();

// The method table and the timed calls look methods up by name, so both use these constants and
// cannot drift apart.
const std::string REFRESH_CASTLE_FIRE = "refreshCastleFire";
const std::string SET_CITY_CAPTURE = "setCityCapture";

using ViewEvents::SetText;

// The scene object of the castle's slot in the city; null, with the reason logged, when
// the city has no castle or no slot for it.
engine::SceneObject* CastleSlot()
{
    // Two separate messages tell the cases apart: a city without a castle record, and a castle
    // whose slot has no object in the loaded scene. The second covers a scene or building layer
    // that is not there.
    auto city = CityProxy::Instance();
    auto castle = city ? city->City.getCastleBuilding() : nullptr;
    if (!castle) {
        ZRLog::PrintfError("DurabilityView: the city has no castle to capture");
        return nullptr;
    }
    auto game = MainGame::Instance();
    auto scene = game ? game->city.Get() : nullptr;
    auto layer = scene ? scene->buildings.Get() : nullptr;
    auto slot = layer ? layer->FindSlot(castle->slot) : nullptr;
    if (!slot || !slot->Object()) {
        ZRLog::PrintfError("DurabilityView: no slot " + std::to_string(castle->slot) + " for the castle");
        return nullptr;
    }
    return slot->Object();
}

}

const engine::MethodTable& DurabilityView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DurabilityView>(ZRContent::Methods(),
        { { REFRESH_CASTLE_FIRE, &DurabilityView::refreshCastleFire }, { SET_CITY_CAPTURE, &DurabilityView::setCityCapture },
            { "onFillUp", &DurabilityView::onFillUp }, { "onExtinguish", &DurabilityView::onExtinguish } });
    return table;
}

void DurabilityView::Awake()
{
    (void)registered;
    SetText(introductionsLabel, ZR::Translate("durability.introductions"));
    SetText(fillupLabel, ZR::Translate("common.fillup"));
    SetText(extinguishLabel, ZR::Translate("common.extinguish"));
}

void DurabilityView::OnDestroy()
{
    CancelInvoke();
    ZRContent::OnDestroy();
}

void DurabilityView::initData()
{
    // The first run is due at once and then one follows each second, until CancelInvoke stops it.
    InvokeRepeating(REFRESH_CASTLE_FIRE, 0, 1);
    Invoke(SET_CITY_CAPTURE, CAPTURE_DELAY);
}

void DurabilityView::setCityCapture()
{
    // Widget and cameras are checked before any measuring, so a failed capture leaves the
    // picture's present texture in place.
    auto picture = cityCapture.Get();
    auto* widget = picture ? picture->Object() : nullptr;
    auto cityCamera = TouchCamera::cachedCamera.Get();
    auto* uiCamera = engine::UICamera::CurrentCamera();
    if (!widget || !cityCamera || !uiCamera) {
        ZRLog::PrintfError("DurabilityView: no picture or camera for the castle capture");
        return;
    }
    auto* slot = CastleSlot();
    if (!slot)
        return;
    // Two cameras are involved: the city camera says where the castle is on screen, the UI camera
    // how large the widget is there.
    const auto p = cityCamera->WorldToScreenPoint(slot->Position());
    const auto a = uiCamera->WorldToScreenPoint(widget->Position());
    // The widget's size on screen: its corner's screen point, read with the widget moved
    // by its own size and put back.
    const auto at = widget->LocalPosition();
    widget->SetLocalPosition({ at.x + static_cast<float>(picture->Width()), at.y - static_cast<float>(picture->Height()), at.z });
    // The world position has to be read while the widget is still moved; after the next line it
    // would equal the starting point and the size would come out as 0.
    const auto corner = widget->Position();
    widget->SetLocalPosition(at);
    const auto b = uiCamera->WorldToScreenPoint(corner);
    const float w = std::fabs(b.x - a.x);
    const float h = std::fabs(b.y - a.y);
    // The rectangle is centred on the castle. With p at (400, 300), w 200 and h 100, x is 300 and
    // y is 300 + 50 - 100 = 250, so it spans 300 to 500 and 250 to 350.
    const engine::Rect rect { p.x - w * 0.5f, p.y + h * 0.5f - h, w, h };
    picture->SetMainTexture(Utils::CaptureCameraTexture(*cityCamera, rect, picture->GetMaterial()));
}

void DurabilityView::onFillUp()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
            std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ItemProxy::ID_DURABLE_ASH }, std::any {}, std::string(), nullptr, nullptr, nullptr)));
}

void DurabilityViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.durability"));
    // The view can be destroyed while something still holds its memory, so a successful lock alone
    // is not enough.
    auto view = m_view.lock();
    if (!view || view->IsDestroyed())
        return;
    // A second opening must not leave the first one's calls running beside its own.
    view->CancelInvoke();
    view->initData();
}

void DurabilityViewMediator::OnRemove()
{
    // The view may outlive its mediator, so its repeating call is stopped here and does not wait
    // for OnDestroy.
    ZRContentMediator::OnRemove();
    if (auto view = m_view.lock(); view && !view->IsDestroyed())
        view->CancelInvoke();
}
