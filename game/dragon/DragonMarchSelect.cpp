/*
 * Fills a list with the dragons that are past the egg stage and hands the player's choice to one
 * callback. The mediator takes that callback from the opening data, passes it to setData, and
 * calls setData again whenever a dragon's status changes. A tapped row sends its index up to the
 * list view, which moves the frame and sets the deploy button. Deploying may stop at a notice or
 * wait for a confirmation before the callback runs and the quick window hides. The selection is an
 * index into dragonList, so the two belong together.
 */
#include "game/dragon/DragonMarchSelect.h"
#include "core/text/PlayerText.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonVO.h"
#include "game/property/FillText.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"

namespace {

// The registration happens as a side effect of initialising this constant; Awake mentions it only
// so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonMarchSelect, DragonMarchSelectMediator>();

constexpr int32_t NO_DRAGON = -1;
constexpr int32_t CENTRED = 2;

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void HideQuickWindow()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

}

const engine::MethodTable& DragonMarchSelectItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<DragonMarchSelectItem>(ViewListItem::Methods(), { { "OnClickItem", &DragonMarchSelectItem::OnClickItem } });
    return table;
}

void DragonMarchSelectItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(select);
    map.Remap(intimacy);
    map.Remap(name);
    map.Remap(status);
    map.Remap(level);
}

void DragonMarchSelectItem::SetData(const std::shared_ptr<DragonVO>& dragon, int index, bool isSelect)
{
    vo = dragon;
    SetItemIndex(index);
    if (!vo)
        return;
    const engine::Weak<engine::UITexture> picture = icon;
    // The row is held weakly because the picture can arrive after the row is gone. The callback
    // may also run twice, first with the placeholder and then with the picture.
    const engine::Weak<ViewListItem> self(std::static_pointer_cast<ViewListItem>(shared_from_this()));
    DragonProxy::loadDragonIconTexture2D(
        vo->DragonType(),
        [picture, self](std::shared_ptr<engine::Texture> texture) {
            if (!self.Get())
                return;
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        },
        this);
    if (auto heart = intimacy.Get())
        heart->SetSpriteName(vo->isMoreIntimacy() ? "red_heart" : "gray_heart");
    SetText(name, vo->name().Markup());
    if (auto label = status.Get()) {
        // Garrisoned is tested before marching, and whatever is neither shows as idle.
        if (vo->IsGarrison()) {
            label->SetText(ZR::Translate("common.status.troopreside"));
            label->SetColor(ColorConstants::BLUE_COLOR_TIME);
        } else if (vo->IsMarching()) {
            label->SetText(ZR::Translate("common.outside"));
            label->SetColor(ColorConstants::COST_RED_COLOR_TINT);
        } else {
            label->SetText(ZR::Translate("common.idle"));
            label->SetColor(ColorConstants::BLUE_COLOR_TIME);
        }
    }
    SetText(level, FillIndexed(ZR::Translate("common.level.value"), { std::to_string(vo->level) }));
    setSelected(isSelect);
}

void DragonMarchSelectItem::setSelected(bool isSelected)
{
    if (auto frame = select.Get())
        frame->SetActive(isSelected);
}

bool DragonMarchSelectItem::isCanDeploy() const
{
    // Both pairs must hold: a garrisoned dragon that is neither idle nor travelling passes the
    // first and is still refused.
    return vo && (vo->IsGarrison() || vo->IsMarchIdle()) && (vo->IsIdle() || vo->IsTravaling());
}

void DragonMarchSelectItem::OnClickItem()
{
    // The index is wrapped as int32_t to match OnSelectDragon's parameter, since std::any is read
    // back by exact type.
    if (auto* o = Object())
        o->SendMessageUpwards("OnSelectDragon", std::any(int32_t { ItemIndex() }));
}

const engine::MethodTable& DragonMarchSelect::Methods() const
{
    // These strings are what messages and buttons call; "OnSelectDragon" must stay equal to the
    // name the rows send.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonMarchSelect>(ZRContent::Methods(),
        { { "OnSelectDragon", &DragonMarchSelect::OnSelectDragon }, { "OnClickDeploy", &DragonMarchSelect::OnClickDeploy },
            { "OnClickNotDeploy", &DragonMarchSelect::OnClickNotDeploy } });
    return table;
}

