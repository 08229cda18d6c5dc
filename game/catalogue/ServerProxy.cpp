/*
 * Keeps the kingdom list in step with the server's data, answers lookups by id and world
 * coordinate, and manages the guest socket. SeedServers fills the list first and then links
 * neighbours through kingdomAt; the entries' outer bounds later follow those links back through
 * the registered proxy. Lookups scan the list in order, so the first match wins. EnterKingDom and
 * quitGuestKingDomSocket share currentGuestKingDom, which EnterKingDom sets only once the guest
 * socket has reported success.
 */
#include "game/catalogue/ServerProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "core/logging/ZRLog.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/KingdomRecords.h"
#include "net/records/ServerResponseVO.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include <array>
#include <set>
#include <string_view>

using ZRClient::ServerVO;

namespace {

// Follows one kind of neighbour to the last kingdom of the block and reads its bound.
// The server's bounds may overlap or link in a ring; a kingdom met a second time ends
// the walk at the last new one.
int32_t Farthest(const ServerVO& from, int32_t ServerVO::*next, int32_t ServerVO::*bound)
{
    auto proxy = ServerProxy::Instance();
    // Owns the entry that "at" points to after the first hop, so that it stays valid while the
    // walk reads it.
    std::shared_ptr<ServerVO> hold;
    const ServerVO* at = &from;
    std::set<int32_t> seen { from.world_id };
    // Both "none" (0) and "not yet computed" (-1) end the walk. With no registered proxy the
    // answer is this kingdom's own bound.
    while (proxy && at->*next > 0) {
        // With 1 linked right to 2 and 2 back to 1, the walk moves to 2, fails to insert 1 a
        // second time, and returns the bound of 2. An id missing from the list ends it the same
        // way.
        auto neighbour = proxy->GetServerById(at->*next);
        if (!neighbour || !seen.insert(neighbour->world_id).second)
            break;
        hold = std::move(neighbour);
        at = hold.get();
    }
    return at->*bound;
}

struct PopulationBand {
    std::string_view key;
    std::string_view colour;
};
// Indexed by ServerVO::population, so the order of the rows matters.
constexpr std::array<PopulationBand, 4> POPULATION_BANDS { {
    { "worldlist.low", "[66ff71]" },
    { "worldlist.medium", "[fff843]" },
    { "worldlist.high", "[ff6815]" },
    { "worldlist.veryhigh", "[ff6815]" },
} };

}

namespace ZRClient {

int32_t ServerVO::minX() const { return Farthest(*this, &ServerVO::left, &ServerVO::x_min); }
int32_t ServerVO::maxX() const { return Farthest(*this, &ServerVO::right, &ServerVO::x_max); }
int32_t ServerVO::minY() const { return Farthest(*this, &ServerVO::top, &ServerVO::y_min); }
int32_t ServerVO::maxY() const { return Farthest(*this, &ServerVO::bottom, &ServerVO::y_max); }

ZR::OutsideText ServerVO::kingdomName() const
{
    if (HasKing())
        return king_alliance_name;
    return world_name.empty() ? ZR::OutsideText(ZR::Translate("common.kingdom")) : ZR::OutsideText(world_name);
}

std::string ServerVO::OpenStatus() const { return ZR::Translate(open_status == 1 ? "worldlist.public" : "worldlist.protected"); }

std::string ServerVO::populationStatus() const
{
    // A population outside the table reads as the lowest band, without a colour tag.
    if (population < 0 || population >= static_cast<int32_t>(POPULATION_BANDS.size()))
        return ZR::Translate(POPULATION_BANDS[0].key);
    const auto& band = POPULATION_BANDS[static_cast<size_t>(population)];
    std::string text = ZR::Translate(band.key);
    // Right-to-left languages get the tags in mirrored order: population 1 gives "[-]", the text,
    // then "[fff843]", where other languages get "[fff843]" and then the text.
    if (LanguageManager::isGameLangRTL())
        return "[-]" + text + std::string(band.colour);
    return std::string(band.colour) + text;
}

std::string ServerVO::Address() const { return NetAPI::SocketAddress(ip, std::to_string(port)); }

}

