/*
 * Fills skill and talent rows from their data objects and shows a tooltip above the icon when
 * ShowTooltip runs. SetData stores the object first, then starts the icon load and sets the lock
 * and the requirement text; ShowTooltip later reads the stored object. The two row types share
 * this flow and differ in where the icon and the texts come from.
 */
#include "game/dragon/DragonAbilityItems.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/PictureWhileOpen.h"
#include "game/items/ItemProxy.h"

namespace {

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

}

const engine::MethodTable& DragonAbilitySkillItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<DragonAbilitySkillItem>(ViewListItem::Methods(), { { "ShowTooltip", &DragonAbilitySkillItem::ShowTooltip } });
    return table;
}

void DragonAbilitySkillItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The copied row's references are moved from the template's parts to its own; without this a
    // copy would write into the template's icon and label.
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(name);
    map.Remap(locker);
}

void DragonAbilitySkillItem::SetData(const std::shared_ptr<DragonSkillVO>& skillVO, bool isShowUnlocker)
{
    // Stored before the null test, so a row given null opens no tooltip, while its icon, name and
    // lock stay as they were.
    skill = skillVO;
    if (!skill)
        return;
    DragonProxy::loadDragonSkillTexture2D(skill->DragonSkillID(), PictureWhileOpen(icon, shared_from_this()), this);
    // When false the lock is left untouched, not hidden, so it keeps its previous state.
    if (isShowUnlocker)
        SetActive(locker, skill->IsLock());
    SetText(name, skill->GetReqDesc());
}

void DragonAbilitySkillItem::ShowTooltip()
{
    if (skill)
        DragonTooltip::ShowAbove(icon.Get().get(), skill->name(), DragonTooltip::SkillText(*skill));
}

const engine::MethodTable& DragonAbilityTalentItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<DragonAbilityTalentItem>(ViewListItem::Methods(), { { "ShowTooltip", &DragonAbilityTalentItem::ShowTooltip } });
    return table;
}

void DragonAbilityTalentItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(name);
    map.Remap(locker);
}

void DragonAbilityTalentItem::SetData(const std::shared_ptr<DragonTalentVO>& talentVO, bool isShowUnlocker)
{
    talent = talentVO;
    if (!talent)
        return;
    // Without the item proxy the icon is not requested, but the lock and text below are still set.
    if (auto items = ItemProxy::Instance())
        items->loadItemIconTexture2D(talent->icoPath(), PictureWhileOpen(icon, shared_from_this()), this);
    if (isShowUnlocker)
        SetActive(locker, talent->isLock());
    SetText(name, talent->reqDescSimple());
}

void DragonAbilityTalentItem::ShowTooltip()
{
    if (talent)
        DragonTooltip::ShowAbove(icon.Get().get(), talent->name(), DragonTooltip::TalentText(*talent));
}
