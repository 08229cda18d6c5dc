/*
 * Runs the event centre: the view shows the menu, the banner carousel and the featured pack, while
 * the mediator fetches data and decides what a tap opens. A list notification reaches UpdateData,
 * which stores the events and reloads both list views; these call back into MenuRow and ImageRow
 * for their rows. A tap climbs from the row as a named message to the view, then through
 * OnJumpView to JumpViewHandler. Detail pages are cached by event id, so a page is requested only
 * while it is not in the cache. Countdowns and the carousel run on timers that find their methods
 * by name.
 */
#include "game/events/activity/ActivityNavigation.h"
#include "content/LanguageManager.h"
#include "content/bundles/Bundles.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/activity/ActivityImageItem.h"
#include "game/events/activity/ActivityNotification.h"
#include "game/events/activity/ActivityProxy.h"
#include "game/events/activity/ActivityRows.h"
#include "game/events/activity/StageProgressUI.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/IapVO.h"
#include "game/purchase/PaymentProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

using ViewEvents::SetActive;
using ViewEvents::SetText;

namespace {

// The initialiser runs during static initialisation and pairs the view with its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityNavigation, ActivityNavigationMediator>();

constexpr std::string_view RUNNING_COLOUR = "ff6815";
constexpr float STAGE_Y = -43;
constexpr int32_t TAG_PADDING = 60;
constexpr int32_t STAGE_GAP = 20;

// The frame height goes to the border and outer background, the inner height to the inner
// background.
struct Style {
    int32_t frame, inner;
    std::string_view tag, outer, innerSprite;
};
// Each frame is 5 less than its row height in the list (115 of 120, 150 of 155), and each inner
// height is 15 less than its frame.
constexpr Style SPECIAL { 115, 100, "common_red_flag", "hongsediban", "red_trans_bg" };
constexpr Style CROSS { 150, 135, "common_red_flag", "hongsediban", "red_trans_bg" };
constexpr Style NORMAL { 150, 135, "common_blue_flag", "common_out_bg", "common_in_bg" };

// An empty name keeps the current sprite and changes only the height, which is how ApplyStyle
// treats the border.
void Paint(const engine::Weak<engine::UISprite>& sprite, std::string_view name, int32_t height)
{
    auto s = sprite.Get();
    if (!s)
        return;
    if (!name.empty())
        s->SetSpriteName(std::string(name));
    s->SetHeight(height);
}

// A missing label counts as width 0, so the tag shrinks to its padding of 60.
int32_t WidthOf(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    return l ? l->Width() : 0;
}

// Gives null both for a value of another type and for a null event, so callers need one check. The
// value must hold exactly an ActivityPtr.
ZRClient::ActivityPtr ActivityOf(const std::any& value)
{
    const auto* activity = std::any_cast<ZRClient::ActivityPtr>(&value);
    return activity ? *activity : nullptr;
}

}

// Row height, colours and the visibility of the progress panel all follow from this one test, so a
// change here moves them together.
bool ActivityMenuItem::IsSpecial(const ZRClient::ActivityVO& activity)
{
    return activity.event_type == 4 || activity.isGroupActivity() || activity.isTopUp();
}

// Works from the event alone, because the list view asks for heights by index without handing over
// a row.
int32_t ActivityMenuItem::getHeight(const ZRClient::ActivityVO& activity) { return IsSpecial(activity) ? SPECIAL_HEIGHT : NORMAL_HEIGHT; }

void ActivityMenuItem::Awake() { SetText(tooltip, ZR::Translate("common.new")); }

void ActivityMenuItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // A null event inside the value is skipped as well, so vo keeps its earlier event; only the
    // typed overload can set vo to null.
    if (auto activity = ActivityOf(value))
        SetData(activity);
}

