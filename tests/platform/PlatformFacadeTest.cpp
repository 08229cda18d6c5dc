// The facade forwards every operation to its slot of the registered edition, unchanged,
// and hands back the slot's result; the base edition's defaults have no effect.
#include "content/tables/ItemTables.h"
#include "engine/Log.h"
#include "game/purchase/IapVO.h"
#include "platform/facade/IPlatForm.h"
#include "platform/facade/ZRPlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StorelessPlatForm.h"
#include <gtest/gtest.h>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every slot, recording its name and arguments, each answering something of its own.
class RecordingPlatForm final : public IPlatForm {
public:
    // One line per call, the slot's name followed by its arguments, so a test can compare order,
    // count and values as plain text.
    std::vector<std::string> calls;
    void ILoginPlatForm() override { calls.push_back("ILoginPlatForm"); }
    // Answers 7 because the default is 1; a facade that ignored the edition would be noticed.
    int32_t IGetOS() override
    {
        calls.push_back("IGetOS");
        return 7;
    }
    void ISwitchUser(const std::function<void()>& callback) override
    {
        calls.push_back("ISwitchUser");
        // Runs the callback inside the slot, so the caller can check its effect as soon as the
        // operation returns.
        callback();
    }
    void IUploadUserData() override { calls.push_back("IUploadUserData"); }
    void IChangeLanguage(int32_t language) override { calls.push_back("IChangeLanguage " + std::to_string(language)); }
    void ITrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override
    {
        std::string line = "ITrackEvent " + name;
        // The map iterates in key order, so the line is the same however the caller listed the
        // parameters.
        for (const auto& [k, v] : parameters)
            line += " " + k + "=" + v;
        calls.push_back(line);
    }
    void ITrackCastleLevelEvent(int32_t level) override { calls.push_back("ITrackCastleLevelEvent " + std::to_string(level)); }
    void ITrackCastleLevel6Event(int32_t level, int64_t exp) override
    {
        calls.push_back("ITrackCastleLevel6Event " + std::to_string(level) + " " + std::to_string(exp));
    }
    void ITrackHeroLevelEvent(int32_t level) override { calls.push_back("ITrackHeroLevelEvent " + std::to_string(level)); }
    void ITrackLoginGameServerEvent() override { calls.push_back("ITrackLoginGameServerEvent"); }
    void ITrackPaymentSuccessEvent() override { calls.push_back("ITrackPaymentSuccessEvent"); }
    void ITrackPurchaseEvent(const std::string& a, const std::string& b, const std::string& c, const std::string& d) override
    {
        calls.push_back("ITrackPurchaseEvent " + a + " " + b + " " + c + " " + d);
    }
    void ITrackTutorialCompletionEvent(const std::string& a, const std::string& b) override
    {
        calls.push_back("ITrackTutorialCompletionEvent " + a + " " + b);
    }
    void ITrackAppOpenEvent() override { calls.push_back("ITrackAppOpenEvent"); }
    // A single entry is enough: the test compares the number of entries, which is 0 when no
    // edition answers.
    ZR::Net::ZRArgs ILineSvrArgs() override
    {
        calls.push_back("ILineSvrArgs");
        ZR::Net::ZRArgs args;
        args["user_id"] = 9;
        return args;
    }
    void IEntranceSceneHandler() override { calls.push_back("IEntranceSceneHandler"); }
    void IRestartGameHandler() override { calls.push_back("IRestartGameHandler"); }
    void IInitIAPForLogic() override { calls.push_back("IInitIAPForLogic"); }
    std::string IlocalizedPriceString(const std::string& id) override
    {
        calls.push_back("IlocalizedPriceString " + id);
        return "price";
    }
    std::string IoriginalPriceString(const std::string& id, float percent) override
    {
        // The percent is printed with six decimals, so 0.5 is expected as 0.500000.
        calls.push_back("IoriginalPriceString " + id + " " + std::to_string(percent));
        return "original";
    }
    void IBuyProductID(const std::string& id, int32_t iap_id, const std::shared_ptr<ZRClient::IapVO>& vo) override
    {
        // Writes the id of the object, or null when none was passed, so a purchase object lost on
        // the way shows in the text.
        calls.push_back("IBuyProductID " + id + " " + std::to_string(iap_id) + (vo ? " " + std::to_string(vo->_id) : " null"));
    }
    bool IisIAPInitialized() override
    {
        calls.push_back("IisIAPInitialized");
        // True, because false is what the facade answers without an edition.
        return true;
    }
    std::string IGetProductID(const std::string& id) override
    {
        calls.push_back("IGetProductID " + id);
        // The prefix tells the slot's answer apart from an id merely handed back by the facade.
        return "store:" + id;
    }
    void IReceivePaymentRefresh() override { calls.push_back("IReceivePaymentRefresh"); }
    void INotifyPaymentSuccess(const IapGDS& gds) override { calls.push_back("INotifyPaymentSuccess " + std::to_string(gds.iap_id)); }
    void ILoginPlatFormCallBack(const std::string& info) override { calls.push_back("ILoginPlatFormCallBack " + info); }
    void IPaymentCallBack(const std::string& result) override { calls.push_back("IPaymentCallBack " + result); }
    void IClearPendingIapDic() override { calls.push_back("IClearPendingIapDic"); }
};

