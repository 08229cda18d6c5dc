/*
 * Shows the wish tree's state on its city building and opens the wish dialog on a tap.
 * CityWishMediator asks for the wish info when it is registered and passes later updates to
 * UpdateWishTree, which keeps the state in vo and sets the label. A free wish also makes the label
 * shake. PlayShake reads the stored vo, so the mediator can restart the shake when the city is
 * shown without fetching anything.
 */
#include "game/events/wishtree/CityWishTree.h"
#include "content/GameConfigGDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/events/wishtree/WishingTreeNotifaction.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/TweenShake.h"
#include <string>

namespace {

// Exists for the side effect of its initializer, which pairs the view type with its mediator
// during static initialization.
const bool registered = ZR::MVC::RegisterAttribute::Register<CityWishTree, CityWishMediator>();

constexpr char WINDOW_STYLE[] = "popwishwindow";

}

void CityWishTree::SetUp()
{
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
}

void CityWishTree::UpdateWishTree(const std::shared_ptr<ZRClient::WishingTreeVO>& state)
{
    // Stored even when null: the label and a running shake then stay as they are, but a later
    // PlayShake does nothing.
    vo = state;
    if (!vo)
        return;
    auto label = lblLevel.Get();
    if (vo->total_free_count() > 0) {
        if (label)
            label->SetText(ZR::Translate("common.free"));
        PlayShake();
    } else {
        if (label)
            label->SetText(ZR::Translate("common.lv") + std::to_string(vo->wish_level));
        StopShake();
    }
}

void CityWishTree::PlayShake()
{
    // The free count is checked again because SHOW_CITY leads here directly, perhaps before a
    // state has arrived or when no free wish is left.
    auto label = lblLevel.Get();
    if (!vo || vo->total_free_count() <= 0 || !label || !label->Object())
        return;
    // Removes an earlier shake first, so repeated calls do not pile up several TweenShake
    // components on the label.
    StopShake();
    label->Object()->AddComponent<TweenShake>();
}

void CityWishTree::StopShake()
{
    auto label = lblLevel.Get();
    auto* object = label ? label->Object() : nullptr;
    if (!object)
        return;
    // Destroyed at once rather than later, since PlayShake may add a new component right after
    // this returns.
    if (auto shake = object->GetComponent<TweenShake>())
        engine::SceneObject::DestroyImmediate(std::static_pointer_cast<engine::Component>(shake));
    // Runs even if no TweenShake was found, so tweens still acting on the label's object end as
    // well.
    engine::Tweens::Kill(object);
}

void CityWishTree::OpenDialog()
{
    auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // Without a city or castle the level is 0, which opens the dialog only if the unlock level is
    // 0 or less.
    const int32_t level = castle ? castle->level : 0;
    if (level >= GameConfigGDS::wishtree_unlock_Level()) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Show(std::string(WindowID::WISHING_TREE_DIALOG), std::string(ContentID::WISHING_TREE_CONTENT), {}, WINDOW_STYLE);
        return;
    }
    ZRAlert::Show(ZR::Translate("alert.warning.wishtree.limitlevel"), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

void CityWishTree::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(lblLevel);
}

// Both references to the building are weak, so the mediator does not keep it alive and each
// handler has to check m_view before use.
CityWishMediator::CityWishMediator(const std::shared_ptr<CityWishTree>& view)
    : Mediator(NAME, engine::Weak<CityWishTree>(view))
    , m_view(view)
{
}

void CityWishMediator::OnRegister()
{
    if (auto net = NetProxy::Instance())
        net->OnGetWishInfo();
}

ZR::MVC::NotificationInterests CityWishMediator::ListNotificationInterests()
{
    // The handlers capture this, so they must not be called after the mediator is gone.
    return {
        { WishingTreeNotifaction::UPDATE_WISHING_TREE,
            [this](const ZR::MVC::NotificationPtr&) {
                auto tree = m_view.Get();
                // The notification's own content is ignored; the state comes from the proxy, which
                // therefore has to be updated before the notification is sent.
                auto model = WishingTreeProxy::Instance();
                if (tree && model)
                    tree->UpdateWishTree(model->wishVO);
            } },
        { WishingTreeNotifaction::MOVE_TO_WISHTREE,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto tree = m_view.Get())
                    tree->AddHitEffect(false);
            } },
        { DefaultNotication::SHOW_CITY,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto tree = m_view.Get())
                    tree->PlayShake();
            } },
    };
}