void ActivityMenuItem::SetData(const ZRClient::ActivityPtr& activity)
{
    vo = activity;
    if (!vo)
        return;
    SetText(lblName, vo->activity_title());
    SetText(lblSubName, vo->activity_name());
    // Reads vo without a check and so has to come after the null test above.
    ApplyStyle();
    // Events outside a group get an empty text, which clears what a reused row showed before.
    SetText(lblStage, vo->isGroupActivity()
            ? ZR::Translate("event.tab.stage", { { "now", std::to_string(vo->cur_order) }, { "total", std::to_string(vo->event_count) } })
            : std::string());
    // Stops the timer left from the row's previous event, draws the time at once, then repeats
    // from the next second on.
    CancelInvoke("UpdateTime");
    UpdateTime();
    InvokeRepeating("UpdateTime", 1, 1);
    // Only types 1 to 3 fill the points bar. Whether its panel is visible is settled separately in
    // ApplyStyle.
    if (vo->event_type >= 1 && vo->event_type <= 3) {
        if (auto bar = slider.Get())
            bar->InitProgress(vo->requirement, vo->event_point);
        SetText(lblSlider, ExtraMethods::FormatWithComma(vo->event_point));
    }
    UpdateIconState();
    // Comes after the texts are set, since the positions are worked out from the widths of the
    // name and stage labels.
    Layout();
}

// Needs a non-null vo; SetData checks it before calling.
void ActivityMenuItem::ApplyStyle()
{
    const bool special = IsSpecial(*vo);
    // Special wins over cross: a group event that is also cross takes the SPECIAL style and the
    // 120 row height.
    const Style& s = special ? SPECIAL : (vo->isCross() ? CROSS : NORMAL);
    SetActive(progress_panel, !special);
    Paint(border, "", s.frame);
    Paint(bg_1, s.outer, s.frame);
    Paint(bg_2, s.innerSprite, s.inner);
    if (auto tag = activity_tag.Get())
        tag->SetSpriteName(std::string(s.tag));
    // The tap area is the row's height in the list, from the row's top-left corner.
    auto* self = Object();
    if (auto box = self ? self->GetComponent<engine::BoxCollider>() : nullptr) {
        // The width stays as it was and only the height follows the event. For a normal row of 155
        // the centre lies at y -77.5, half the height below the origin.
        const float width = box->Size().x, height = static_cast<float>(getHeight(*vo));
        box->SetSize({ width, height, 0 });
        box->SetCenter({ width / 2, -height / 2, box->Center().z });
    }
}

// Widens the tag to fit the name and puts the stage text beyond its end.
void ActivityMenuItem::Layout()
{
    const int32_t tagWidth = WidthOf(lblName) + TAG_PADDING;
    if (auto tag = activity_tag.Get())
        tag->SetWidth(tagWidth);
    auto stage = lblStage.Get();
    if (!stage || !stage->Object())
        return;
    // With a name 200 wide the tag is 260 and the stage text sits at x 280. In right-to-left
    // languages half the stage label's own width is added as well.
    const int32_t x = LanguageManager::isGameLangRTL() ? tagWidth + ActivityRows::Half(stage->Width()) + STAGE_GAP : tagWidth + STAGE_GAP;
    stage->Object()->SetLocalPosition({ static_cast<float>(x), STAGE_Y, 0 });
}

// Called by name from the timer. A tick with no label or no event does nothing.
void ActivityMenuItem::UpdateTime()
{
    if (auto label = lblTime.Get(); label && vo)
        ActivityRows::Countdown(*label, *vo, RUNNING_COLOUR);
}

// Shows the multiplier badge when doubles is above 0 and the "new" mark while tips_state is 0. It
// can be called again at any time, as it derives everything from vo.
void ActivityMenuItem::UpdateIconState()
{
    if (!vo)
        return;
    const bool doubled = vo->doubles > 0;
    SetActive(doubleImage, doubled);
    // The text is set even when the badge is hidden, so with doubles at 0 it reads "x0" out of
    // sight.
    SetText(lblDouble, "x" + std::to_string(vo->doubles));
    auto mark = tooltipObj.Get();
    if (!mark)
        return;
    if (vo->tips_state() != 0) {
        mark->SetActive(false);
        return;
    }
    mark->SetActive(true);
    if (doubled) {
        // The mark shares the row's corner with the badge: it moves to a fixed spot beside a
        // visible badge, and takes the badge's own position when that is hidden.
        mark->SetLocalPosition(NEW_BESIDE_BADGE);
    } else if (auto badge = doubleImage.Get()) {
        mark->SetLocalPosition(badge->LocalPosition());
    }
}