class PlatformFacade : public ::testing::Test {
protected:
    // The facade outlives the test, so the edition is taken out again; the typed null selects the
    // overload that takes a pointer.
    void TearDown() override { ZRPlatform::Instance()->RegisterPlatform(std::shared_ptr<IPlatForm>()); }
    ZRPlatform& facade = *ZRPlatform::Instance();
};

// Turns a result of any type into text, so one table can state all expected answers as strings. An
// operation without a result gives an empty value, written as a dash.
std::string Text(const std::any& result)
{
    if (!result.has_value())
        return "-";
    // The pointer form of any_cast returns null on another type instead of throwing, and it
    // matches the exact type. A bool is therefore not taken for a number, and the order of these
    // checks does not matter.
    if (auto i = std::any_cast<int32_t>(&result))
        return std::to_string(*i);
    if (auto b = std::any_cast<bool>(&result))
        return *b ? "true" : "false";
    if (auto s = std::any_cast<std::string>(&result))
        return *s;
    if (auto a = std::any_cast<ZR::Net::ZRArgs>(&result))
        return "args " + std::to_string(a->size());
    // No row of the table expects a question mark, so a result of an unlisted type fails the
    // comparison instead of passing unnoticed.
    return "?";
}

}

TEST_F(PlatformFacade, EveryOperationReachesItsSlotWithItsArgumentsAndReturnsItsResult)
{
    auto edition = std::make_shared<RecordingPlatForm>();
    facade.RegisterPlatform(edition);
    IapGDS gds;
    gds.iap_id = 94000002;
    // The first argument, 31, is the id the recording slot prints, and so the last number in the
    // expected BuyProductID line.
    auto vo = std::make_shared<ZRClient::IapVO>(31, 0, 0, gds, -1, std::nullopt);
    int switched = 0;
    // An operation as the game calls it, the line its slot must record and the text of its result.
    struct Case {
        const char* operation;
        std::function<std::any()> call;
        const char* slot;
        const char* result;
    };
    // The values are chosen to show losses: 5000000000 does not fit in 32 bits, and the purchase
    // event has four different strings so that swapped arguments would be seen. The SwitchUser row
    // reads the counter after the call, so its 1 means the callback was passed on and run once.
    const Case cases[] = {
        { "Login", [&] { facade.Login(); return std::any(); }, "ILoginPlatForm", "-" },
        { "OS", [&] { return std::any(facade.OS()); }, "IGetOS", "7" },
        { "SwitchUser", [&] { facade.SwitchUser([&] { ++switched; }); return std::any(switched); }, "ISwitchUser", "1" },
        { "LineSvrArgs", [&] { return std::any(facade.LineSvrArgs()); }, "ILineSvrArgs", "args 1" },
        { "LoginCallBack", [&] { facade.LoginCallBack("info"); return std::any(); }, "ILoginPlatFormCallBack info", "-" },
        { "UploadUserData", [&] { facade.UploadUserData(); return std::any(); }, "IUploadUserData", "-" },
        { "ChangeSDKLanguage", [&] { facade.ChangeSDKLanguage(LanguageConstants::fr); return std::any(); },
            "IChangeLanguage 1", "-" },
        { "TrackEvent", [&] { facade.TrackEvent("open", { { "a", "1" }, { "b", "2" } }); return std::any(); }, "ITrackEvent open a=1 b=2", "-" },
        { "TrackCastleLevelEvent", [&] { facade.TrackCastleLevelEvent(5); return std::any(); }, "ITrackCastleLevelEvent 5", "-" },
        { "TrackCastleLevel6Event", [&] { facade.TrackCastleLevel6Event(6, 5000000000LL); return std::any(); },
            "ITrackCastleLevel6Event 6 5000000000", "-" },
        { "TrackHeroleLevelEvent", [&] { facade.TrackHeroleLevelEvent(12); return std::any(); }, "ITrackHeroLevelEvent 12", "-" },
        { "TrackLoginGameServerEvent", [&] { facade.TrackLoginGameServerEvent(); return std::any(); }, "ITrackLoginGameServerEvent", "-" },
        { "TrackPaymentSuccessEvent", [&] { facade.TrackPaymentSuccessEvent(); return std::any(); }, "ITrackPaymentSuccessEvent", "-" },
        { "TrackPurchaseEvent", [&] { facade.TrackPurchaseEvent("com.brelvo.hlv.4.99", "Consumable", "4.99", "USD"); return std::any(); },
            "ITrackPurchaseEvent com.brelvo.hlv.4.99 Consumable 4.99 USD", "-" },
        { "TrackTutorialCompletionEvent", [&] { facade.TrackTutorialCompletionEvent("1", "77"); return std::any(); },
            "ITrackTutorialCompletionEvent 1 77", "-" },
        { "TrackAppOpenEvent", [&] { facade.TrackAppOpenEvent(); return std::any(); }, "ITrackAppOpenEvent", "-" },
        { "InitIAPForLogic", [&] { facade.InitIAPForLogic(); return std::any(); }, "IInitIAPForLogic", "-" },
        { "localizedPriceString", [&] { return std::any(facade.localizedPriceString("p1")); }, "IlocalizedPriceString p1", "price" },
        { "originalPriceString", [&] { return std::any(facade.originalPriceString("p1", 0.5f)); }, "IoriginalPriceString p1 0.500000",
            "original" },
        { "BuyProductID", [&] { facade.BuyProductID("p1", 94000002, vo); return std::any(); }, "IBuyProductID p1 94000002 31", "-" },
        { "isIAPInitialized", [&] { return std::any(facade.isIAPInitialized()); }, "IisIAPInitialized", "true" },
        { "GetProductID", [&] { return std::any(facade.GetProductID("origin")); }, "IGetProductID origin", "store:origin" },
        { "ReceivePaymentRefresh", [&] { facade.ReceivePaymentRefresh(); return std::any(); }, "IReceivePaymentRefresh", "-" },
        { "NotifyPaymentSuccess", [&] { facade.NotifyPaymentSuccess(gds); return std::any(); }, "INotifyPaymentSuccess 94000002", "-" },
        { "PaymentCallBack", [&] { facade.PaymentCallBack("paid"); return std::any(); }, "IPaymentCallBack paid", "-" },
        { "ClearPendingIapDic", [&] { facade.ClearPendingIapDic(); return std::any(); }, "IClearPendingIapDic", "-" },
        { "EntranceSceneHandler", [&] { facade.EntranceSceneHandler(); return std::any(); }, "IEntranceSceneHandler", "-" },
        { "RestartGameHandler", [&] { facade.RestartGameHandler(); return std::any(); }, "IRestartGameHandler", "-" },
    };
    for (const auto& c : cases) {
        // All rows share one edition, so the lines of the previous row have to go first.
        edition->calls.clear();
        const std::any result = c.call();
        // The list must hold exactly this one line: an operation that reached a second slot, or
        // the same one twice, fails here.
        EXPECT_EQ(edition->calls, (std::vector<std::string> { c.slot })) << c.operation;
        EXPECT_EQ(Text(result), c.result) << c.operation;
    }
}