void DragonMarchSelect::Awake()
{
    (void)registered;
    BaseListView::Awake();
    SetText(lblDeploy, ZR::Translate("common.deploy"));
}

void DragonMarchSelect::setData(Callback onChosen)
{
    initUI();
    callback = std::move(onChosen);
    dragonList.clear();
    if (auto dragons = DragonProxy::Instance())
        for (const auto& dragon : dragons->dragonList)
            if (dragon && !DragonProxy::isShowEgg(dragon))
                dragonList.push_back(dragon);
    // The list reads dragonList through GetTotalNum and ItemForRowAtIndexPath, so it may reload
    // only once the vector is rebuilt.
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    ShowEmptyNotice(dragonList.empty());
    // A status change runs setData again; without this flag each one would throw the player's
    // choice back to the first row.
    if (!isInit) {
        isInit = true;
        selectDragon(0);
    }
}

void DragonMarchSelect::selectDragon(int32_t index)
{
    if (index == selectIndex)
        return;
    // Only rows on screen are touched here. A row that scrolls in later gets its frame from
    // ItemForRowAtIndexPath, which compares its index with selectIndex.
    ForEachVisible<DragonMarchSelectItem>(listView, [&](const auto& row) {
        const bool chosen = row->ItemIndex() == index;
        row->setSelected(chosen);
        if (chosen)
            if (auto button = btnDeploy.Get())
                button->SetIsEnabled(row->isCanDeploy());
    });
    selectIndex = index;
}

std::shared_ptr<IListItem> DragonMarchSelect::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<DragonMarchSelectItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < dragonList.size())
        row->SetData(dragonList[static_cast<size_t>(index)], index, index == selectIndex);
    return row;
}

std::shared_ptr<DragonVO> DragonMarchSelect::Selected() const
{
    // Null before the first selection, when the index is -1, and when a refresh has shortened the
    // list: index 3 with three dragons left is out of range.
    return selectIndex >= 0 && static_cast<size_t>(selectIndex) < dragonList.size() ? dragonList[static_cast<size_t>(selectIndex)] : nullptr;
}

void DragonMarchSelect::OnClickDeploy()
{
    const auto dragon = Selected();
    if (!dragon)
        return;
    // Intimacy comes before the garrison question, so the player is never asked to confirm a
    // dragon that would then be refused.
    if (!dragon->isMoreIntimacy()) {
        ZRAlert::Show(ZR::Translate("alert.notice.dragon.battle.intimacy"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, ZR::Translate("common.ok"), nullptr, nullptr, "", CENTRED);
        return;
    }
    if (dragon->IsGarrison()) {
        // The view may be closed while the question is open; the weak reference turns a late "yes"
        // into nothing.
        const engine::Weak<DragonMarchSelect> self(std::static_pointer_cast<DragonMarchSelect>(shared_from_this()));
        ZRAlert::Show(ZR::Translate("confirm.notice.dragon.march.garrisoned"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.yes"),
            [self] {
                if (auto view = self.Get())
                    view->doDeploy();
            },
            nullptr, ZR::Translate("common.no"), CENTRED);
        return;
    }
    doDeploy();
}

void DragonMarchSelect::doDeploy()
{
    // The selection is read again, since the list can change between the question and the answer.
    // The window hides even if there is no dragon or callback.
    if (const auto dragon = Selected(); dragon && callback)
        callback(dragon->DragonType());
    HideQuickWindow();
}

void DragonMarchSelect::OnClickNotDeploy()
{
    if (callback)
        callback(NO_DRAGON);
    HideQuickWindow();
}

ZR::MVC::NotificationInterests DragonMarchSelectMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr&) { UpdateData(); });
    return interests;
}

void DragonMarchSelectMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null on a mismatch and does not throw. The opener must
    // store exactly a Callback: a bare lambda inside the std::any does not match, and the choices
    // then merely close the window.
    const auto* onChosen = std::any_cast<DragonMarchSelect::Callback>(&data);
    // Kept in the mediator as well, because UpdateData has to pass it again and setData overwrites
    // the view's copy.
    callback = onChosen ? *onChosen : DragonMarchSelect::Callback {};
    if (const auto view = m_view.lock())
        view->setData(callback);
}

void DragonMarchSelectMediator::UpdateData()
{
    if (const auto view = m_view.lock())
        view->setData(callback);
}
