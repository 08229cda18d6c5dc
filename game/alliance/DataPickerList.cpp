/*
 * Ties three wheels to the three indices of one badge. Awake fills the wheels and hooks their
 * ready events; Ready then centres a wheel on the badge and connects its select handler. SetData
 * may come before or after that: Ready reads the badge kept by then, and wheels already filled are
 * centred at once.
 */
#include "game/alliance/DataPickerList.h"
#include "engine/ReferenceMap.h"
#include "game/alliance/BadgeItem.h"
#include "game/alliance/DataPicker.h"
#include <utility>

using ZRClient::AllianceBadgeVO;

void DataPickerList::Awake()
{
    const std::pair<engine::Weak<DataPicker>*, const std::vector<std::string>*> wheels[] = { { &left, &AllianceBadgeVO::borderList },
        { &mid, &AllianceBadgeVO::decoList }, { &right, &AllianceBadgeVO::icoList } };
    int type = BadgeItem::BORDER;
    for (const auto& [wheel, values] : wheels)
        if (auto picker = wheel->Get())
            picker->Init(*values, type++);
        else
            ++type;
    std::weak_ptr<DataPickerList> self = std::static_pointer_cast<DataPickerList>(shared_from_this());
    const auto hook = [&](const engine::Weak<DataPicker>& wheel, int AllianceBadgeVO::*index, std::function<void(int)> DataPickerList::*select) {
        if (auto picker = wheel.Get())
            picker->OnInitHandler = [self, &wheel, index, select] {
                if (auto me = self.lock())
                    me->Ready(wheel, index, select);
            };
    };
    hook(left, &AllianceBadgeVO::border, &DataPickerList::OnLeftSelect);
    hook(mid, &AllianceBadgeVO::deco, &DataPickerList::OnMidSelect);
    hook(right, &AllianceBadgeVO::ico, &DataPickerList::OnRightSelect);
}

void DataPickerList::Ready(const engine::Weak<DataPicker>& wheel, int AllianceBadgeVO::*index, std::function<void(int)> DataPickerList::*select)
{
    auto picker = wheel.Get();
    if (!picker)
        return;
    // Centred before the handler below is set; the other order would report this first centring as
    // a choice.
    picker->CenterOnIndex(badgeVO ? (*badgeVO).*index : 0);
    std::weak_ptr<DataPickerList> self = std::static_pointer_cast<DataPickerList>(shared_from_this());
    picker->OnCenterOnHandler = [self, select](int at) {
        // The select handler is looked up at each report, so it may be assigned after the wheel is
        // ready.
        if (auto me = self.lock(); me && (*me.*select))
            (*me.*select)(at);
    };
}

void DataPickerList::SetData(std::shared_ptr<const AllianceBadgeVO> badge)
{
    badgeVO = std::move(badge);
    // A copy, because centring a ready wheel calls its select handler, which may write to the
    // shared badge. Without a badge the default indices are shown.
    const AllianceBadgeVO shown = badgeVO ? *badgeVO : AllianceBadgeVO {};
    if (auto picker = left.Get())
        picker->CenterOnIndex(shown.border);
    if (auto picker = mid.Get())
        picker->CenterOnIndex(shown.deco);
    if (auto picker = right.Get())
        picker->CenterOnIndex(shown.ico);
}

void DataPickerList::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(left);
    map.Remap(mid);
    map.Remap(right);
    map.Remap(itemTemplate);
}
