/*
 * Shows a mail's head picture in a pooled list row. Take gets or creates the row and SetData
 * starts loading the picture, with a loading indicator over it until the asset arrives. Since a
 * row can be given another picture before then, the callback compares names, and Unload releases
 * the earlier picture and its indicator. Asset name, texture type and row together identify a
 * load, so the unload must pass the same three.
 */
#include "game/social/mail/MessageHeadItem.h"
#include "content/bundles/Bundles.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/list/ZRListView.h"
#include <memory>

// A pooled row is preferred and a new one made only if there is none; either way SetData runs, so
// no row comes back with the previous mail's content. Null means the template is gone or the list
// made no row.
std::shared_ptr<MessageHeadItem> MessageHeadItem::Take(ZRListView& list, const engine::Weak<MessageHeadItem>& tmpl, const std::string& headName,
    const ZRClient::MessageContentPtr& mail)
{
    auto head = std::dynamic_pointer_cast<MessageHeadItem>(list.DequeueReusableItem(std::string(TYPE_NAME)));
    if (!head) {
        auto source = tmpl.Get();
        head = source ? list.CreateNewItem(source) : nullptr;
        if (!head)
            return nullptr;
        head->SetVisible(true);
    }
    head->SetData(headName, mail);
    return head;
}

namespace {

using ZR::AssetBundles::Bundles;

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

void MessageHeadItem::SetData(const std::string& headName, const ZRClient::MessageContentPtr& mail)
{
    vo = mail;
    // A recycled row lets go of the picture it showed before.
    if (head != headName)
        Unload();
    // Set before the load starts, because the callback compares against it.
    head = headName;
    auto texture = headbg.Get();
    if (texture && texture->Object() && !head.empty()) {
        auto indicator = std::make_shared<NetIndicatorVO>();
        indicator->trigger = texture->ObjectPtr();
        indicator->POS = INDICATOR_POS::CUSTOM;
        indicator->Mask = true;
        // One above the picture, so the indicator is not hidden behind it.
        indicator->Depth = texture->Depth() + 1;
        NetIndicatorManager::Instance().ShowIndicator(head, indicator);
        // The callback may run after the row is gone, so it holds the row weakly and keeps its own
        // copy of the name.
        std::weak_ptr<MessageHeadItem> weak = std::static_pointer_cast<MessageHeadItem>(shared_from_this());
        const std::string name = head;
        Bundles::Instance().LoadAsset(std::static_pointer_cast<engine::Component>(shared_from_this()), head, typeid(engine::Texture2D),
            [weak, name](const ZR::AssetBundles::AssetObject& asset) {
                auto row = weak.lock();
                // A row recycled for another picture meanwhile keeps its own.
                if (!row || row->IsDestroyed() || row->head != name)
                    return;
                if (auto t = row->headbg.Get())
                    t->SetMainTexture(asset.As<engine::Texture2D>());
                NetIndicatorManager::Instance().HideIndicator(name);
            });
    }
    // Clears what an earlier mail left in the labels. ShowId therefore has to come after SetData
    // to have an effect.
    Text(lblTitle, "");
    Text(lblId, "");
}

void MessageHeadItem::ShowId() { Text(lblId, vo ? std::to_string(vo->id) : std::string()); }

void MessageHeadItem::HideId() { Text(lblId, ""); }

// Leaves head as it is, since SetData still overwrites it. Hiding the indicator here matters for a
// load still under way, whose callback returns early once the name differs.
void MessageHeadItem::Unload()
{
    if (head.empty())
        return;
    NetIndicatorManager::Instance().HideIndicator(head);
    Bundles::Instance().UnloadAsset(head, typeid(engine::Texture2D), std::static_pointer_cast<engine::Component>(shared_from_this()));
}

// The picture is released while the row can still name itself as its holder, before the base's
// teardown.
void MessageHeadItem::OnDestroy()
{
    Unload();
    ViewListItem::OnDestroy();
}

void MessageHeadItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(headbg);
    map.Remap(lblTitle);
    map.Remap(lblId);
}
