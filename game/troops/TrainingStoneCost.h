#pragma once
#include "engine/Component.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include <cstdint>
#include <memory>

// The training stones of a cost: their small picture, and the held count with "/" and the
// needed count just right of it, as the training and healing screens show them.
namespace TrainingStoneCost {

void LoadIcon(const std::shared_ptr<engine::UITexture>& stones, engine::Component* owner);
void ShowCounts(const engine::Weak<engine::UILabel>& have, const engine::Weak<engine::UILabel>& cost, int64_t held, int64_t needed);

}