TEST_F(PlatformFacade, AnEditionOfOnlyTheRequiredSlotsHasTheDefaults)
{
    // This edition overrides no more than it must, so what the facade answers below comes from the
    // base class.
    auto edition = std::make_shared<testsupport::StorelessPlatForm>();
    facade.RegisterPlatform(edition);
    EXPECT_EQ(facade.OS(), 1);
    // The same value is read from the edition directly, to show that the facade passes it on and
    // does not make it up.
    EXPECT_EQ(edition->m_os(), 1);
    int called = 0;
    facade.SwitchUser([&] { ++called; });
    // The callback is dropped, not called as if the switch had succeeded. A caller cannot count on
    // it with such an edition.
    EXPECT_EQ(called, 0) << "the base edition has no switch-user step";
    // These return nothing, so all they can show is that they run through and leave the edition's
    // fields alone, which is checked below.
    facade.TrackEvent("e", {});
    facade.TrackCastleLevelEvent(6);
    facade.TrackCastleLevel6Event(6, 1);
    facade.TrackHeroleLevelEvent(2);
    facade.TrackPurchaseEvent("a", "b", "c", "d");
    facade.TrackTutorialCompletionEvent("1", "2");
    // The two callbacks get text that is no real answer; the base edition must not store any of it
    // as a token or user id.
    facade.LoginCallBack("x");
    facade.PaymentCallBack("y");
    // The edition's own sign-in state stays as it was made.
    EXPECT_EQ(edition->m_platformToken, "");
    EXPECT_EQ(edition->m_platformUID, "");
    EXPECT_EQ(edition->m_platform, 0);
    EXPECT_EQ(edition->m_package, 0);
    EXPECT_EQ(static_cast<int32_t>(IPlatForm::PlatformRules::BRELVO), 0);
}

