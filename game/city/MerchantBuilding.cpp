/*
 * Drives the merchant stall's sign from one MapMerchantVO. SetUp dresses the material and labels
 * after the base class has done its part. Show stores the merchant, fills the widgets and starts a
 * one-second repeat of updatetime, which works out the time left from the stored end time; Hide
 * takes the sign down and stops the repeat. Widgets are held weakly, so each use tests them first.
 */
#include "game/city/MerchantBuilding.h"
#include "core/constants/ColorConstants.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>

namespace {

void Active(engine::SceneObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

}

const engine::MethodTable& MerchantBuilding::Methods() const
{
    // The timer calls name updatetime by string, so this key and the names given to
    // InvokeRepeating, IsInvoking and CancelInvoke must stay the same.
    static const engine::MethodTable table = engine::MethodTable::Of<MerchantBuilding>(BaseBuilding::Methods(), { { "updatetime", &MerchantBuilding::updatetime } });
    return table;
}

void MerchantBuilding::SetUp()
{
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial()) {
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
        material->SetMainTextureOffset(TEXTURE_OFFSET);
        material->SetMainTextureScale(TEXTURE_SCALE);
    }
    if (auto label = monsterCountDown.Get(); label && label->Object()) {
        auto at = label->Object()->LocalPosition();
        // The shift is relative to the present position, so it adds up if SetUp runs again on the
        // same label.
        at.z -= COUNTDOWN_NEARER;
        label->Object()->SetLocalPosition(at);
        label->SetColor(ColorConstants::COST_WHITE_COLOR_TINT);
        label->SetEffectColor(ColorConstants::COST_WHITE_COLOR_OUTLINE);
        Active(label->Object(), true);
    }
    if (auto sprite = flag.Get())
        Active(sprite->Object(), false);
    if (auto label = monsterName.Get())
        Active(label->Object(), true);
}

// Seconds to the end time by the server clock, or 0 before a merchant is set. An end of 1000 gives
// 60 at 940 and -10 at 1010, so callers must handle values below 1.
int64_t MerchantBuilding::Left() const { return vo ? static_cast<int64_t>(vo->endTime) - Settings::ServerTime() : 0; }

void MerchantBuilding::Show(const MapMerchantVO& merchant)
{
    vo = merchant;
    if (auto sprite = merchantStatus.Get())
        sprite->SetSpriteName(merchant.status == MapMerchantStatus::OPEN ? "mapopen" : "mapclose");
    // The parent is switched, so whatever hangs beside the name goes with it. Only CLOSE hides it,
    // whereas the sprite above shows open only for OPEN.
    if (auto label = monsterName.Get(); label && label->Object())
        Active(label->Object()->Parent(), merchant.status != MapMerchantStatus::CLOSE);
    // Written here because the first tick comes a second later.
    if (auto label = monsterCountDown.Get())
        label->SetText(Formatter::FormatTime(std::max<int64_t>(Left(), 0), false));
    // Show may be called again with newer data; the running timer then picks up the new end time
    // and no second one starts.
    if (!IsInvoking("updatetime"))
        InvokeRepeating("updatetime", 1, 1);
}

void MerchantBuilding::updatetime()
{
    const int64_t left = Left();
    // Under one second the text goes blank, but the repeat runs on until Hide.
    if (auto label = monsterCountDown.Get())
        label->SetText(left < 1 ? std::string() : Formatter::FormatTime(left, false));
}

void MerchantBuilding::Hide()
{
    if (auto label = monsterName.Get(); label && label->Object())
        Active(label->Object()->Parent(), false);
    CancelInvoke("updatetime");
}

void MerchantBuilding::OpenDialog()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show("city_market_dialog", "city_market_content", {}, "popbigtabwindow");
}

void MerchantBuilding::RemapReferences(const engine::ReferenceMap& map)
{
    // Every weak reference this class adds is passed through the map, and a new one belongs here
    // too.
    SpecialBuilding::RemapReferences(map);
    map.Remap(monsterName);
    map.Remap(monsterCountDown);
    map.Remap(flag);
    map.Remap(monsterNameBg);
    map.Remap(merchantStatus);
}
