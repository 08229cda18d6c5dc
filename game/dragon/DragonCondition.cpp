/*
 * Compares the two unlock requirements of a dragon with what the player has and enables the hatch
 * button when both are met. The mediator unpacks the dragon and hands it to setData, which reads
 * the condition pairs and fills one row for the required dragon and one for the item. OnClickHatch
 * then acts on the dragon that setData stored, so setData has to run first.
 */
#include "game/dragon/DragonCondition.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "ui/popup/QuickWindow.h"
#include <string>

namespace {

// Initialised for the effect of the Register call, which pairs the view with its mediator; Awake
// names the value so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonCondition, DragonConditionMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

// The callback holds the picture weakly, so a texture that arrives after the picture is gone is
// dropped.
DragonProxy::TextureCallback SetOn(const engine::Weak<engine::UITexture>& picture)
{
    return [picture](std::shared_ptr<engine::Texture> texture) {
        if (auto p = picture.Get())
            p->SetMainTexture(std::move(texture));
    };
}

// Red below the requirement, green from it on, then "/required" in grey.
std::string Amount(int32_t have, int32_t need)
{
    // With 3 of 5 this gives "[E12E14]3[EBE9E5]/5"; with 5 of 5 the first colour is the green one.
    return std::string(have < need ? "[E12E14]" : "[66FF71]") + std::to_string(have) + "[EBE9E5]/" + std::to_string(need);
}

void Marks(const engine::Weak<engine::SceneObject>& ok, const engine::Weak<engine::SceneObject>& bad, bool met)
{
    // The marks are opposites, so one call switches one on and the other off, whatever an earlier
    // dragon left.
    SetActive(ok, met);
    SetActive(bad, !met);
}

}

const engine::MethodTable& DragonCondition::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<DragonCondition>(ZRContent::Methods(), { { "OnClickHatch", &DragonCondition::OnClickHatch } });
    return table;
}

void DragonCondition::Awake()
{
    (void)registered;
    SetText(lblHatch, ZR::Translate("common.hatch"));
}

void DragonCondition::NoConditions()
{
    // With no usable pairs there is nothing to compare, so both rows go and hatching stays
    // disabled.
    SetActive(dragonCondition, false);
    SetActive(itemCondition, false);
    if (auto button = btnHatch.Get())
        button->SetIsEnabled(false);
}

void DragonCondition::setData(const std::shared_ptr<DragonVO>& dragonVO)
{
    // A null dragon is stored, but the labels, marks and button keep their earlier state.
    dragon = dragonVO;
    if (!dragon)
        return;
    SetText(lblDesc, ZR::Translate("common.openalliancecity.tip", { { "typename", dragon->name().Markup() } }));
    const auto conditions = DragonProxy::getDragonUnlockCondition(dragon->DragonType());
    if (!conditions) {
        NoConditions();
        return;
    }
    // The first pair is dragon type and level, the second item id and count: {{3, 10}, {501, 2}}
    // asks for level 10 of type 3 and two of item 501. This test must stay ahead of the indexing
    // below.
    if (conditions->size() < 2 || (*conditions)[0].size() < 2 || (*conditions)[1].size() < 2) {
        ZRLog::PrintfWarning("DragonCondition: the unlock condition of dragon type " + std::to_string(dragon->DragonType())
            + " lacks its two pairs; counted as none");
        NoConditions();
        return;
    }
    // An earlier dragon without conditions may have hidden both rows.
    SetActive(dragonCondition, true);
    SetActive(itemCondition, true);

    const int32_t needType = (*conditions)[0][0];
    const int32_t needLevel = (*conditions)[0][1];
    const auto dragons = DragonProxy::Instance();
    // A required dragon missing from the list counts as one at level 0.
    const auto required = dragons ? dragons->getDragonVOByType(needType) : nullptr;
    const int32_t level = required ? required->level : 0;
    DragonProxy::loadDragonIconTexture2D(needType, SetOn(dragonLevelIcon), this);
    SetText(dragonLevelName, (required ? required->name() : DragonProxy::getDragonTypeName(needType)) + " " + ZR::Translate("common.level"));
    SetText(dragonLevelNum, Amount(level, needLevel));
    // Reaching the level exactly is enough, which agrees with the colour Amount picks.
    const bool levelMet = level >= needLevel;
    Marks(dragonLevelOk, dragonLevelBad, levelMet);

    const int32_t itemId = (*conditions)[1][0];
    const int32_t needCount = (*conditions)[1][1];
    const auto items = ItemProxy::Instance();
    // The player's own item comes first, then the configured record, then a bare item made from
    // the id, so item is not null when its name and count are read.
    ItemPtr item = items ? items->getPlayerItemVO(itemId) : nullptr;
    if (!item && items)
        item = items->getGdsItemRecord(itemId);
    if (!item)
        item = std::make_shared<ZRClient::ItemVO>(itemId, 0);
    if (items)
        items->loadItemIconTexture2D(item->getIcoPath(), SetOn(itemIcon), this);
    SetText(itemName, item->name());
    SetText(itemNum, Amount(item->count, needCount));
    const bool itemMet = item->count >= needCount;
    Marks(itemOk, itemBad, itemMet);

    // At level 10 of 10 but one item of two, the button stays disabled.
    if (auto button = btnHatch.Get())
        button->SetIsEnabled(levelMet && itemMet);
}

void DragonCondition::OnClickHatch()
{
    if (auto dragons = DragonProxy::Instance())
        dragons->StartEgg(dragon);
    // The window closes whatever StartEgg did; its outcome is not looked at here.
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

void DragonConditionMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    // The pointer form of any_cast yields null for data of another type instead of throwing, so
    // such data leaves the view unchanged.
    const auto* dragon = std::any_cast<std::shared_ptr<DragonVO>>(&data);
    if (view && dragon)
        view->setData(*dragon);
}
