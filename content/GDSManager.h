#pragma once
#include "content/csv/BestCSVMap.h"
#include "content/tables/AllianceTables.h"
#include "content/tables/BuildingTables.h"
#include "content/tables/DragonTables.h"
#include "content/tables/EquipTables.h"
#include "content/tables/GDS.h"
#include "content/tables/GDSError.h"
#include "content/tables/GDSTables.h"
#include "content/tables/ItemTables.h"
#include "content/tables/QuestTables.h"
#include "content/tables/ResearchTables.h"
#include "content/tables/TableKinds.h"
#include "content/tables/TroopTables.h"
#include "core/download/DownLoad.h"
#include "core/mvc/Proxy.h"
#include "core/services/IGDSManager.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Game configuration: id -> the value as text.
using GameConfigMap = OrderedMap<int32_t, std::string>;

// The static data store: one table per CSV text, each parsed on its first use and kept
// for the proxy's life. A table that fails to build throws GDSError to whoever touched
// it (logged with the table, row and reason): a header-mapped table stays unbuilt and
// is tried again on its next use, a table read by position keeps what it had read.
//
// A load asks the game server for every table's version (GDSVersionController), takes
// each table built in, cached or downloaded into the cache, then builds the word filter
// and installs the translations one frame apart before it calls back.
class GDSManager final : public ZR::MVC::Proxy, public IGDSManager {
public:
    static constexpr std::string_view NAME = "GDSManager";

    GDSManager();
    static std::shared_ptr<GDSManager> Instance();

    // Starts a load; callback runs once, when the store is ready. The download folder of
    // the home kingdom is created first.
    void Load(std::function<void()> callback);
    // Starts every download the statuses ask for, all at once; with none, the staged
    // initialisation.
    void DownloadnCacheGDS();
    // One finished download: cached, counted, and the last one starts the staged
    // initialisation. A failure is tried again after a growing wait, then reported as
    // CONNECT_FAILED and the load waits.
    void OnComplete(const DownLoadResponse& response);
    // Word filter now, translations next frame, the load's callback a frame later.
    void InitSpecialGDS();
    // The staged steps; each first tells the loading screen.
    void InitWordFilter() override;
    void InitI18n() override;

    // The whole text of a table: a text handed in, else where its status says (the
    // built-in resource "GDS/<name>" or its cache file). Before any version list has been
    // applied the built-in copies serve. Nothing (logged "GDS: <name> not find!") for a
    // table without status or text.
    std::optional<std::string> GetGDS(std::string_view gds);
    // The same without a copy: the text handed in, or the one just read.
    std::shared_ptr<const std::string> GetSharedGDS(std::string_view gds);
    // The rows of a header-mapped table; bind csv to T right before.
    template <typename T>
    std::vector<T> GetGDS(std::string_view gds);
    // A table's text in place of its built-in copy, for the tables built after this.
    void SetGDSText(std::string_view gds, std::string text);

    // The one shared header-mapped reader.
    BestCSVMap csv;

    // The tables of the catalogue (content/tables/GDSTables.h), each built on first use.
#define ZR_GDS_ACCESSOR(name, Row, table, Kind) \
    tables::Kind::Table<Row>& name() { return Lazy(m_##name, &GDSManager::Build_##name); }
    ZR_GDS_TABLES(ZR_GDS_ACCESSOR)
#undef ZR_GDS_ACCESSOR

    // Game configuration (GameConfigGDS reads it): built on first use; an empty map, not
    // kept, while the table has no text. A repeated id stops the build with GDSError and
    // keeps the entries before it.
    const GameConfigMap& gameconfigGDS();

    // Lookups; nothing for an unknown key.
    std::shared_ptr<BuildingGDS> GetBuildingGDS(int32_t type_id);
    // The lower-cased type name; "ground" for an unknown type.
    std::string FindBuildingType(int32_t type_id);
    // The level clamped to 1..40, within the type's own run of levels.
    std::shared_ptr<BuildingLevelGDS> GetBuildingLevelGDS(int32_t type_id, int32_t level);
    GDSList<BuildingLevelGDS> GetBuildingLevels(int32_t type_id);
    std::shared_ptr<ItemGDS> GetItemGDS(int32_t id);
    std::shared_ptr<TitleGDS> GetTitleGDS(int32_t title);
    std::shared_ptr<MaterialGDS> GetMaterialGDS(int32_t ItemID);
    GDSList<MaterialGDS> GetMaterialsGDSByType(int32_t type);

private:
#define ZR_GDS_BUILDER(name, Row, table, Kind) void Build_##name();
    ZR_GDS_TABLES(ZR_GDS_BUILDER)
#undef ZR_GDS_BUILDER
    // The list and the map one load of GDS_resources, or of GDS_equip_material, fills.
    void BuildJoint(std::type_identity<ResourcesGDS>);
    void BuildJoint(std::type_identity<MaterialGDS>);

    template <typename C>
    C& Lazy(std::optional<C>& field, void (GDSManager::*init)())
    {
        if (!field)
            (this->*init)();
        if (!field)
            throw GDSError("GDS: a table builder left its table unbuilt");
        return *field;
    }

    // Shared by the builders (content/tables/TableBuilders.h).
    template <typename Kind, typename T, typename C>
    void BuildTable(std::string_view gds, std::optional<C>& field);
    template <typename T>
    GDSList<T> LoadHeaderList(std::string_view gds);
    template <typename K, typename T, typename Key>
    void FillMap(std::string_view gds, GDSMap<K, T>& map, const GDSList<T>& rows, Key key);
    template <typename T, typename C, typename Insert>
    void LoadIndexTable(std::string_view gds, std::optional<C>& field, Insert insert);
    template <typename T>
    void LoadLevelRuns(std::string_view gds, std::optional<GDSLevelRuns<T>>& field);
    [[noreturn]] static void Fail(std::string_view gds, const csv::Error& error);
    void StartDownload(const std::string& gds, int32_t ver);
    void RetryLater(const std::string& gds, int32_t ver, float seconds);

    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> m_texts;
    std::function<void()> m_loadCallback;
    // Tables being downloaded -> attempts so far.
    std::map<std::string, int32_t, std::less<>> m_downloads;
    // Download and routine callbacks that outlive the store find it gone.
    std::shared_ptr<int> m_life { std::make_shared<int>(0) };
    std::optional<GameConfigMap> m_gameconfigGDS;
    // The item rows by id (the first of an id), made with the item table: an inventory
    // seeds one look-up an item, not one walk of the table.
    std::optional<std::unordered_map<int32_t, std::shared_ptr<ItemGDS>>> m_itemsById;

#define ZR_GDS_MEMBER(name, Row, table, Kind) std::optional<tables::Kind::Table<Row>> m_##name;
    ZR_GDS_TABLES(ZR_GDS_MEMBER)
#undef ZR_GDS_MEMBER
};

template <typename T>
std::vector<T> GDSManager::GetGDS(std::string_view gds)
{
    auto text = GetSharedGDS(gds);
    if (!text)
        throw GDSError("GDS: " + std::string(gds) + " not find!");
    auto result = csv.loadCsvFromString<T>(*text);
    if (!result.Ok())
        Fail(gds, *result.error);
    return std::move(result.rows);
}
