/*
 * Turns one stored record into what a storage box cell displays, and passes clicks on it upwards.
 * StorageBoxRecord wraps a piece, a material or a gem behind a common id and count; two reserved
 * ids mark empty and locked places. StorageBoxItem::setData resets the cell, lets the record's
 * kind choose between Clear and one of the Show methods, and then settles the timer, the count and
 * the tint. Icons arrive later through callbacks that hold the cell weakly.
 */
#include "game/equip/StorageBoxItem.h"
#include "content/LanguageManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipTypeListData.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/items/ItemProxy.h"

namespace {

// For components: switches the object that carries them. Does nothing if the reference is unbound
// or its target is gone, so optional parts need no checks at the call.
template <typename W>
void SetShown(const engine::Weak<W>& w, bool on)
{
    if (auto c = w.Get(); c && c->Object())
        c->Object()->SetActive(on);
}

// Takes precedence over the template for references to a scene object, which is switched directly.
void SetShown(const engine::Weak<engine::SceneObject>& w, bool on)
{
    if (auto o = w.Get())
        o->SetActive(on);
}

}

// Gives 0 when the payload for the kind is null. As 0 is neither EMPTY_ID nor LOCKED_ID, such a
// record counts as neither empty nor locked, and the Show methods return early on it.
int32_t StorageBoxRecord::Id() const
{
    switch (kind) {
    case Kind::EQUIPMENT:
        return equip ? equip->ID() : 0;
    case Kind::MATERIAL:
        return item ? item->id() : 0;
    case Kind::GEM:
        return gem ? gem->ID : 0;
    }
    return 0;
}

// Pieces have no count and give 0; setData judges their ownership by PlayerEquipID instead.
int32_t StorageBoxRecord::Count() const
{
    if (kind == Kind::MATERIAL)
        return item ? item->count : 0;
    if (kind == Kind::GEM)
        return gem ? gem->count : 0;
    return 0;
}

bool StorageBoxRecord::IsEmpty() const { return Id() == StorageBoxItem::EMPTY_ID; }

bool StorageBoxRecord::IsLocked() const { return kind != Kind::MATERIAL && Id() == StorageBoxItem::LOCKED_ID; }

// The pointer's type selects the overload and with it the kind. A null pointer is accepted; a bare
// nullptr would be ambiguous between the three.
std::shared_ptr<StorageBoxRecord> StorageBoxRecord::Of(std::shared_ptr<ZRClient::EquipVO> piece)
{
    auto r = std::make_shared<StorageBoxRecord>();
    r->kind = Kind::EQUIPMENT;
    r->equip = std::move(piece);
    return r;
}

std::shared_ptr<StorageBoxRecord> StorageBoxRecord::Of(ItemPtr material)
{
    auto r = std::make_shared<StorageBoxRecord>();
    r->kind = Kind::MATERIAL;
    r->item = std::move(material);
    return r;
}

std::shared_ptr<StorageBoxRecord> StorageBoxRecord::Of(ZRClient::EquipGemPtr gem)
{
    auto r = std::make_shared<StorageBoxRecord>();
    r->kind = Kind::GEM;
    r->gem = std::move(gem);
    return r;
}

// The reserved id is stored in an ordinary payload, where Id() finds it again: Holder(Kind::GEM,
// -9999) makes a gem of count 0 for which IsEmpty() is true. A kind outside the enum gives null.
std::shared_ptr<StorageBoxRecord> StorageBoxRecord::Holder(Kind kind, int32_t id)
{
    switch (kind) {
    case Kind::EQUIPMENT: {
        auto piece = std::make_shared<ZRClient::EquipVO>();
        piece->SetID(id);
        return Of(std::move(piece));
    }
    case Kind::MATERIAL:
        return Of(std::make_shared<ZRClient::ItemVO>(id, 0));
    case Kind::GEM:
        return Of(std::make_shared<ZRClient::EquipGemVO>(id, 0));
    }
    return nullptr;
}

const engine::MethodTable& StorageBoxItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<StorageBoxItem>(GridItem::Methods(), { { "OnClickItem", &StorageBoxItem::OnClickItem } });
    return t;
}

void StorageBoxItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(number);
    map.Remap(mark_m);
    map.Remap(mark_e);
    map.Remap(locked);
    map.Remap(qualityTexture);
    map.Remap(gemLevel);
    map.Remap(specialTimer);
    map.Remap(inlay);
}

