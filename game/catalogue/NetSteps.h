#pragma once
#include "core/utils/FlatMap.h"
#include "game/catalogue/NetEntry.h"
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZRServer {
struct AllianceInfoVO;
struct ApiBuffVO;
struct ApiBuildingVO;
struct ApiJobVO;
struct ApiPlayerConfig;
struct ApiReceiveRewardsVO;
struct ApiResourceVO;
struct ReceiveInitCityVO;
struct WishTreeVO;
}

// The steps reply handlers are made of, each over one part of the reply record. A part
// the reply left out (a null record, an absent map or list) is nothing to apply: its
// step is skipped and logged once with the code, and the steps after it still run.
namespace NetSteps {

using Counts = ZR::IdCounts;

// The models' operations the catalogue's replies share.
namespace Apply {
void SeedResource(const ZRServer::ApiResourceVO& resource);
void SeedConfig(const ZRServer::ApiPlayerConfig& config);
void ChangeItems(const Counts& items);
void SeedItems(const Counts& items);
void SeedWorker(const ZRServer::ApiJobVO& job);
void SeedBuilding(const ZRServer::ApiBuildingVO& building);
void SeedCollectedBuilding(const ZRServer::ApiBuildingVO& building);
void SeedCity(const ZRServer::ReceiveInitCityVO& city);
void SeedTroops(const Counts& troops);
void SeedTraps(const Counts& traps);
void SeedHospital(const std::optional<Counts>& holdTroops);
void SeedResearchs(const Counts& techs);
void SeedBuff(const ZRServer::ApiBuffVO& buff);
void SeedRewards(const ZRServer::ApiReceiveRewardsVO& rewards);
void SeedWish(const ZRServer::WishTreeVO& wish);
void SeedAlliance(const ZRServer::AllianceInfoVO& alliance);
void Notify(std::string_view name);
void Toast(std::string_view key, std::string_view icon);
}

namespace detail {
template <typename M> struct PartOf {
    using type = M;
    static const M* Get(const M& m) { return &m; }
};
template <typename T> struct PartOf<std::shared_ptr<T>> {
    using type = T;
    static const T* Get(const std::shared_ptr<T>& m) { return m.get(); }
};
template <typename T> struct PartOf<std::optional<T>> {
    using type = T;
    static const T* Get(const std::optional<T>& m) { return m ? &*m : nullptr; }
};
template <typename M>
using Part = typename PartOf<M>::type;

// The member's JSON key, from the record's description.
template <typename C, typename M>
std::string_view MemberName(M C::*member)
{
    std::string_view name = "part";
    boost::mp11::mp_for_each<boost::describe::describe_members<C, boost::describe::mod_public | boost::describe::mod_inherited>>([&](auto d) {
        if constexpr (std::is_same_v<std::remove_const_t<decltype(d.pointer)>, M C::*>)
            if (d.pointer == member)
                name = d.name;
    });
    return name;
}
}

// apply(part) when the reply has the part.
template <typename C, typename M>
struct PartStep {
    M C::*member;
    void (*apply)(const detail::Part<M>&);

    template <typename R>
    typename NetStep<R>::Run For() const
    {
        static_assert(std::is_base_of_v<C, R> || std::is_same_v<C, R>, "a member of the reply record");
        return [member = member, apply = apply, name = detail::MemberName(member)](const R& reply, NetCall<R>& call) {
            if (const auto* part = detail::PartOf<M>::Get(reply.*member))
                apply(*part);
            else
                call.Skipped(name);
        };
    }
};
template <typename C, typename M>
PartStep<C, M> Part(M C::*member, void (*apply)(const detail::Part<M>&))
{
    return { member, apply };
}

// apply(member) as it came, present or not (a model that also acts on "absent").
template <typename C, typename M>
struct WholeStep {
    M C::*member;
    void (*apply)(const M&);

