#pragma once
#include "net/catalogue/ILoginModels.h"

// The login chain's road into the models above the catalogue: the account, player, city
// and hospital proxies, the static data store, the content bundles and the platform.
class LoginModels final : public ILoginModels {
public:
    ZR::Net::ZRArgs LineSvrArgs() override;
    ZR::Net::ZRArgs GameSvrArgs(int32_t kingdomId) override;
    ZR::Net::ZRArgs StartGameArgs() override;
    void SeedAccount(const ZRServer::ReceiveVerifyLineServerVO& reply) override;
    void SeedPlayer(const ZRServer::ReceiveInitPlayerVO& reply) override;
    int64_t PlayerAllianceId() const override;
    void SeedCity(const ZRServer::ReceiveInitCityVO& reply) override;
    void SeedTroops(const ZRServer::ApiPlayerTroops& reply) override;
    void SeedBuildings(const std::vector<ZRServer::ApiBuildingVO>& list) override;
    void SeedWorkers(const std::vector<ZRServer::ApiJobVO>& list) override;
    void LoadStaticData(std::function<void()> done) override;
    void StartContentBundles() override;
    void SetAttributionUser(const std::string& userId) override;
    void InitAttribution() override;
    void TrackLoginGameServer() override;
    void UploadUserData() override;
    void UploadUserAllianceData() override;
    void ChangeSDKLanguage() override;
};
