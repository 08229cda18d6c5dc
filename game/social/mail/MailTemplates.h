#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string>

class LinkButton;
class MessageHeadItem;
class PrefabLib;
class ZRListView;

// The mailbox's own templates: the mailbox and compose pages and the mail templates under
// "Prefabs/UI/Message/" of the kinds built so far.
class MailTemplates final {
public:
    static void Register();
    static void AddTo(PrefabLib& lib);

    // The pieces the other mail templates share: the mail list, the head picture row
    // (hidden) and a tappable coordinate.
    using Obj = std::shared_ptr<engine::SceneObject>;
    static constexpr float LIST_WIDTH = 960;
    static std::shared_ptr<ZRListView> ReportList(const Obj& parent, engine::Vector3 at, float cellHeight);
    static std::shared_ptr<MessageHeadItem> HeadRow(const Obj& parent);
    static std::shared_ptr<LinkButton> CoordLink(const Obj& parent, const std::string& name, engine::Vector3 at);
};
