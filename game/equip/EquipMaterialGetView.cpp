/*
 * Shows a fixed list of sources and takes the player to the one clicked. The mediator clears the
 * old rows and hands the opener's window id to initData, which builds the records and reloads the
 * list; the list then gets its rows from ItemForRowAtIndexPath. A click comes back from the row by
 * message to clickGotoButton, which opens a window or changes the scene. Close needs the id kept
 * by initData to name the opener.
 */
#include "game/equip/EquipMaterialGetView.h"
#include "content/tables/ItemConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/scene/SceneState.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/equip/EquipMaterialGetItem.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"

namespace {

// Registration runs as this constant is initialised; Awake mentions the constant so that it counts
// as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<EquipMaterialGetView, EquipMaterialGetViewMediator>();

}

const engine::MethodTable& EquipMaterialGetView::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<EquipMaterialGetView>(ZRContent::Methods(), { { "clickGotoButton", &EquipMaterialGetView::clickGotoButton } });
    return table;
}

std::optional<std::string_view> EquipMaterialGetView::SourceText(int32_t type)
{
    // The sign is tested before the cast, since -1, a row's type before its data, would turn into
    // a huge index.
    if (type < 0 || static_cast<size_t>(type) >= SOURCE_TEXTS.size())
        return std::nullopt;
    return SOURCE_TEXTS[static_cast<size_t>(type)];
}

void EquipMaterialGetView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    const auto title = lblTitle.Get();
    if (title)
        title->SetText(ZR::Translate("common.get_material_from.title"));
    // The background follows the translated title: a title 170 wide gives 170 + 230 = 400.
    if (auto background = spTitleBG.Get(); background && title)
        background->SetWidth(title->Width() + TITLE_PADDING);
}

void EquipMaterialGetView::initData(std::optional<std::string> openerId)
{
    id = std::move(openerId);
    initUI();
    // Emptied first, so opening the view again does not append a second set of four rows.
    datas.clear();
    for (const int32_t type : { STORE, ATTACK_MONSTER, RESOURCE, VIP_QUEST })
        datas.push_back(std::make_shared<EquipMaterialVO>(type));
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> EquipMaterialGetView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    // The row unpacks a pointer to EquipMaterialVO exactly, so the stored pointer is cast back to
    // that type before it goes into the any.
    if (item && index >= 0 && static_cast<size_t>(index) < datas.size())
        item->SetData(std::static_pointer_cast<EquipMaterialVO>(datas[static_cast<size_t>(index)]));
    return item;
}

void EquipMaterialGetView::clickGotoButton(int32_t type)
{
    switch (type) {
    case STORE:
        ZRFrameManager::Open(WindowID::ITEM_NAVIGATION_DIALOG, ContentID::ITEM_NAVIGATION, StoreTabConstants::OTHER, WindowStyle::BIG_TAB_WINDOW);
        return;
    case ATTACK_MONSTER:
    case RESOURCE:
        if (auto scenes = SceneProxy::Instance())
            scenes->ChangeScene(SceneState::MAP);
        Close();
        return;
    case VIP_QUEST:
        ZRFrameManager::Open(WindowID::TASKVIEW_DIALOG, ContentID::TASKVIEW_CONTENT, VIP_TASK_TYPE, WindowStyle::POP_BIG_WINDOW);
        Close();
        return;
    default:
        ZRLog::PrintfWarning("EquipMaterialGetView: no source " + std::to_string(type));
    }
}

void EquipMaterialGetView::Close()
{
    // The view's window may be gone already; the dialog's constant id then stands in for its own.
    const auto own = window.Get();
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(own ? own->id : std::string(WindowID::EQUIPMATERIALGETVIEW_DIALOG));
    // Without an opener the notification names no window, so none closes.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<CloseWindowNotication>(id.value_or(std::string())));
}

void EquipMaterialGetViewMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    if (!view)
        return;
    std::optional<std::string> openerId;
    // Data of any type but std::string, a string literal's pointer included, counts as no opener.
    if (const auto* text = std::any_cast<std::string>(&data))
        openerId = *text;
    view->clearData();
    view->initData(std::move(openerId));
}
