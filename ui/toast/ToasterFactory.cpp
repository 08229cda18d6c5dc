/*
 * Builds toasts and chat banners from templates. A new toast first deletes whatever is still
 * listed in running. Banners go into the grid until it holds MAX_BANNERS, and further records wait
 * in broadcast_queue; a banner raises OnRemove with its name, which frees its place and pulls in
 * the next record.
 */
#include "ui/toast/ToasterFactory.h"
#include "core/logging/ZRLog.h"
#include "ui/toast/IBroadcastBanner.h"
#include "ui/toast/ToasterView.h"

namespace {
// A copy of the template under parent at the template's own local position, scale one.
std::shared_ptr<engine::SceneObject> Build(const engine::Template& tmpl, const std::shared_ptr<engine::SceneObject>& parent)
{
    auto o = engine::SceneObject::Instantiate(tmpl, nullptr);
    // Read before reparenting and written back after it, so the result does not depend on what
    // SetParent does to the local position.
    auto local = o->LocalPosition();
    o->SetParent(parent, false);
    o->SetLocalPosition(local);
    o->SetLocalScale({ 1, 1, 1 });
    o->SetActive(true);
    return o;
}
}

void ToasterFactory::AddToaster(const std::string& msg, const std::string& icon)
{
    // The old toast goes first, so it disappears even when no new one can be built.
    while (!running.empty()) {
        auto old = running.front().Get();
        running.pop_front();
        if (old)
            old->Delete();
    }
    auto self = ObjectPtr();
    if (!View || !self) {
        ZRLog::PrintfError("ToasterFactory: no toast template");
        return;
    }
    auto o = Build(*View, self);
    auto view = o->GetComponent<ToasterView>();
    if (!view) {
        engine::SceneObject::Destroy(o);
        return;
    }
    running.emplace_back(view);
    view->Show(msg, icon);
}

void ToasterFactory::AddBroadcast(const std::any& record)
{
    auto g = grid.Get();
    auto self = ObjectPtr();
    if (!g || !g->Object() || !Broadcast || !self)
        return;
    if (g->Object()->ChildCount() >= MAX_BANNERS) {
        broadcast_queue.push_back(record);
        return;
    }
    // The running number becomes the object's name ("1", "2" and so on), which is how
    // RemoveBoradcast finds this banner among the grid's children.
    ++increment;
    auto o = Build(*Broadcast, self);
    o->SetName(std::to_string(increment));
    auto banner = o->GetComponent<IBroadcastBanner>();
    if (!banner) {
        engine::SceneObject::DestroyImmediate(o);
        return;
    }
    engine::Weak<ToasterFactory> me = std::static_pointer_cast<ToasterFactory>(shared_from_this());
    banner->OnRemove = [me](const std::string& name) {
        if (auto f = me.Get())
            f->RemoveBoradcast(name);
    };
    banner->Show(record);
    o->SetParent(g->ObjectPtr(), false);
    g->Reposition();
}

void ToasterFactory::RemoveBoradcast(const std::string& name)
{
    auto g = grid.Get();
    if (!g || !g->Object())
        return;
    auto child = g->Object()->Find(name);
    if (!child)
        return;
    if (auto banner = child->GetComponent<IBroadcastBanner>())
        banner->OnRemove = nullptr;
    // Detached before Destroy so that the child count drops at once, whenever the object itself
    // goes. With the count still at 2, AddBroadcast would send the next record to the back of the
    // queue.
    child->SetParent(nullptr, false);
    engine::SceneObject::Destroy(child);
    g->Reposition();
    CheckQueue();
}

void ToasterFactory::CheckQueue()
{
    if (broadcast_queue.empty())
        return;
    // Copied before pop_front, which ends the life of the front element.
    auto next = broadcast_queue.front();
    broadcast_queue.pop_front();
    AddBroadcast(next);
}