void ActivityMenuItem::OnClickMenu()
{
    if (!vo)
        return;
    // The flag is stored under the event id, and the mark is hidden straight away without waiting
    // for the list to be refilled.
    if (vo->tips_state() == 0) {
        engine::PlayerPrefs::SetInt(std::to_string(vo->id), 1);
        SetActive(tooltipObj, false);
    }
    // Found by name in ActivityNavigation's method table, so the string must stay equal to the
    // entry there.
    if (auto* o = Object())
        o->SendMessageUpwards("JumpViewFromMenu", vo);
    // A tap in the menu does not reload the list, unlike a tap on a banner, so the row refreshes
    // its own marks.
    UpdateIconState();
}

const engine::MethodTable& ActivityMenuItem::Methods() const
{
    // Built once on the first call. Timers and messages look methods up by these strings, so
    // renaming a method means changing its entry and its callers' strings too.
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityMenuItem>(ViewListItem::Methods(),
        { { "UpdateTime", &ActivityMenuItem::UpdateTime }, { "OnClickMenu", &ActivityMenuItem::OnClickMenu } });
    return t;
}

// Each scene reference of the row is listed by hand, so a new Weak field needs its own line. The
// event in vo is data and is left out.
void ActivityMenuItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblSubName);
    map.Remap(lblTime);
    map.Remap(lblStage);
    map.Remap(lblSlider);
    map.Remap(lblDouble);
    map.Remap(tooltip);
    map.Remap(activity_tag);
    map.Remap(border);
    map.Remap(bg_1);
    map.Remap(bg_2);
    map.Remap(progress_panel);
    map.Remap(doubleImage);
    map.Remap(tooltipObj);
    map.Remap(slider);
}

// Wires both list views to this view and starts the carousel. The lists pull their content through
// the callbacks, so later changes need only new data and a ReloadData.
void ActivityNavigation::Awake()
{
    (void)registered;
    ZRContent::Awake();
    // The callbacks live in the list views. A strong pointer in them would keep this view alive
    // for as long as they are stored.
    const engine::Weak<ActivityNavigation> self(std::static_pointer_cast<ActivityNavigation>(shared_from_this()));
    if (auto menu = menuListView.Get()) {
        menu->Init();
        menu->numOfRows = [self](ZRListView&) {
            auto me = self.Get();
            // Before the first list arrives activity_list is unset, which counts as zero rows.
            return me && me->activity_list ? static_cast<int>(me->activity_list->size()) : 0;
        };
        menu->itemForRowAtIndexPath = [self](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto me = self.Get();
            return me ? me->MenuRow(l, i) : nullptr;
        };
        menu->heightForRowAtIndexPath = [self](ZRListView&, int i) -> float {
            auto me = self.Get();
            // An index out of range or a null entry gets the normal height of 155, so the event is
            // dereferenced only when it exists.
            if (!me || !me->activity_list || i < 0 || static_cast<size_t>(i) >= me->activity_list->size() || !(*me->activity_list)[static_cast<size_t>(i)])
                return static_cast<float>(ActivityMenuItem::NORMAL_HEIGHT);
            return static_cast<float>(ActivityMenuItem::getHeight(*(*me->activity_list)[static_cast<size_t>(i)]));
        };
    }
    if (auto images = imageListView.Get()) {
        images->Init();
        images->numOfRows = [self](ZRListView&) {
            auto me = self.Get();
            return me ? static_cast<int>(me->image_list.size()) : 0;
        };
        images->itemForRowAtIndexPath = [self](ZRListView& l, int i) -> std::shared_ptr<IListItem> {
            auto me = self.Get();
            return me ? me->ImageRow(l, i) : nullptr;
        };
        images->onListViewDragBegin = [self] {
            if (auto me = self.Get())
                me->LightDots();
        };
        images->onListViewDragFinished = [self] {
            auto me = self.Get();
            if (!me)
                return;
            // Takes over the page the player dragged to, so the next automatic switch goes on from
            // there and not from the page before the drag.
            if (auto l = me->imageListView.Get())
                me->currentIndex = l->FocusedItemIndex();
            me->LightDots();
        };
        images->onMoveFinished = [self] {
            if (auto me = self.Get())
                me->LightDots();
        };
    }
    SetText(lblTips, ZR::Translate("activity.navigation.tips"));
    // The first call comes at once and usually finds image_list empty, in which case SwitchImage
    // returns without moving; after that it runs every 5 seconds.
    InvokeRepeating("SwitchImage", 0, SWITCH_SECONDS);
}