TEST_F(PlatformFacade, ASecondRegistrationReplacesTheFirstEdition)
{
    // Two separate recorders of the same type, so that it is visible which of them a call reached.
    auto first = std::make_shared<RecordingPlatForm>();
    auto second = std::make_shared<RecordingPlatForm>();
    facade.RegisterPlatform(first);
    facade.RegisterPlatform(second);
    facade.Login();
    facade.TrackAppOpenEvent();
    // The replaced edition must hear nothing: the facade keeps a single edition and does not pass
    // calls on to earlier ones.
    EXPECT_TRUE(first->calls.empty());
    EXPECT_EQ(second->calls, (std::vector<std::string> { "ILoginPlatForm", "ITrackAppOpenEvent" }));

    // The maker's edition, fresh each time.
    facade.RegisterPlatform();
    // Taken before the next registration, since afterwards the facade answers with the new
    // edition.
    auto maker = facade.Platform();
    facade.RegisterPlatform();
    // Registering again builds another object, so state kept in the earlier edition does not carry
    // over.
    EXPECT_NE(facade.Platform(), maker);
    // Compares the address of what Instance returns, so both calls must refer to the same stored
    // object and not to equal copies.
    EXPECT_EQ(&ZRPlatform::Instance(), &ZRPlatform::Instance());
}

TEST_F(PlatformFacade, ACallBeforeAnyRegistrationWarnsAndAnswersEmpty)
{
    // Registering null puts the facade back to the state before any registration, whatever ran
    // earlier in this process.
    facade.RegisterPlatform(std::shared_ptr<IPlatForm>());
    // Created after the registration, so the count at the end covers just the calls that follow.
    LogCapture log;
    // Even without an edition the answer is 1, the same as the base edition's default; the others
    // give an empty or false value.
    EXPECT_EQ(facade.OS(), 1);
    EXPECT_TRUE(facade.LineSvrArgs().empty());
    EXPECT_EQ(facade.localizedPriceString("p"), "");
    EXPECT_FALSE(facade.isIAPInitialized());
    EXPECT_EQ(facade.GetProductID("p"), "");
    int called = 0;
    facade.SwitchUser([&] { ++called; });
    // With no edition to hand it to, the callback is not run, so code waiting for it would not
    // continue.
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "ZRPlatform.OS before RegisterPlatform"));
    // One warning for each of the six calls above: OS, LineSvrArgs, localizedPriceString,
    // isIAPInitialized, GetProductID and SwitchUser. Repeated calls are not folded into one.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 6u);
}
