/*
 * Shows one dragon's skills as list rows and its talents in fixed items. The mediator takes the
 * dragon from the creation data and passes it to SetData, which stores both lists before reloading
 * the list view, because ItemForRowAtIndexPath fills the rows from the stored skills.
 */
#include "game/dragon/DragonAbility.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonVO.h"
#include "ui/list/ZRListView.h"

namespace {

// Initialising this constant performs the registration of the view with its mediator, as a side
// effect.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonAbility, DragonAbilityMediator>();

}

void DragonAbility::Awake()
{
    (void)registered;
    BaseListView::Awake();
    if (auto title = skillTitle.Get())
        title->SetText(ZR::Translate("common.skills"));
    if (auto title = talentTitle.Get())
        title->SetText(ZR::Translate("common.talent"));
}

void DragonAbility::SetData(const std::shared_ptr<DragonVO>& dragon)
{
    initUI();
    skillList = dragon ? dragon->SkillList() : std::vector<std::shared_ptr<DragonSkillVO>> {};
    talentList = dragon ? dragon->TalentList() : std::vector<std::shared_ptr<DragonTalentVO>> {};
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    // Stops at the shorter of the two: five talents with three items fill three.
    for (size_t i = 0; i < talentList.size() && i < talentItems.size(); ++i)
        if (auto item = talentItems[i].Get())
            item->SetData(talentList[i], false);
}

std::shared_ptr<IListItem> DragonAbility::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // A row of another class becomes null here and is returned as null; an index outside the
    // skills returns the row unfilled.
    auto row = std::dynamic_pointer_cast<DragonAbilitySkillItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < skillList.size())
        row->SetData(skillList[static_cast<size_t>(index)], false);
    return row;
}

void DragonAbilityMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    // The pointer form of any_cast gives null instead of throwing, so data of another type ends at
    // the test below, as a null dragon does.
    const auto* dragon = std::any_cast<std::shared_ptr<DragonVO>>(&data);
    if (!view || !dragon || !*dragon)
        return;
    SetTitle((*dragon)->name().Markup());
    view->SetData(*dragon);
}
