#include "game/map/MapDragLayer.h"
#include "engine/input/GestureRecognizer.h"

void MapDragLayer::EnterPlace(const std::shared_ptr<ZRClient::AllianceBuildingVO>&, int32_t, int32_t) { }
void MapDragLayer::ExitPlace(const std::shared_ptr<ZRClient::AllianceBuildingVO>&, int32_t, int32_t) { }
void MapDragLayer::OnPlace() { }
void MapDragLayer::OnCancel() { }
bool MapDragLayer::CheckPosition() { return false; }
void MapDragLayer::OnDragStart(engine::Vector2) { }
void MapDragLayer::OnDrag(engine::Vector2) { }
void MapDragLayer::OnDragEnd(engine::Vector2) { }
bool MapDragLayer::isInScreen(float, float) const { return false; }
void MapDragLayer::SetCellPosition(engine::Vector3) { }
void MapDragLayer::SetEnabled(bool) { }
void MapDragLayer::Awake() { }
void MapDragLayer::Update() { }

const engine::MethodTable& MapDragLayer::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MapDragLayer>(engine::Component::Methods(), {
        { "OnPlace", &MapDragLayer::OnPlace },
        { "OnCancel", &MapDragLayer::OnCancel },
    });
    return t;
}