void ActivityNavigation::OnDestroy()
{
    // m_iapPicture holds the name without its suffix, so "_m" is added here to name the asset to
    // release.
    if (!m_iapPicture.empty())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(m_iapPicture + "_m", typeid(engine::Texture2D), std::static_pointer_cast<ActivityNavigation>(shared_from_this()), true);
    ZRContent::OnDestroy();
}

// Reuses a row that has scrolled out if the list has one of this type, and otherwise creates one
// from the template. Null is returned for a bad index or when the template is missing.
std::shared_ptr<IListItem> ActivityNavigation::MenuRow(ZRListView& list, int index)
{
    if (!activity_list || index < 0 || static_cast<size_t>(index) >= activity_list->size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ActivityMenuItem>(list.DequeueReusableItem(std::string(ActivityMenuItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = menuItem.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    }
    // Wrapping the event in std::any picks the overload that also runs ViewListItem::SetData.
    if (row)
        row->SetData(std::any((*activity_list)[static_cast<size_t>(index)]));
    return row;
}

// Works as MenuRow does, but its index counts within image_list, which leaves out events without a
// picture.
std::shared_ptr<IListItem> ActivityNavigation::ImageRow(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= image_list.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ActivityImageItem>(list.DequeueReusableItem(std::string(ActivityImageItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = imageItem.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
    }
    if (row)
        row->SetData(std::any(image_list[static_cast<size_t>(index)]));
    return row;
}

// Takes in a whole new list. The data is stored before each ReloadData, because the list callbacks
// read activity_list and image_list from this view.
void ActivityNavigation::UpdateData(const std::vector<ZRClient::ActivityPtr>& list)
{
    activity_list = list;
    if (auto menu = menuListView.Get())
        menu->ReloadData();
    // A received but empty list shows the empty notice.
    SetActive(empty, list.empty());
    image_list.clear();
    for (const auto& a : list)
        if (a && !a->asset_name.empty())
            image_list.push_back(a);
    // Orders banners by start time, and equal times keep the order of the incoming list. Events A
    // (30), B (10) and C (30) come out as B, A, C.
    std::stable_sort(image_list.begin(), image_list.end(), [](const auto& a, const auto& b) { return a->start_time < b->start_time; });
    if (auto images = imageListView.Get())
        images->ReloadData();
    UpdateFocus(false);
    // Dots are laid before they are lit, as LightDots works on the children that exist at that
    // moment.
    LayoutDots();
    LightDots();
}

void ActivityNavigation::LayoutDots()
{
    auto parent = pagePointsParent.Get();
    if (!parent)
        return;
    const size_t n = image_list.size();
    auto tmpl = pagePointTemp.Get();
    // LightDots recognises a dot by its name, so the dots have to be named by their index.
    const auto dots = ActivityRows::ByIndex(*parent, tmpl.get(), n);
    // Every dot is laid on the new row: dots kept from a shorter list would otherwise sit
    // where the new ones start.
    const float first = DOT_CENTRE - static_cast<float>(n / 2) * DOT_STEP;
    // n / 2 is a whole-number division. Five dots start at 160 - 2 * 28 = 104 and end at 216,
    // centred on 160; four also start at 104 but end at 188, half a step to the left.
    for (size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            dots[i]->SetLocalPosition({ first + static_cast<float>(i) * DOT_STEP, 0, 0 });
    // A single picture needs no dots, so the strip shows from two on.
    parent->SetActive(n > 1);
}

void ActivityNavigation::LightDots()
{
    auto parent = pagePointsParent.Get();
    if (!parent)
        return;
    // Compares names with currentIndex and does not rely on child order. With currentIndex 2, the
    // child named "2" is lit and other children with a sprite are switched off.
    for (const auto& child : parent->Children()) {
        if (!child || child->IsDestroyed())
            continue;
        auto sprite = child->GetComponent<engine::UISprite>();
        if (sprite)
            sprite->SetSpriteName(std::string(child->Name() == std::to_string(currentIndex) ? DOT_ON : DOT_OFF));
    }
}

// Scrolls the carousel to currentIndex without changing it, so callers set the index first.
void ActivityNavigation::UpdateFocus(bool instant)
{
    if (auto images = imageListView.Get())
        images->Focus(currentIndex, FOCUS_SECONDS, instant);
}

void ActivityNavigation::SwitchImage()
{
    auto images = imageListView.Get();
    // While the carousel is hidden the index stands still, so it resumes on the page where it
    // stopped.
    if (!images || !images->Object() || !images->Object()->ActiveInHierarchy() || image_list.empty())
        return;
    // Wraps to the first picture after the last: three pictures run 0, 1, 2, 0. An index already
    // past the end also returns to 0.
    currentIndex = currentIndex + 1 >= static_cast<int32_t>(image_list.size()) ? 0 : currentIndex + 1;
    UpdateFocus(false);
    LightDots();
}

void ActivityNavigation::Jump(const std::any& activity)
{
    auto a = ActivityOf(activity);
    // OnJumpView is set only while the mediator is registered; outside that time a tap is dropped.
    if (a && OnJumpView)
        OnJumpView(a);
}

void ActivityNavigation::JumpViewFromMenu(const std::any& activity) { Jump(activity); }

void ActivityNavigation::JumpViewFromImage(const std::any& activity)
{
    // The tapped banner may have cleared the "new" state of an event that is in the menu too.
    // Refilling the rows makes them work out their marks again.
    if (auto menu = menuListView.Get())
        menu->ReloadData();
    Jump(activity);
}

// Asks for the pack list and fills the featured pack from the reply. Without a pack in the reply
// the texts, picture and timer stay as they were.
void ActivityNavigation::timeRefreshIapList()
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    const engine::Weak<ActivityNavigation> self(std::static_pointer_cast<ActivityNavigation>(shared_from_this()));
    net->OnIapList([self] {
        // The reply can come after the view is gone, hence the weak pointer and the check before
        // anything is touched.
        auto me = self.Get();
        auto payment = PaymentProxy::Instance();
        auto pack = payment ? payment->getTopOneFromFirstIcon() : nullptr;
        if (!me || !pack)
            return;
        // Each reply restarts the countdown, and cancelling first keeps it to one timer.
        me->CancelInvoke("UpdateTime");
        me->UpdateTime();
        me->InvokeRepeating("UpdateTime", 1, 1);
        SetText(me->lblBuy, ZR::Translate("common.buy"));
        SetText(me->iapName, pack->Name());
        SetText(me->lblGold, PaymentProxy::localizedPriceString(PaymentProxy::getPrefabProductID(*pack)));
        // Remembered for OnDestroy, which releases the picture by this name.
        me->m_iapPicture = pack->IapGDS().iap_pic_p;
        auto picture = me->iapImage.Get();
        PaymentProxy::setMiddleAssetBundleTexture(picture ? picture->ObjectPtr() : nullptr, picture, me->m_iapPicture);
    }, {}, 0, 0);
}

// Counts down to the next full hour and asks for a new pack when it is reached.
void ActivityNavigation::UpdateTime()
{
    const int32_t left = Utils::getToNextHourSeconds();
    // With one second left the request is set for 1.5 seconds later, so a tick at 10:59:59 asks at
    // about 11:00:00.5, when the new hour has begun.
    SetText(time, Formatter::FormatTime(left, false));
    if (left <= 1)
        Invoke("timeRefreshIapList", IAP_RETRY_SECONDS);
}

void ActivityNavigation::OnClickIAP()
{
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
}

const engine::MethodTable& ActivityNavigation::Methods() const
{
    // Rows send the two jump names and the timers use SwitchImage, timeRefreshIapList and
    // UpdateTime. Each string must match its caller's exactly.
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityNavigation>(ZRContent::Methods(),
        { { "JumpViewFromMenu", &ActivityNavigation::JumpViewFromMenu }, { "JumpViewFromImage", &ActivityNavigation::JumpViewFromImage },
            { "SwitchImage", &ActivityNavigation::SwitchImage }, { "timeRefreshIapList", &ActivityNavigation::timeRefreshIapList },
            { "UpdateTime", &ActivityNavigation::UpdateTime }, { "OnClickIAP", &ActivityNavigation::OnClickIAP } });
    return t;
}

// Covers the scene references only. The event lists, currentIndex and OnJumpView are not remapped.
void ActivityNavigation::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(menuListView);
    map.Remap(imageListView);
    map.Remap(menuItem);
    map.Remap(imageItem);
    map.Remap(lblTips);
    map.Remap(empty);
    map.Remap(pagePointsParent);
    map.Remap(pagePointTemp);
    map.Remap(time);
    map.Remap(lblBuy);
    map.Remap(lblGold);
    map.Remap(iapName);
    map.Remap(iapImage);
}

void ActivityNavigationMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The lambda holds a bare this, so it must not outlive the mediator; OnRemove clears it.
    if (auto view = m_view.lock())
        view->OnJumpView = [this](const ZRClient::ActivityPtr& a) { JumpViewHandler(a); };
}

void ActivityNavigationMediator::OnRemove()
{
    if (auto view = m_view.lock())
        view->OnJumpView = nullptr;
    ZRContentMediator::OnRemove();
}

// Binds each notification name to its handler. The handlers cast to the note type they expect and
// ignore a note that does not match.
ZR::MVC::NotificationInterests ActivityNavigationMediator::ListNotificationInterests()
{
    return {
        { std::string(ActivityNotification::GET_PAYMENT_ACTIVITY_INFO), [this](const ZR::MVC::NotificationPtr& n) { UpdateActivityData(n); } },
        { std::string(ActivityNotification::GET_ACTIVITY_LIST), [this](const ZR::MVC::NotificationPtr& n) { UpdateActivityList(n); } },
        { std::string(CloseWindowNotication::NAME), [this](const ZR::MVC::NotificationPtr& n) { CloseView(n); } },
    };
}

// Only sends the request; UpdateActivityList takes the events in when the list notification
// arrives. The indicator covers the view meanwhile.
void ActivityNavigationMediator::RequestList()
{
    auto view = m_view.lock();
    auto net = NetProxy::Instance();
    if (!view || !net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = view->ObjectPtr();
    busy->POS = INDICATOR_POS::DIALOG;
    busy->Mask = true;
    net->OnGetActivityList(busy);
}

void ActivityNavigationMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.eventcenter"));
    RequestList();
}

void ActivityNavigationMediator::OnBack(const std::any&)
{
    SetTitle(ZR::Translate("common.eventcenter"));
    auto view = m_view.lock();
    // Asks again only if no list has come yet. A list that came back empty is set, and so is not
    // requested again.
    if (view && !view->activity_list)
        RequestList();
}

// Chooses what a tap opens by event type: 1 to 3 lead to a page that may need loading, 4 opens its
// detail content directly, and other types do nothing.
void ActivityNavigationMediator::JumpViewHandler(const ZRClient::ActivityPtr& activity)
{
    auto view = m_view.lock();
    if (!view || !activity)
        return;
    const int32_t type = activity->event_type;
    if (type >= 1 && type <= 3) {
        auto player = PlayerProxy::Instance();
        // Without a player proxy the id is 0, the same as having no alliance.
        const int64_t alliance = player ? player->allianceID() : 0;
        // Type 2 needs an alliance. With alliance id 0 it opens the alliance tutorial, while types
        // 1 and 3 go on to their page.
        if (alliance > 0 || type != 2) {
            if (auto cached = activity_payment_dict.find(activity->id); cached != activity_payment_dict.end()) {
                ShowWindow(cached->second);
                return;
            }
            auto net = NetProxy::Instance();
            if (!net)
                return;
            auto busy = std::make_shared<NetIndicatorVO>();
            busy->trigger = view->ObjectPtr();
            busy->POS = INDICATOR_POS::DIALOG;
            // Nothing opens yet; UpdateActivityData stores the page and shows it when the reply
            // arrives.
            net->OnGetActivityInfo(activity->id, busy);
        } else if (auto frames = ZRFrameManager::Instance()) {
            frames->Show(std::string(WindowID::ALLIANCE_TUTORIAL_DIALOG), std::string(ContentID::ALLIANCE_TUTORIAL_CONTENT), {},
                std::string(WindowStyle::POP_ALLIANCE_WINDOW));
        }
    } else if (type == 4) {
        // Passes the event itself, whereas ShowWindow passes a payment page.
        if (auto w = view->window.Get())
            w->ShowContent(std::string(ContentID::ACTIVITY_PRE_DETAIL_CONTENT), std::any(activity));
    }
}

void ActivityNavigationMediator::ShowWindow(const ZRView::PaymentDataPtr& page)
{
    auto view = m_view.lock();
    if (!view || !page)
        return;
    // A page without an event attached opens as ordinary payment content.
    const bool topUp = page->info && page->info->isTopUp();
    if (auto w = view->window.Get())
        w->ShowContent(std::string(topUp ? ContentID::ACTIVITY_TOPUP_CONTENT : ContentID::ACTIVITY_PAYMENT_CONTENT), std::any(page));
}

void ActivityNavigationMediator::UpdateActivityData(const ZR::MVC::NotificationPtr& n)
{
    auto note = std::dynamic_pointer_cast<ActivityNotification>(n);
    auto view = m_view.lock();
    if (!note || !note->data || !view)
        return;
    const auto& page = note->data;
    // The first page for an id is kept, and a repeated one neither replaces it nor opens the
    // window again. Two quick taps can send two requests but open one window.
    if (activity_payment_dict.contains(page->id))
        return;
    // Attaches the event from the list to the page. This has to precede ShowWindow, which reads
    // info to tell a top-up page from others; without a match info stays as it came.
    if (view->activity_list)
        for (const auto& a : *view->activity_list)
            if (a && a->id == page->id) {
                page->info = a;
                break;
            }
    activity_payment_dict[page->id] = page;
    ShowWindow(page);
}

void ActivityNavigationMediator::UpdateActivityList(const ZR::MVC::NotificationPtr& n)
{
    auto note = std::dynamic_pointer_cast<ActivityNotification>(n);
    if (auto view = m_view.lock(); view && note)
        view->UpdateData(note->activity_list);
}

void ActivityNavigationMediator::CloseView(const ZR::MVC::NotificationPtr& n)
{
    auto note = std::dynamic_pointer_cast<CloseWindowNotication>(n);
    auto view = m_view.lock();
    // Close notes for other windows arrive here too and are ignored by id.
    if (!note || !view || note->ID != WindowID::ACTIVITY_DIALOG)
        return;
    // The states are updated from the view's list before the window is closed. The locked pointer
    // keeps the view alive until the end of this method.
    ActivityProxy::UpdateActivityState(view->activity_list);
    if (auto w = view->window.Get())
        w->CloseWindow();
}