    template <typename R>
    typename NetStep<R>::Run For() const
    {
        return [member = member, apply = apply](const R& reply, NetCall<R>&) { apply(reply.*member); };
    }
};
template <typename C, typename M>
WholeStep<C, M> Whole(M C::*member, void (*apply)(const M&))
{
    return { member, apply };
}

// A name-only notification.
struct NotifyStep {
    std::string_view name;
    template <typename R>
    typename NetStep<R>::Run For() const
    {
        return [name = name](const R&, NetCall<R>&) { Apply::Notify(name); };
    }
};
inline NotifyStep Notify(std::string_view name) { return { name }; }

// The translation of key as a toast with icon, at once.
struct ToastStep {
    std::string_view key, icon;
    template <typename R>
    typename NetStep<R>::Run For() const
    {
        return [key = key, icon = icon](const R&, NetCall<R>&) { Apply::Toast(key, icon); };
    }
};
inline ToastStep Toast(std::string_view key, std::string_view icon) { return { key, icon }; }

// The caller's callback, with the record or with nothing, as the method took it.
struct CallBackStep {
    template <typename R>
    typename NetStep<R>::Run For() const
    {
        return [](const R& reply, NetCall<R>& call) { call.Back(reply); };
    }
};
inline CallBackStep CallBack() { return {}; }

// The caller's callback with one part of the reply (NetCall::CallbackWith).
template <typename C, typename M>
struct CallBackWithStep {
    M C::*member;
    template <typename R>
    typename NetStep<R>::Run For() const
    {
        return [member = member, name = detail::MemberName(member)](const R& reply, NetCall<R>& call) {
            if (const auto* part = detail::PartOf<M>::Get(reply.*member))
                call.BackWith(*part);
            else
                call.Skipped(name);
        };
    }
};
template <typename C, typename M>
CallBackWithStep<C, M> CallBackWith(M C::*member)
{
    return { member };
}

// A caller's callback of a std::map for a reply's id counts (NetCall::CallbackWith);
// empty for an empty one, so that none is registered.
inline std::function<void(const Counts&)> AsMapCallback(std::function<void(const std::map<std::string, int32_t>&)> callback)
{
    if (!callback)
        return {};
    return [callback = std::move(callback)](const Counts& counts) { callback(ZR::ToMap(counts)); };
}


// PlayerProxy.SeedResource(player_resource)
template <typename C>
auto SeedResource(std::shared_ptr<ZRServer::ApiResourceVO> C::*m) { return Part(m, &Apply::SeedResource); }
// PlayerProxy.SeedConfig(player_config)
template <typename C>
auto SeedConfig(std::shared_ptr<ZRServer::ApiPlayerConfig> C::*m) { return Part(m, &Apply::SeedConfig); }
// ItemProxy.ChangePlayerItems(items)
template <typename C>
auto ChangeItems(std::optional<Counts> C::*m) { return Part(m, &Apply::ChangeItems); }
// ItemProxy.SeedPlayerItems(items)
template <typename C>
auto SeedItems(std::optional<Counts> C::*m) { return Part(m, &Apply::SeedItems); }
// CityProxy.SeedWorker(job, false)
template <typename C>
auto SeedWorker(std::shared_ptr<ZRServer::ApiJobVO> C::*m) { return Part(m, &Apply::SeedWorker); }
// CityProxy.SeedBuilding(building, false)
template <typename C>
auto SeedBuilding(std::shared_ptr<ZRServer::ApiBuildingVO> C::*m) { return Part(m, &Apply::SeedBuilding); }
// CityProxy.SeedBuilding(building, true): the collect flag.
template <typename C>
auto SeedCollectedBuilding(std::shared_ptr<ZRServer::ApiBuildingVO> C::*m) { return Part(m, &Apply::SeedCollectedBuilding); }
// CityProxy.Seed(city, false)
template <typename C>
auto SeedCity(std::shared_ptr<ZRServer::ReceiveInitCityVO> C::*m) { return Part(m, &Apply::SeedCity); }
// CityProxy.SeedTroops(troops)
template <typename C>
auto SeedTroops(std::optional<Counts> C::*m) { return Part(m, &Apply::SeedTroops); }
// CityProxy.SeedTraps(traps)
template <typename C>
auto SeedTraps(std::optional<Counts> C::*m) { return Part(m, &Apply::SeedTraps); }
// HospitalProxy.SeedHospital(hold_troops), which announces the hospital also for none.
template <typename C>
auto SeedHospital(std::optional<Counts> C::*m) { return Whole(m, &Apply::SeedHospital); }
// ResearchProxy.SeedPlayerResearchs(techs, false)
template <typename C>
auto SeedResearchs(std::optional<Counts> C::*m) { return Part(m, &Apply::SeedResearchs); }
// BuffProxy.SeedPlayerBuff(player_buff)
template <typename C>
auto SeedBuff(std::shared_ptr<ZRServer::ApiBuffVO> C::*m) { return Part(m, &Apply::SeedBuff); }
// GameRewardsProxy.SeedRewards(rewards)
template <typename C>
auto SeedRewards(std::shared_ptr<ZRServer::ApiReceiveRewardsVO> C::*m) { return Part(m, &Apply::SeedRewards); }
// WishingTreeProxy.Seed(player_wish, reward rate 0)
template <typename C>
auto SeedWish(std::shared_ptr<ZRServer::WishTreeVO> C::*m) { return Part(m, &Apply::SeedWish); }
// AllianceProxy.SeedAllianceVO(alliance, no titles, counts 0)
template <typename C>
auto SeedAlliance(std::shared_ptr<ZRServer::AllianceInfoVO> C::*m) { return Part(m, &Apply::SeedAlliance); }

}
