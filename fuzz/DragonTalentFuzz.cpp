// A dragon record as the server sends it, seeded, with its skills and talents built and
// every figure and tooltip of them read: the talent entries, the running effects under
// the talent ids and the learnt skills are outside data.
#include "fuzz/FuzzTarget.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/json/Json.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonVO.h"
#include "game/player/PlayerProxy.h"
#include "net/records/DragonRecords.h"
#include <boost/json/parse.hpp>
#include <memory>

namespace {

void MakeWorld()
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto gds = std::make_shared<GDSManager>();
    // Only levels 1 and 10 have rows, so a record can easily name a level the table lacks. The
    // trailing comma leaves EFFECT empty.
    gds->SetGDSText(GDS::GDS_dragon, "DRAGON_LEVEL,DRAGON_TYPE,DRAGON_EXP,LEVEL_UNLOCK_SKILL,DRAGON_STAGE,CLOSE_VALUE,TOUCH_ADD_CLOSE,"
                                     "DIALOG_ADD_CLOSE,POWER,FOOD_FEED_TIMES,LEADERSHIP,EFFECT\n"
                                     "1,1,100,1,0,10,1,2,50,3,100,\n10,1,1000,3,1,100,6,7,140,6,1000,\n");
    // The cells differ in shape on purpose of coverage: skill 101 has two stars with number pairs,
    // 102 has empty stone and effect cells, and 103 has a stone entry with one number, {{80103}}.
    // The quotes keep commas inside a cell.
    gds->SetGDSText(GDS::GDS_dragon_skill, "ID,DRAGON_TYPE,DRAGON_SKILL_ID,DRAGON_SKILL_STAR,NEED_SKILL_STONE,SKILL_EFFECT\n"
                                           "1,1,101,0,\"{{80101,1}}\",\"{{3010010,5},{3010020,9}}\"\n"
                                           "2,1,101,1,\"{{80101,2}}\",\"{{3010010,10}}\"\n"
                                           "3,1,102,0,,\n4,1,103,0,\"{{80103}}\",\"{{3010050,1}}\"\n");
    // Stages 1 to 3 unlock 610002, 620002 and 650003, the same ids as the talent rows below;
    // change them together. Stage 0 has 0 there.
    gds->SetGDSText(GDS::GDS_dragon_stage, "DRAGON_TYPE,STAGE,STEP,COST_ITEM,COST_TIME,EFFECT,UNLOCK_TALENT,LEADERSHIP\n"
                                           "1,0,0,,0,,0,10\n1,1,0,,3600,,610002,20\n1,2,0,,7200,,620002,30\n1,3,0,,7200,,650003,30\n");
    // USE_COOL_DOWN is 400, 0 and -5 in turn, which gives the check on Percent a positive, a zero
    // and a negative case.
    gds->SetGDSText(GDS::GDS_dragon_talent, "DRAGON_TALENT_ID,TALENT_TYPE,USE_COOL_DOWN,EFFECT_TIME,BUFF_ID\n"
                                            "610002,1,400,3600,3601\n620002,2,0,1800,3201\n650003,1,-5,1,1\n");
    facade.RegisterProxy(gds);
    facade.RegisterProxy(std::make_shared<PlayerProxy>());
    facade.RegisterProxy(std::make_shared<DragonProxy>());
    Settings::SetServerTime(1'700'000'000);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables and proxies are built on the first input and kept, while the dragon is made anew
    // for each one.
    static const bool world = (MakeWorld(), true);
    (void)world;
    boost::json::error_code ec;
    const auto body = boost::json::parse(fuzz::Text(data, size), ec);
    if (ec)
        return 0;
    ZRServer::DragonInfoApi info;
    ZR::Json::ReadContext ctx;
    ZR::Json::Read(body, info, ctx);
    auto dragon = std::make_shared<DragonVO>();
    dragon->Seed(info);
    (void)dragon->skillBonusDic();
    // The getters run on locked skills too, since IsLock is called but does not decide what is
    // read.
    for (const auto& skill : dragon->SkillList()) {
        (void)skill->IsLock();
        (void)skill->HasMaxStar();
        (void)skill->NeedSkillStoneID();
        (void)skill->NeedSkillStoneCount();
        (void)skill->buffDic();
        (void)DragonTooltip::SkillText(*skill);
    }
    (void)dragon->GetLockSkillVO();
    for (const auto& talent : dragon->TalentList()) {
        const float percent = talent->Percent();
        // For 620002, whose cool-down is 0, the share must be exactly 0. For 650003 the -5 passes
        // the last test, so a share needs CoolDownTime of at least 1. A NaN is not equal to 0, so
        // it has to pass the second half as well.
        fuzz::Check(percent == 0 || (talent->CoolDownTime() >= 1 && talent->gds->USE_COOL_DOWN != 0), "a cool-down share without a cool-down");
        (void)talent->ActiveTime();
        (void)talent->isLock();
        (void)talent->reqDesc();
        (void)DragonTooltip::TalentText(*talent);
    }
    (void)dragon->talentVO();
    return 0;
}
