#include "tools/devserver/World.h"
#include <boost/json.hpp>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <set>

// The demo kingdom grown to the size of a live game: every demo row and reply kept, the
// tables filled up to the live counts (40 building levels, a hundred troop and trap
// types, two thousand items, fifty thousand texts) and the map replies to twenty thousand
// objects over the whole kingdom. Rows come from the demo's own rows, so the new ones read
// like them; all of it is drawn from the seed.

namespace devserver {

namespace {

namespace json = boost::json;

constexpr int kLevels = 40;
constexpr int kTiers = 20;
constexpr size_t kItems = 2000;
constexpr size_t kTexts = 50000;
constexpr size_t kMapObjects = 20000;
constexpr int kKingdomSize = 800;

using Row = std::vector<std::string>;

std::string Cell(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string Text(const TableCells& cells)
{
    std::string out;
    auto line = [&out](const Row& row) {
        for (size_t i = 0; i < row.size(); ++i)
            out += (i ? "," : "") + Cell(row[i]);
        out += '\n';
    };
    line(cells.header);
    for (const auto& row : cells.rows)
        line(row);
    return out;
}

// A table of the world to grow; written back when done.
class Table {
public:
    Table(World& world, const std::string& name) : m_text(world.tables.at(name).text)
    {
        std::string error;
        if (auto cells = ReadTable(m_text, error))
            m_cells = std::move(*cells);
    }
    ~Table() { m_text = Text(m_cells); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    size_t Column(const std::string& name) const
    {
        return static_cast<size_t>(std::find(m_cells.header.begin(), m_cells.header.end(), name) - m_cells.header.begin());
    }
    std::vector<Row>& Rows() { return m_cells.rows; }

private:
    std::string& m_text;
    TableCells m_cells;
};

double Number(const std::string& text)
{
    try {
        return text.empty() ? 0 : std::stod(text);
    } catch (const std::exception&) {
        return 0;
    }
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos && text != "-";
}

std::string Whole(double value) { return std::to_string(static_cast<int64_t>(std::llround(value))); }

// A row past the last of a run: numbers that grew from the row before to the last grow on
// by the same step; others are kept.
Row Extrapolated(const Row& before, const Row& last, int steps, const std::set<size_t>& fixed)
{
    Row row = last;
    for (size_t i = 0; i < row.size(); ++i) {
        if (fixed.count(i) || !IsNumber(last[i]) || !IsNumber(before[i]))
            continue;
        const double step = Number(last[i]) - Number(before[i]);
        const double value = Number(last[i]) + step * steps;
        row[i] = last[i].find('.') != std::string::npos ? std::to_string(value) : Whole(value);
    }
    return row;
}

// Runs of rows by their first cell grown to the level count, the level in column level.
void GrowRuns(World& world, const std::string& name, const std::string& levelColumn, int levels)
{
    Table table(world, name);
    const size_t level = table.Column(levelColumn);
    std::vector<Row> out;
    auto& rows = table.Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        out.push_back(rows[i]);
        const bool runEnds = i + 1 == rows.size() || rows[i + 1][0] != rows[i][0];
        if (!runEnds || i == 0 || rows[i - 1][0] != rows[i][0])
            continue;
        for (int lv = static_cast<int>(Number(rows[i][level])) + 1, step = 1; lv <= levels; ++lv, ++step) {
            Row row = Extrapolated(rows[i - 1], rows[i], step, { 0, level });
            row[level] = std::to_string(lv);
            out.push_back(std::move(row));
        }
    }
    rows = std::move(out);
}

// Each row's MAX_LEVEL is the last level of its run in the levels table: runs of a single
// level (an ability) are not grown, so their rows stay at one.
void MaxLevelsOfRuns(World& world, const std::string& name, const std::string& levelsName)
{
    std::map<std::string, std::string> last;
    {
        Table levels(world, levelsName);
        const size_t level = levels.Column("LEVEL");
        for (const auto& row : levels.Rows())
            last[row[0]] = row[level];
    }
    Table table(world, name);
    const size_t at = table.Column("MAX_LEVEL");
    for (auto& row : table.Rows())
        if (auto it = last.find(row[0]); it != last.end())
            row[at] = it->second;
}

void SetColumn(World& world, const std::string& name, const std::string& column, const std::string& value)
{
    Table table(world, name);
    const size_t at = table.Column(column);
    for (auto& row : table.Rows())
        row[at] = value;
}

// The English texts: key -> text, written back sorted.
class Texts {
public:
    explicit Texts(World& world) : m_table(world, "GDS_localization_en")
    {
        for (const auto& row : m_table.Rows())
            m_texts[row[0]] = row[1];
    }
    ~Texts()
    {
        auto& rows = m_table.Rows();
        rows.clear();
        for (const auto& [key, text] : m_texts)
            rows.push_back({ key, text });
    }
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;
    const std::string& Of(const std::string& key) { return m_texts[key]; }
    void Add(const std::string& key, std::string text) { m_texts.try_emplace(key, std::move(text)); }
    size_t Size() const { return m_texts.size(); }

private:
    Table m_table;
    std::map<std::string, std::string> m_texts;
};

const char* const kRoman[] = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII",
    "XVIII", "XIX", "XX" };

// More tiers of every troop and trap class, after the demo's.
void GrowTroops(World& world, Texts& texts)
{
    Table table(world, "GDS_units_levels");
    const size_t id = table.Column("ID"), level = table.Column("LEVEL"), name = table.Column("NAME"), req = table.Column("REQ_BUILDING_LV");
    std::map<std::string, std::vector<Row>> byClass;
    for (const auto& row : table.Rows())
        byClass[row[table.Column("TYPE")]].push_back(row);
    std::vector<Row> out;
    for (auto& [cls, rows] : byClass) {
        for (const auto& row : rows)
            out.push_back(row);
        if (rows.size() < 2)
            continue;
        const Row& before = rows[rows.size() - 2];
        const Row& last = rows.back();
        const int64_t lastId = static_cast<int64_t>(Number(last[id]));
        for (int tier = static_cast<int>(Number(last[level])) + 1, step = 1; tier <= kTiers; ++tier, ++step) {
            Row row = Extrapolated(before, last, step, { id, level, req });
            row[id] = std::to_string(lastId + step);
            row[level] = std::to_string(tier);
            row[name] = "troops." + row[id] + ".name";
            row[req] = std::to_string(std::min(kLevels, 2 * tier - 1));
            const std::string base = texts.Of("troops." + last[id] + ".name");
            texts.Add(row[name], "Veteran " + base + " " + kRoman[tier - 1]);
            texts.Add("troops." + row[id] + ".desc", "Tier " + std::to_string(tier) + ". " + texts.Of("troops." + last[id] + ".desc").substr(8));
            out.push_back(std::move(row));
        }
    }
    table.Rows() = std::move(out);
}

// Items up to the live count: copies of the demo's kinds under new ids.
void GrowItems(World& world, Texts& texts, std::mt19937_64& random)
{
    Table table(world, "GDS_items");
    const size_t id = table.Column("ID"), name = table.Column("NAME"), useable = table.Column("USEABLE");
    // Usable kinds only: materials, gems and runes have rows of their own tables.
    std::vector<Row> kinds;
    std::copy_if(table.Rows().begin(), table.Rows().end(), std::back_inserter(kinds), [&](const Row& row) { return row[useable] == "1"; });
    for (int64_t next = 100001; table.Rows().size() < kItems; ++next) {
        const Row& kind = kinds[random() % kinds.size()];
        Row row = kind;
        row[id] = std::to_string(next);
        row[name] = "item." + row[id] + ".name";
        texts.Add(row[name], texts.Of(kind[name]) + " (" + std::to_string(next % 97 + 2) + ")");
        texts.Add(row[name] + ".desc", texts.Of(kind[name] + ".desc"));
        table.Rows().push_back(std::move(row));
    }
}

// Texts of a live game beyond those the client names: chronicle lines of the kingdom.
void GrowTexts(Texts& texts, std::mt19937_64& random)
{
    static const char* const words[] = { "the", "kingdom", "lord", "banner", "river", "march", "alliance", "dragon", "castle", "harvest",
        "winter", "siege", "gold", "scout", "tower", "legend", "northern", "ancient", "brave", "silent", "gathers", "defends", "rides", "falls" };
    for (size_t n = 1; texts.Size() < kTexts; ++n) {
        std::string line;
        for (int w = 0, count = 12 + static_cast<int>(random() % 10); w < count; ++w)
            line += std::string(w ? " " : "") + words[random() % std::size(words)];
        line[0] = static_cast<char>(line[0] - 'a' + 'A');
        texts.Add("kingdom.chronicle." + std::to_string(n), line + ".");
    }
}

// The map reply with objects over the whole kingdom: monsters, resource sites and cities.
void GrowMap(World& world, std::mt19937_64& random)
{
    auto reply = world.replies.find(15001);
    if (reply == world.replies.end())
        return;
    json::value body = json::parse(reply->second);
    json::array& objects = body.as_object()["scene_objs"].emplace_array();
    std::set<std::pair<int64_t, int64_t>> taken;
    for (const auto& o : objects)
        taken.insert({ o.as_object().at("x").to_number<int64_t>(), o.as_object().at("y").to_number<int64_t>() });
    int64_t nextId = 900000;
    while (objects.size() < kMapObjects) {
        const int64_t x = static_cast<int64_t>(random() % kKingdomSize), y = static_cast<int64_t>(random() % kKingdomSize);
        if (!taken.insert({ x, y }).second)
            continue;
        const uint64_t kind = random() % 10;
        json::object o { { "obj_id", ++nextId }, { "x", x }, { "y", y } };
        if (kind < 4) {
            const int64_t level = 1 + static_cast<int64_t>(random() % 10);
            o["obj_type"] = 3;
            o["obj_typeid"] = 1000 + level;
            o["level"] = level;
            o["hp"] = 100;
        } else if (kind < 8) {
            const int64_t resource = 1 + static_cast<int64_t>(random() % 5);
            o["obj_type"] = resource + 3;
            const int64_t level = 1 + static_cast<int64_t>(random() % 5);
            o["obj_typeid"] = (resource - 1) * 5 + level;
            o["level"] = level;
            o["kind"] = 1;
        } else {
            o["obj_type"] = 2;
            o["obj_typeid"] = 1;
            o["player_id"] = 10000 + nextId % 100000;
            o["player_name"] = "Lord" + std::to_string(nextId % 100000);
            o["city_level"] = 1 + static_cast<int64_t>(random() % 25);
            o["name"] = "City" + std::to_string(nextId % 100000);
        }
        objects.push_back(std::move(o));
    }
    reply->second = json::serialize(body);
}

}

void GrowWorld(World& world, uint64_t seed)
{
    std::mt19937_64 random(seed);
    {
        Texts texts(world);
        GrowRuns(world, "GDS_building_levels", "LEVEL", kLevels);
        SetColumn(world, "GDS_buildings", "MAX_LEVEL", std::to_string(kLevels));
        GrowRuns(world, "GDS_research_levels", "LEVEL", 20);
        MaxLevelsOfRuns(world, "GDS_research", "GDS_research_levels");
        GrowRuns(world, "GDS_skill_levels", "LEVEL", 10);
        SetColumn(world, "GDS_skill", "MAX_LEVEL", "10");
        GrowTroops(world, texts);
        GrowItems(world, texts, random);
        for (int n = 1; n <= kLevels; ++n)
            texts.Add("effect.watchtower-" + std::to_string(n) + ".desc", "Shows more of each march coming to your city (" + std::to_string(n) + ").");
        GrowTexts(texts, random);
    }
    GrowMap(world, random);
}

}