void StorageBoxItem::initUI(const std::shared_ptr<engine::SceneObject>& parent)
{
    GridItem::initUI(parent);
    // A label that is already bound is kept; otherwise the body's child named "number" is looked
    // up, and a failure is logged without stopping the cell.
    if (!number.Get()) {
        auto holder = body.Get();
        auto child = holder ? holder->Find("number") : nullptr;
        if (auto label = child ? child->GetComponent<engine::UILabel>() : nullptr)
            number = label;
        else
            ZRLog::Printf("-----Can't find child 'number' in PlayerItem!");
    }
}

void StorageBoxItem::setData(const std::shared_ptr<engine::SceneObject>&, const std::shared_ptr<ZRClientVO>& record)
{
    data = record;
    // With vo cleared, OnClickItem sends nothing for this record.
    vo = nullptr;
}

// The steps build on each other: leftovers of an earlier record are hidden first, the kind's
// branch then fills the cell, and the checks at the end may override what that branch showed. The
// record is kept even when the cell has no object to draw on.
void StorageBoxItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<StorageBoxRecord>& record)
{
    data = record;
    vo = record;
    auto* cell = Object();
    if (!cell)
        return;
    cell->SetActive(true);
    if (parent)
        cell->SetParent(parent, false);
    cell->ResetTransform();
    // Puts away the bound socket strip, and then also one found under the icon's parent, inactive
    // ones included. ShowEquip is the one branch that asks for sockets again.
    SetShown(inlay, false);
    if (auto holder = _ico.Get(); holder && holder->Object())
        if (auto* parentObject = holder->Object()->Parent())
            if (auto strip = parentObject->GetComponentInChildren<EquipInlay>(true))
                strip->ObjectPtr()->SetActive(false);
    if (!vo)
        return;
    SetId(vo->Id());
    switch (vo->kind) {
    case StorageBoxRecord::Kind::MATERIAL:
        SetShown(locked, false);
        SetShown(gemLevel, false);
        if (vo->IsEmpty()) {
            SetShown(number, false);
            Clear();
        } else {
            ShowMaterial(vo->item);
        }
        break;
    case StorageBoxRecord::Kind::EQUIPMENT:
        SetShown(gemLevel, false);
        // Locked is tested before empty because it alone shows the lock; both end in Clear.
        if (vo->IsLocked()) {
            SetShown(locked, true);
            Clear();
        } else {
            SetShown(locked, false);
            SetShown(number, false);
            if (vo->IsEmpty())
                Clear();
            else
                ShowEquip(*vo);
        }
        break;
    case StorageBoxRecord::Kind::GEM:
        SetShown(locked, false);
        if (vo->IsEmpty()) {
            SetShown(number, false);
            SetShown(gemLevel, false);
            Clear();
        } else {
            ShowGem(vo->gem);
        }
        break;
    }
    // Runs for all kinds, so a cell that showed a timed piece before loses its timer when it gets
    // a material. For a real piece the timer decides itself whether to appear.
    if (auto timer = specialTimer.Get()) {
        const bool piece = vo->kind == StorageBoxRecord::Kind::EQUIPMENT && !vo->IsEmpty() && !vo->IsLocked() && vo->equip;
        if (piece)
            timer->setSpecialEquipTime(vo->equip);
        else if (timer->Object())
            timer->Object()->SetActive(false);
    }
    // Must follow the switch, since ShowCount has turned the number on by then. A material of
    // count 0 is neither owned nor a holder: its number is hidden and its icon darkened. An empty
    // place also loses the number but keeps the white tint.
    const bool holder = vo->IsEmpty() || vo->IsLocked();
    const bool owned = vo->kind == StorageBoxRecord::Kind::EQUIPMENT ? (vo->equip && vo->equip->PlayerEquipID > 0) : vo->Count() > 0;
    if (!owned || holder)
        SetShown(number, false);
    Tint(owned || holder);
}

// Removes icon, frame texture and marks. Number, lock and gem level are left to the caller, as
// they differ by kind.
void StorageBoxItem::Clear()
{
    if (auto frame = qualityTexture.Get())
        frame->SetMainTexture(nullptr);
    SetShown(mark_m, false);
    SetShown(mark_e, false);
    if (auto icon = _ico.Get())
        icon->SetMainTexture(nullptr);
}

void StorageBoxItem::ShowCount(int32_t count)
{
    if (auto label = number.Get()) {
        label->SetText(ExtraMethods::FormatWithComma(count));
        SetShown(number, true);
    }
}

namespace {

// Flips the icon for right-to-left languages. The normal scale is written out too, so a reused
// cell doesn't keep an old flip.
void Mirror(const engine::Weak<engine::UITexture>& icon)
{
    if (auto i = icon.Get(); i && i->Object())
        i->Object()->SetLocalScale(LanguageManager::isGameLangRTL() ? engine::Vector3 { -1, 1, 1 } : engine::Vector3 { 1, 1, 1 });
}

}

