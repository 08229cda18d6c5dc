/*
 * Fills the skill tab of a dragon and opens the star dialog from it. The page gives its list two
 * callbacks in Awake, which therefore has to run before the reload in SetData can produce rows.
 * SetData stores the dragon and its skills, and the list then asks for rows by index. Rows are
 * reused, so filling one has to overwrite whatever the previous skill left behind. A click on a
 * row travels back through a handler to the page, which adds the dragon and opens the dialog.
 */
#include "game/dragon/DragonSkillPage.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonVO.h"
#include "game/dragon/PictureWhileOpen.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <any>
#include <map>

namespace {

const engine::Color GREY { 0.5f, 0.5f, 0.5f, 1 };

}

// The table is a function-local static, built on the first call on top of the ViewListItem table,
// and pairs each name with the method it runs.
const engine::MethodTable& DragonSkillItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonSkillItem>(ViewListItem::Methods(),
        { { "OnClickUpgrade", &DragonSkillItem::OnClickUpgrade }, { "ShowTooltip", &DragonSkillItem::ShowTooltip } });
    return table;
}

// Each Weak field of the row is passed to the map, base class first. A newly added reference has
// to be listed here too, or it keeps its old target.
void DragonSkillItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(skillIco);
    map.Remap(lockGroup);
    map.Remap(lblSkillName);
    map.Remap(lblUnLockDesc);
    map.Remap(unlockGroup);
    for (auto& star : stars)
        map.Remap(star);
    map.Remap(lblUpgrade);
    map.Remap(btnUpgrade);
}

// A null skill is stored, but the row's texts, groups and picture stay as they were.
void DragonSkillItem::SetData(const std::shared_ptr<DragonSkillVO>& skillVO, const std::shared_ptr<DragonVO>&)
{
    skill = skillVO;
    if (!skill)
        return;
    DragonProxy::loadDragonSkillTexture2D(skill->DragonSkillID(), PictureWhileOpen(skillIco, shared_from_this()), this);

    const auto icon = skillIco.Get();
    const auto iconButton = icon && icon->Object() ? icon->Object()->GetComponent<engine::UIButton>() : nullptr;
    ViewEvents::SetText(lblSkillName, skill->name());
    // Both branches set the colour and both groups, because a reused row may have shown a skill in
    // the other state before.
    if (skill->IsLock()) {
        if (iconButton)
            iconButton->SetDefaultColor(GREY);
        ViewEvents::SetActive(lockGroup, true);
        ViewEvents::SetActive(unlockGroup, false);
        ViewEvents::SetText(lblUnLockDesc, skill->GetReqDesc());
    } else {
        if (iconButton)
            iconButton->SetDefaultColor(engine::Color::White());
        ViewEvents::SetActive(lockGroup, false);
        ViewEvents::SetActive(unlockGroup, true);
        ViewEvents::SetText(lblUpgrade, ZR::Translate("common.dragonstar"));
        ShowStar(skill->Star());
    }
    // The tween's end colour has to follow the button's default colour, or playing it would leave
    // a locked icon white or an unlocked one grey.
    if (iconButton)
        if (auto tint = icon->Object()->GetComponent<engine::TweenColor>())
            tint->To = iconButton->DefaultColor();
    // A skill at its top star has nothing left to raise, so its button is hidden; the true case
    // matters as well, as it brings the button back on a reused row.
    if (auto button = btnUpgrade.Get())
        if (auto* o = button->Object())
            o->SetActive(!skill->HasMaxStar());
}

// Stars with an index below n are lit. With five sprites and n = 3, indexes 0 to 2 are lit and 3
// and 4 get the shadow; n = 0 leaves them all in shadow.
void DragonSkillItem::ShowStar(int n)
{
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto star = stars[i].Get())
            star->SetSpriteName(static_cast<int>(i) < n ? "dragonskill_star" : "dragonskill_star_shadow");
}

void DragonSkillItem::OnClickUpgrade()
{
    if (onClickUpgradeHandler && skill)
        onClickUpgradeHandler(skill);
}

void DragonSkillItem::ShowTooltip()
{
    if (skill)
        DragonTooltip::ShowSkill(skillIco.Get().get(), *skill, false);
}

void DragonSkillPage::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void DragonSkillPage::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The callbacks hold the page weakly, so the list does not keep it alive. Once the page is
    // gone they answer with 0 rows and a null item.
    std::weak_ptr<DragonSkillPage> weak = std::static_pointer_cast<DragonSkillPage>(shared_from_this());
    list->numOfRows = [weak](ZRListView& l) {
        auto page = weak.lock();
        return page ? page->GetTotalNum(l) : 0;
    };
    list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto page = weak.lock();
        return page ? page->ItemForRowAtIndexPath(l, index) : nullptr;
    };
}

void DragonSkillPage::SetData(const std::shared_ptr<DragonVO>& dragonVO)
{
    dragon = dragonVO;
    // The skills must be in place before ReloadData, since the list's callbacks read them. A null
    // dragon gives an empty list, which clears the tab.
    skillList = dragon ? dragon->SkillList() : std::vector<std::shared_ptr<DragonSkillVO>> {};
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> DragonSkillPage::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<DragonSkillItem>(list.DequeueReusableItem(std::string(DragonSkillItem::TYPE_NAME)));
    if (!row) {
        const auto tmpl = itemTemplate.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!row)
            return nullptr;
        std::weak_ptr<DragonSkillPage> weak = std::static_pointer_cast<DragonSkillPage>(shared_from_this());
        // Set once, when the row is created. A reused row keeps its handler, which stays right
        // because the skill comes in as an argument and is not captured.
        row->onClickUpgradeHandler = [weak](const std::shared_ptr<DragonSkillVO>& skill) {
            if (auto page = weak.lock())
                page->OnClickUpgrade(skill);
        };
    }
    // An index outside the list returns the row without filling it.
    if (index >= 0 && static_cast<size_t>(index) < skillList.size())
        row->SetData(skillList[static_cast<size_t>(index)], dragon);
    return row;
}

void DragonSkillPage::OnClickUpgrade(const std::shared_ptr<DragonSkillVO>& skill)
{
    // The dialog's data is a map inside std::any. A reader has to cast to exactly these types: the
    // map first, then shared_ptr<DragonVO> and shared_ptr<DragonSkillVO>.
    const std::map<std::string, std::any> data { { "dragon", dragon }, { "skill", skill } };
    ZRFrameManager::Open(WindowID::DRAGON_UPGRADE_SKILL_DIALOG, ContentID::DRAGON_UPGRADE_SKILL, std::any(data), WindowStyle::SMALL_DETAIL_WINDOW);
}
