#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportRecords.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}

// One resource line: the resource's name and its amount behind a colour and sign prefix.
class ReportResourceItem final : public engine::Cloneable<ReportResourceItem> {
public:
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblNumber;

    void SetData(const ZRClient::ReportResourceVO& vo, const std::string& prefix);

    std::string_view TypeName() const override { return "ReportResourceItem"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
