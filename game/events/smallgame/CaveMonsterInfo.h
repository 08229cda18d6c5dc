#pragma once
#include <memory>
#include <vector>

namespace ZRServer {
struct ApiCaveMonsterVO;
}
struct MonsterGameGDS;

// The monster now fought: its tier row and the server's record. The model holds one, made
// once and re-seeded in place, so the screens that keep it see each new record.
class CaveMonsterInfo final {
public:
    // The tier row of the record's type, or none.
    std::shared_ptr<MonsterGameGDS> gds;
    // The server's record, or none before the first reply. Screens change its chest
    // entries in place while a pick is under way.
    std::shared_ptr<ZRServer::ApiCaveMonsterVO> api;

    // gds = the first row of tiers of the record's type; api = the record.
    void Seed(const std::shared_ptr<ZRServer::ApiCaveMonsterVO>& record, const std::vector<std::shared_ptr<MonsterGameGDS>>& tiers);
    // Hit points left over the full hit points of the mode; 0 without a row, a record or
    // full hit points.
    float hpPercent() const;
};