void ServerProxy::SeedServers(const ZRServer::ReceiveKingDomVO& vo)
{
    // Entries of the former list live on for whoever still holds them, currentGuestKingDom
    // included. This is why kingdoms are compared by world_id and not by pointer.
    servers.clear();
    for (const auto& k : vo.servers) {
        auto s = std::make_shared<ServerVO>();
        s->world_id = k.world_id;
        s->world_name = k.world_name;
        s->open_status = k.open_status;
        s->population = k.population;
        s->age = k.age;
        s->ip = k.ip;
        s->port = k.port;
        s->x_min = k.x_min;
        s->y_min = k.y_min;
        s->x_max = k.x_max;
        s->y_max = k.y_max;
        s->maintenance_time = k.maintaince_time;
        s->king_flag = k.kingdom_flag;
        s->king_player_id = k.king_player_id;
        s->has_throne_contest = k.has_throne_contest;
        s->king_alliance_name = k.king_alliance_name;
        s->king_alliance_tag = k.king_alliance_tag;
        s->king_player_name = k.king_player_name;
        s->king_city_x = k.king_city_x;
        s->king_city_y = k.king_city_y;
        servers.push_back(std::move(s));
    }
    // Probes one cell outside an edge and one cell in from a corner; 64-bit so that
    // bounds at the ends of int32 from the server cannot overflow.
    auto neighbour = [this](int64_t x, int64_t y) {
        int32_t id = kingdomAt(x, y);
        return id == NO_KINGDOM ? 0 : id;
    };
    // Linking needs a second pass: kingdomAt searches the whole list, and a kingdom not yet added
    // would be missed. For bounds 0 to 99 on both axes the probes are top (1, -1), bottom (98,
    // 100), left (-1, 1) and right (100, 98).
    for (const auto& s : servers) {
        s->top = neighbour(int64_t { s->x_min } + 1, int64_t { s->y_min } - 1);
        s->bottom = neighbour(int64_t { s->x_max } - 1, int64_t { s->y_max } + 1);
        s->left = neighbour(int64_t { s->x_min } - 1, int64_t { s->y_min } + 1);
        s->right = neighbour(int64_t { s->x_max } + 1, int64_t { s->y_max } - 1);
    }
}

void ServerProxy::SeedServerFlag(const ZRServer::ApiServerKingFlag& kingFlag)
{
    // When the own kingdom is not listed the king data is dropped, but the notification below
    // still goes out.
    if (auto self = GetSelfServerVO()) {
        self->has_throne_contest = kingFlag.has_throne_contest;
        self->king_flag = kingFlag.flag;
        self->king_alliance_name = kingFlag.alliance_name;
        self->king_alliance_tag = kingFlag.alliance_tag;
        self->king_player_name = kingFlag.player_name;
        self->king_player_id = kingFlag.player_id;
        self->king_city_x = kingFlag.x;
        self->king_city_y = kingFlag.y;
    }
    DefaultNotication::Send(DefaultNotication::UPDATE_SERVER_FLAG);
}

std::vector<ServerProxy::ServerPtr> ServerProxy::getOtherServers(int32_t selfKid) const
{
    // The result shares its entries with the list, so a change to one shows in both. An id that is
    // not listed excludes nothing.
    std::vector<ServerPtr> out;
    for (const auto& s : servers)
        if (s->world_id != selfKid)
            out.push_back(s);
    return out;
}

ServerProxy::ServerPtr ServerProxy::GetServerById(int32_t serverid) const
{
    for (const auto& s : servers)
        if (s->world_id == serverid)
            return s;
    return nullptr;
}

ServerProxy::ServerPtr ServerProxy::GetSelfServerVO() const { return GetServerById(ZRGameVO::kid); }

ServerProxy::ServerPtr ServerProxy::GetCurrentServerVO() const
{
    if (auto viewed = GetServerById(ZRGameVO::CurrentKid))
        return viewed;
    return GetSelfServerVO();
}

std::string ServerProxy::GetAddressByKid(int32_t serverid) const
{
    if (auto s = GetServerById(serverid))
        return s->Address();
    ZRLog::PrintfError("no address for kingdom " + std::to_string(serverid) + ": not in the kingdom list");
    return {};
}

