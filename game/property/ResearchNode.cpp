#include "game/property/ResearchNode.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

void ResearchNode::RemapReferences(const engine::ReferenceMap& map) { map.Remap(name); }