void StorageBoxItem::ShowMaterial(const ItemPtr& item)
{
    if (!item)
        return;
    if (auto* cell = Object())
        cell->SetName(std::to_string(item->id()));
    // The callback may run after the cell is gone; the weak reference then yields null and the
    // texture is dropped.
    const engine::Weak<StorageBoxItem> self(std::static_pointer_cast<StorageBoxItem>(shared_from_this()));
    if (auto items = ItemProxy::Instance())
        items->loadItemIconTexture2D(item->getIcoPath(), [self](std::shared_ptr<engine::Texture> t) {
            if (auto cell = self.Get())
                cell->setIco(std::move(t));
        }, this);
    Mirror(_ico);
    if (auto frame = qualityTexture.Get()) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
        frame->SetColor(Utils::getQualityColor(item->quality()));
    }
    ShowCount(item->count);
    SetShown(mark_e, false);
    // Needs four of the item and a quality below 6: 4 items of quality 5 show the mark, 3 of
    // quality 5 or 4 of quality 6 don't.
    SetShown(mark_m, item->count >= 4 && item->quality() <= 5);
}

void StorageBoxItem::ShowEquip(const StorageBoxRecord& record)
{
    const auto& piece = record.equip;
    if (!piece)
        return;
    auto equips = EquipProxy::Instance();
    if (equips) {
        const engine::Weak<StorageBoxItem> self(std::static_pointer_cast<StorageBoxItem>(shared_from_this()));
        equips->loadEquipIconTexture2D(piece, [self](std::shared_ptr<engine::Texture> t) {
            if (auto cell = self.Get())
                cell->setIco(std::move(t));
        }, this);
        if (auto frame = qualityTexture.Get()) {
            frame->SetMainTexture(equips->loadIcoBGTexture());
            // A piece without a buff row gets the colour of quality 0.
            frame->SetColor(Utils::getQualityColor(piece->equipmentBuffGDS ? piece->equipmentBuffGDS->EQUIP_QUALITY : 0));
        }
    }
    SetShown(mark_m, false);
    SetShown(mark_e, piece->isEquiped);
    // The sockets need both the proxy and a living icon to sit beside.
    if (equips && _ico.Get())
        equips->setEquipInlay(EquipMainTypeConstants::PLAYER, piece, _ico.Get());
}

void StorageBoxItem::ShowGem(const ZRClient::EquipGemPtr& gem)
{
    if (!gem)
        return;
    const int32_t level = gem->GemLevel();
    if (auto label = gemLevel.Get()) {
        label->SetText("+" + std::to_string(level));
        SetShown(gemLevel, true);
    }
    if (auto* cell = Object())
        cell->SetName(std::to_string(gem->ID));
    const engine::Weak<StorageBoxItem> self(std::static_pointer_cast<StorageBoxItem>(shared_from_this()));
    // Ids of 0 or less have no icon requested.
    if (gem->ID > 0)
        EquipProxy::loadGemIconTexture2D(gem->ID, [self](std::shared_ptr<engine::Texture> t) {
            if (auto cell = self.Get())
                cell->setIco(std::move(t));
        }, this);
    Mirror(_ico);
    if (auto frame = qualityTexture.Get()) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(gem->ID));
        // The gem's level stands in for a quality when choosing the frame colour.
        frame->SetColor(Utils::getQualityColor(level));
    }
    ShowCount(gem->count);
    SetShown(mark_e, false);
    // Two gems are enough here, against four for materials; level 6 is excluded in the same way.
    SetShown(mark_m, gem->count >= 2 && level <= 5);
}

// The button gets the same colour as its default, so its resting state agrees with the icon.
void StorageBoxItem::Tint(bool white)
{
    const engine::Color colour = white ? engine::Color::White() : DARK_ICON;
    if (auto icon = _ico.Get())
        icon->SetColor(colour);
    if (auto* cell = Object())
        if (auto button = cell->GetComponent<engine::UIButton>())
            button->SetDefaultColor(colour);
}

void StorageBoxItem::OnClickItem()
{
    // The receiver casts the any back to exactly shared_ptr<StorageBoxRecord>, so the type sent
    // here has to stay the same. Empty and locked places are sent as well; the list view tells
    // them apart.
    if (auto* cell = Object(); cell && vo)
        cell->SendMessageUpwards("OnClickStorageItem", std::any(vo));
}