MapCoord ServerProxy::GetOffsetCoordByKid(int32_t kid) const
{
    if (auto s = GetServerById(kid))
        return MapCoord(s->x_min, s->y_min);
    return MapCoord::zero;
}

int32_t ServerProxy::kingdomAt(int64_t x, int64_t y) const
{
    for (const auto& s : servers)
        if (s->Contains(x, y))
            return s->world_id;
    return NO_KINGDOM;
}

int32_t ServerProxy::GetKingIDByWorldCoord(int32_t x, int32_t y) const { return kingdomAt(x, y); }

int32_t ServerProxy::GetKingDomByWorldCoord(int32_t x, int32_t y) const
{
    int32_t id = kingdomAt(x, y);
    return id == NO_KINGDOM ? 0 : id;
}

int32_t ServerProxy::GetKingDomByWorldCoord(const MapCoord& center) const { return GetKingDomByWorldCoord1(center.x, center.y); }

int32_t ServerProxy::GetKingDomByWorldCoord1(int32_t x, int32_t y) const
{
    int32_t id = kingdomAt(x, y);
    return id == NO_KINGDOM ? ZRGameVO::kid : id;
}

// The kingdom must not be null; each caller has checked it. The socket is found by the entry's
// address.
void ServerProxy::closeGuest(const ServerPtr& kingdom) { ZR::Net::ZRNet::Instance().Close(kingdom->Address(), true, false); }

void ServerProxy::quitGuestKingDomSocket(int32_t kid)
{
    auto kingdom = GetServerById(kid);
    if (!kingdom)
        return;
    closeGuest(kingdom);
    // The guest kingdom is the one whose socket is open; this one no longer is.
    if (currentGuestKingDom && currentGuestKingDom->world_id == kid)
        currentGuestKingDom.reset();
}

bool ServerProxy::EnterKingDom(int32_t kid, std::function<void(const ServerPtr&)> callBack, std::function<void()> onFailed)
{
    auto kingdom = GetServerById(kid);
    if (!kingdom)
        return false;
    // The own kingdom needs no guest socket: another kingdom's is closed first, and the call back
    // runs before this method returns.
    if (kid == ZRGameVO::kid) {
        if (currentGuestKingDom && currentGuestKingDom->world_id != kid) {
            closeGuest(currentGuestKingDom);
            currentGuestKingDom.reset();
        }
        if (callBack)
            callBack(kingdom);
        return true;
    }
    if (currentGuestKingDom) {
        // This guest socket is already verified, so it is used again and the call back runs at
        // once, with the entry from the present list.
        if (currentGuestKingDom->world_id == kid) {
            if (callBack)
                callBack(kingdom);
            return true;
        }
        // The former guest is closed before the next one is requested, and forgotten at once, so a
        // failed request leaves no guest recorded. The own kingdom's socket is never closed here.
        if (currentGuestKingDom->world_id != ZRGameVO::kid) {
            closeGuest(currentGuestKingDom);
            currentGuestKingDom.reset();
        }
    }
    auto net = NetProxy::Instance();
    // Neither the call back nor onFailed runs on this path; the false result is the only sign. A
    // former guest has been closed by now.
    if (!net) {
        ZRLog::PrintfWarning("no request catalogue to open the guest socket of kingdom " + std::to_string(kid));
        return false;
    }
    // The socket's answer may come after this proxy is gone. The handlers hold only a weak
    // reference to the token, so they can tell without keeping the proxy alive.
    std::weak_ptr<const bool> alive = m_lifetime;
    net->OpenGuestSocket(
        kingdom->Address(), kid,
        [this, alive, kingdom, callBack = std::move(callBack)] {
            // Must come before any use of the captured "this", which dangles once the token has
            // expired.
            if (alive.expired())
                return;
            // Recorded before the call back, so that the caller's code already sees the new guest.
            // The entry is the one looked up at the request, even if the list was replaced
            // meanwhile.
            currentGuestKingDom = kingdom;
            if (callBack)
                callBack(kingdom);
        },
        [alive, onFailed = std::move(onFailed)] {
            // Touches no member, but still drops the report when the proxy that took the request
            // is gone.
            if (!alive.expired() && onFailed)
                onFailed();
        });
    return true;
}
