/*
 * Shows the donation ranking and runs its requests. A tab click goes through Raise to the callback
 * that the mediator sets, and from there to NetProxy; the rows come in with the
 * UPDATE_DONATE_RANK_LIST notification and end in UpdateRankList. That stores them and reloads the
 * list, which asks the view back for the number, the heights and the items. Opening the content
 * requests the first tab, so the list starts empty until rows arrive.
 */
#include "game/alliance/AllianceDonateRank.h"
#include "core/text/PlayerText.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceDonateRankListItem.h"
#include "game/alliance/AllianceDonateRankNotication.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>
#include <utility>

namespace {
// Runs while the program's statics are initialised and pairs the view with its mediator. The value
// itself matters to nobody; Awake mentions it only so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceDonateRank, AllianceDonateRankMediator>();
}

// Maps the names that the template's buttons carry to the handlers. The table is built once, on
// the first call, and extends the one of ZRContent.
const engine::MethodTable& AllianceDonateRank::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceDonateRank>(ZRContent::Methods(),
        { { "OnDayClick", &AllianceDonateRank::OnDayClick }, { "OnWeekClick", &AllianceDonateRank::OnWeekClick },
            { "OnBeforeClick", &AllianceDonateRank::OnBeforeClick } });
    return table;
}

void AllianceDonateRank::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblMyRankName, ZR::Translate("rank.ui.myrank"));
    ViewEvents::SetText(lblPoint, ZR::Translate("donation.rank.ui.progress"));
    ViewEvents::SetText(lblDay, ZR::Translate("donation.rank.ui.dayrank"));
    ViewEvents::SetText(lblWeek, ZR::Translate("donation.rank.ui.weekrank"));
    ViewEvents::SetText(lblBefore, ZR::Translate("donation.rank.ui.historyrank"));
    auto player = PlayerProxy::Instance();
    if (player && player->playerVO) {
        ViewEvents::SetText(myNameLabel, player->Name().Markup());
        // The texture may come when the view is already gone. The callback therefore holds a weak
        // handle and does nothing if the picture has vanished or no texture came.
        engine::Weak<engine::UITexture> target = myAvatarIcon;
        PlayerProxy::loadIconTexture(player->Avatar(), this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto picture = target.Get(); picture && texture)
                picture->SetMainTexture(std::move(texture));
        });
    }
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak pointer, so being its source of rows does not keep this view alive.
        list->AskRowsAndHeightsOf(std::weak_ptr<AllianceDonateRank>(std::static_pointer_cast<AllianceDonateRank>(shared_from_this())), HEIGHTS[2]);
    }
}

void AllianceDonateRank::OnDayClick() { Raise(1); }
void AllianceDonateRank::OnWeekClick() { Raise(2); }
void AllianceDonateRank::OnBeforeClick() { Raise(3); }

// Does nothing while no callback is set, which is the case before the mediator's OnRegister and
// after its OnRemove.
void AllianceDonateRank::Raise(int32_t type)
{
    if (OnBtnClick)
        OnBtnClick(type);
}

void AllianceDonateRank::UpdateRankList(std::vector<ZRServer::AllianceDonateRankServerVO> rows)
{
    rankList = std::move(rows);
    if (auto list = listView.Get()) {
        // The new rows must already be in rankList here, because the reload reads them through the
        // methods below. The position is reset first, so another tab starts at its top.
        list->ResetPosition();
        list->ReloadData();
    }
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return;
    // Looks for the player's own row and shows the order_id the record carries, not the position
    // in the vector.
    for (const auto& row : rankList)
        if (row.player_id == player->playerId()) {
            ViewEvents::SetText(lblMyRank, std::to_string(row.order_id));
            break;
        }
}

int AllianceDonateRank::GetTotalNum(ZRListView&) { return static_cast<int>(rankList.size()); }

// Returns null for an index outside the rows or a missing template. Otherwise the style decides
// both the template and the pool: index 1 has style 1 and asks for "AllianceDonateRankListItem1".
std::shared_ptr<IListItem> AllianceDonateRank::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= rankList.size())
        return nullptr;
    const auto style = StyleOf(index);
    auto tmpl = templates[static_cast<size_t>(style)].Get();
    if (!tmpl)
        return nullptr;
    // A used row is taken first and a new one made only if there is none. As the key holds the
    // style, a reused row already has the right layout.
    auto row = std::dynamic_pointer_cast<AllianceDonateRankListItem>(list.DequeueReusableItem(AllianceDonateRankListItem::TypeOf(style)));
    if (!row)
        row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // The any must hold exactly this record type, since the row's SetData casts to it and ignores
    // everything else.
    row->SetData(std::any(rankList[static_cast<size_t>(index)]));
    return row;
}

ZR::MVC::NotificationInterests AllianceDonateRankMediator::ListNotificationInterests()
{
    return { { AllianceDonateRankNotication::UPDATE_DONATE_RANK_LIST, [this](const ZR::MVC::NotificationPtr& n) {
                  auto note = std::dynamic_pointer_cast<AllianceDonateRankNotication>(n);
                  if (auto view = std::dynamic_pointer_cast<AllianceDonateRank>(Page()); view && note)
                      view->UpdateRankList(note->arrs);
              } } };
}

void AllianceDonateRankMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // OnTabClick is static, so the callback captures nothing and does not depend on the mediator's
    // lifetime.
    if (auto view = std::dynamic_pointer_cast<AllianceDonateRank>(Page()))
        view->OnBtnClick = [](int32_t type) { OnTabClick(type); };
}

void AllianceDonateRankMediator::OnRemove()
{
    if (auto view = std::dynamic_pointer_cast<AllianceDonateRank>(Page()))
        view->OnBtnClick = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceDonateRankMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("dialogs.alliancedonation.title"));
    OnTabClick(1);
}

// Without a NetProxy no request goes out and the list stays as it is.
void AllianceDonateRankMediator::OnTabClick(int32_t type)
{
    if (auto net = NetProxy::Instance())
        net->RequestAllianceDonateRankList(type);
}
