#pragma once
#include "net/catalogue/LoginRecords.h"
#include "net/records/PlayerRecords.h"
#include "net/transport/ZRArgs.h"
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the login chain hands to and reads from the layers above the catalogue: the
// account, player, city and hospital models, the static data and content bundles, and the
// platform's trackers. The client installs one implementation at start-up
// (Service<ILoginModels>); without it the chain still runs and seeds nothing.
class ILoginModels {
public:
    virtual ~ILoginModels() = default;

    // The signed argument maps of the line server, the game server and the start.
    virtual ZR::Net::ZRArgs LineSvrArgs() = 0;
    virtual ZR::Net::ZRArgs GameSvrArgs(int32_t kingdomId) = 0;
    virtual ZR::Net::ZRArgs StartGameArgs() = 0;

    // The line server's verification accepted the account.
    virtual void SeedAccount(const ZRServer::ReceiveVerifyLineServerVO& reply) = 0;
    virtual void SeedPlayer(const ZRServer::ReceiveInitPlayerVO& reply) = 0;
    virtual int64_t PlayerAllianceId() const = 0;
    virtual void SeedCity(const ZRServer::ReceiveInitCityVO& reply) = 0;
    virtual void SeedTroops(const ZRServer::ApiPlayerTroops& reply) = 0;
    virtual void SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list) = 0;
    virtual void SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list) = 0;

    // The static data version check and downloads; done runs once they are stored.
    virtual void LoadStaticData(std::function<void()> done) = 0;
    // The content bundles, not waited for.
    virtual void StartContentBundles() = 0;

    // The platform's attribution and tracking, told as the login gets through.
    virtual void SetAttributionUser(const std::string& userId) = 0;
    virtual void InitAttribution() = 0;
    virtual void TrackLoginGameServer() = 0;
    virtual void UploadUserData() = 0;
    virtual void UploadUserAllianceData() = 0;
    // Hands the current game language to the platform.
    virtual void ChangeSDKLanguage() = 0;
};
