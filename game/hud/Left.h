#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct Template;
class TweenPosition;
class UILabel;
class UISprite;
}
class HideWorkerBar;
class WorkerBar;

// The bars of the march panel by job uid, enumerated in the order they were added, except
// that an addition takes the place freed last (freed places are reused last freed first).
class WorkerBarTable final {
public:
    using Entry = std::pair<std::string, engine::Weak<WorkerBar>>;

    std::size_t Count() const { return m_count; }
    bool Contains(const std::string& uid) const { return Find(uid) != nullptr; }
    engine::Weak<WorkerBar>* Find(const std::string& uid);
    const engine::Weak<WorkerBar>* Find(const std::string& uid) const;
    void Add(const std::string& uid, engine::Weak<WorkerBar> bar);
    bool Remove(const std::string& uid);
    // The bars in enumeration order.
    std::vector<Entry> Entries() const;

private:
    std::vector<std::optional<Entry>> m_entries;
    std::vector<std::size_t> m_free;
    std::size_t m_count { 0 };
};

// The HUD's left region on the map: one bar for each march under way, a header with the
// count against the march slots, and a fold button past 30 rows. It keeps no model: the
// HUD mediator hands it the march jobs.
class Left final : public engine::Cloneable<Left> {
public:
    static constexpr std::string_view WORKER_BAR_PATH = "Prefabs/UI/Chrome/WorkerBar";
    static constexpr float ROW = 55, BAR_X = 2;
    static constexpr int BG_PAD = 48, BG_EMPTY = 42, BG_FOLDED = 1698, BG_FOLDED_EMPTY = 1692;
    static constexpr float FOLDED_BUTTON = 1650;

    WorkerBarTable workerbarDic;
    std::shared_ptr<engine::Template> workerBarPrefab;
    engine::Weak<engine::TweenPosition> workerBarTabel;
    engine::Weak<engine::UISprite> workerBarTabelBg;
    engine::Weak<engine::UILabel> workerBarTabelTitle, workerBarTabelNumber;
    engine::Weak<HideWorkerBar> hideWorkerButton;

    void UpdateMarch(const std::vector<ZRClient::WorkerPtr>& list);
    void RemoveMarch(const std::string& id);
    void UpdateWorkerBarTable();
    void SetWorkerBar(bool b);
    void HideWorkBar(bool isFolder);
    void onClickWokerBarNumber();
    void OnWorkerBarClick(ZRClient::WorkerPtr obj);
    void OnWorkerBarButtonClick(std::shared_ptr<WorkerBar> bar);

    void Awake() override;
    std::string_view TypeName() const override { return "Left"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void AddWorkerBar(const ZRClient::WorkerPtr& job);
    void LayoutWorkerBar();
    // The panel body's object; null without one.
    engine::SceneObject* Body() const;
    void Recall(const std::shared_ptr<WorkerBar>& bar);
    void ShowRally(const ZRClient::Worker& job, bool own);
    void SpeedUp(const ZRClient::WorkerPtr& job);
};
