// A mail as the store reads it back: its first line the type (decimal), the rest its
// content and its reward text. The record the factory makes takes both through its
// setters, and every getter of its kind answers (a private mail's translation members
// too); a type without a class makes none.
#include "fuzz/FuzzTarget.h"
#include "core/time/Settings.h"
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageSummaryVO.h"
#include "game/social/mail/AllianceContent.h"
#include "game/social/mail/MerchantStationContent.h"
#include "game/social/mail/NewsContent.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/reports/BeScoutContent.h"
#include "game/social/reports/GatheringContent.h"
#include "game/social/reports/MapTowerContent.h"
#include "game/social/reports/MonsterContent.h"
#include "game/social/reports/RallyDismissContent.h"
#include "game/social/reports/ReportAllianceBuildingDestroyContent.h"
#include "game/social/reports/ReportAllianceBuildingUnlockContent.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportAlliancePointContent.h"
#include "game/social/reports/ReportHealingContent.h"
#include "game/social/reports/ReportTroopCapacityContent.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/TransportContent.h"
#include <charconv>
#include <string>

// Takes one mail record through creation, filling, reading and grouping into a summary row, all
// from a single input. The getters shared by the kinds run first; then a series of separate casts
// picks the blocks for the concrete classes, and a record enters each block whose type it matches.
// Calls cast to void are made just to run the code behind them, while Check aborts when two
// answers about the same record contradict each other. The order matters in places: some checks
// need the record before a translation is set or before the row is marked as read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = fuzz::Text(data, size);
    const size_t line = input.find('\n');
    const std::string_view head = input.substr(0, line);
    // Without a newline, line is npos and npos + 1 wraps to 0, so the substr alone would hand the
    // whole input over as text too; the explicit empty view prevents that. For "12\nab" the head
    // is "12" and the text "ab"; for "12" the text is empty.
    const std::string text(line == std::string_view::npos ? std::string_view() : input.substr(line + 1));
    int64_t type = 0;
    // from_chars succeeds on a leading number and ignores what follows, so "12x" reads as 12 and
    // "-3" as -3. An empty head, a leading space or plus sign, and a number outside int64 are
    // errors and end the run.
    if (std::from_chars(head.data(), head.data() + head.size(), type).ec != std::errc())
        return 0;
    // Each input starts from the same server time, set before the record exists, so the result
    // does not hang on the time a previous input or target left behind.
    Settings::SetServerTime(1'767'000'000);
    auto vo = MessageContentFactory::Create(MessageContentType::ContentKind(type));
    if (!vo)
        return 0;
    // The factory was asked with the result of ContentKind, but the record gets the number as
    // read. The row check near the end compares with this raw number.
    vo->type = type;
    vo->title(text);
    vo->content(text);
    // One text serves as title, content and reward, so text in the form that suits one of them is
    // also given to the others, which have to bear it.
    vo->reward(text);
    fuzz::Check(vo->contentText() == text, "the content text is kept as set");
    fuzz::Check(vo->hasReward() == !vo->reward_list().empty(), "hasReward is the reward list");
    (void)vo->title();
    (void)vo->msgIco();
    (void)vo->headbg();
    (void)vo->SummaryTitle();
    (void)vo->summary();
    (void)vo->parseFail();
    (void)vo->isNew();
    (void)vo->hasCollect();
    (void)vo->LeftTime();
    if (auto pm = std::dynamic_pointer_cast<ZRClient::PrivateContent>(vo)) {
        (void)pm->playerid();
        (void)pm->playerName();
        (void)pm->playerAvatar();
        (void)pm->canTranslation();
        (void)pm->canshowTips();
        // Compared while the record has no translation yet. The next call sets one, after which
        // ContentDetails has to show the translation and the translating state has to be over.
        fuzz::Check(pm->source_msg().Markup() == pm->summary(), "a private mail translates the text it shows");
        pm->translation_msg("t");
        fuzz::Check(pm->ContentDetails().Raw() == "t" && !pm->isTranslating(), "a translation set shows");
    }
    // The short reports: every text and list of their kind answers.
    using namespace ZRClient;
    if (auto c = std::dynamic_pointer_cast<ReportTroopCapacityContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<ReportHealingContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<ReportAllianceBuildingUnlockContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<ReportAllianceBuildingDestroyContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<ReportAlliancePointContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<BeScoutContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<RallyDismissContent>(vo))
        (void)c->desc();
    if (auto c = std::dynamic_pointer_cast<MapTowerContent>(vo)) {
        (void)c->desc();
        (void)c->resDesc();
        // The list and the amounts are separate answers that must agree: a type whose amount is
        // zero or negative may not be listed.
        for (int32_t kind : c->resource_types())
            fuzz::Check(c->getGathered_amountByType(kind) > 0, "a listed resource was gained");
    }
    if (auto c = std::dynamic_pointer_cast<ReportContent>(vo)) {
        // Both sides of a battle report: every count, line, name and reward answers.
        for (bool side : { true, false }) {
            (void)c->singleheadbg(side);
            (void)c->singleSubTitle(side);
            (void)c->GetPlayerNames(side);
            (void)c->GetReportBonus(side);
            // Lines with both counts at zero are passed over. Another line must be on the false
            // side, with wounded at -1 and survied equal to after: before 10, after 4, wounded -1,
            // survied 4 passes there, but the same line fails when side is true.
            for (const auto& [player, lines] : c->GetReportTroops(side))
                for (const auto& line : lines)
                    if (line.before != 0 || line.after != 0)
                        fuzz::Check(!side && line.wounded == -1 && line.survied == line.after, "only the defender has trap lines");
            // The bound is 16,777,216, a ceiling against a list grown from a number in the text
            // instead of from ids that are present.
            fuzz::Check(c->GetPlayerIds(side).size() < (1u << 24), "ids come from the text");
        }
        (void)c->GetRoleByPlayerId();
        (void)c->HaveResource();
        (void)c->attackername();
        (void)c->defendername();
        (void)c->dCityX();
        (void)c->killedATroops();
        (void)c->killedDTroops();
        (void)c->lostDTraps();
        (void)c->wood();
        (void)c->ore();
        (void)c->getCampsiteRewards();
        (void)c->troopAttackBoostA();
        (void)c->troopDefenseBoostD();
        // Holds in one direction: a report that reads well may have whatever dragon type it likes,
        // -1 included.
        fuzz::Check(!c->parseFail() || c->aDragonType() == -1, "a report that fails reads with no dragon");
    }
    if (auto c = std::dynamic_pointer_cast<MonsterContent>(vo)) {
        (void)c->level();
        (void)c->monsterName();
        (void)c->normalHit();
        (void)c->criticalHit();
        (void)c->attack();
        (void)c->attackBuff();
        (void)c->PlayerName();
        (void)c->ico();
        // NaN is the one float value that differs from itself, so this catches a 0/0 when the
        // maximum is zero. Infinity would pass.
        for (float f : { c->percent(), c->hppercent() })
            fuzz::Check(f == f, "a health fraction is a number");
        // Missing looted_items count as 0, so the reward list must then be empty. Fewer rewards
        // than loot entries are accepted, more are not.
        fuzz::Check(c->rewardList().size() <= (c->details.looted_items ? c->details.looted_items->size() : 0u), "a reward a loot entry at most");
        // Two separate calls are compared, so a value that changes between reads fails here.
        fuzz::Check(c->type_id() == c->type_id(), "the type id is kept once read");
    }
    if (auto c = std::dynamic_pointer_cast<GatheringContent>(vo)) {
        (void)c->resType();
        (void)c->resDesc();
        (void)c->resIco();
        (void)c->level();
        const auto& items = c->items();
        // Addresses are compared, not contents: a second call must return the same stored list, or
        // the reference held above would no longer be the list that callers see.
        fuzz::Check(&items == &c->items(), "the items are built once");
        for (const auto& item : items)
            fuzz::Check(item != nullptr, "an item found is a record");
    }
    if (auto c = std::dynamic_pointer_cast<NewsContent>(vo)) {
        // Title and body read as a key and its arguments; every text and reward answers.
        fuzz::Check(c->_originContent == text, "the body is kept as stored");
        (void)c->title();
        (void)c->Message();
        fuzz::Check(c->source_msg().Raw() == c->Message(), "a news mail translates its body");
        for (const auto& reward : c->rewards())
            fuzz::Check(reward && reward->item.has_value(), "a reward is an item row");
        // The splitter is also called directly on the text, which lets its result be checked apart
        // from the record's own fields.
        const auto parsed = NewsContent::ParseText(text);
        fuzz::Check(parsed.key.find('#') == std::string::npos, "the key holds no group");
        // A value may contain ':' but a name may not: name "a" with value "b:c" passes, name "a:b"
        // fails. An empty value passes, an empty name does not.
        for (const auto& [name, value] : parsed.pairs)
            fuzz::Check(!name.empty() && name.find(':') == std::string::npos && value.find('#') == std::string::npos, "pairs hold no separators");
    }
    if (auto c = std::dynamic_pointer_cast<AllianceContent>(vo)) {
        (void)c->desc();
        (void)c->allianceId();
        // After a failed parse all three must hold together: no buttons, an empty title and an
        // empty desc.
        fuzz::Check(!c->parseFail() || (!c->haveButtons() && c->title().empty() && c->desc().empty()), "a notice that fails reads empty");
        // An invitation without buttons passes; buttons on another message type do not.
        fuzz::Check(!c->haveButtons() || c->details.message_type == AllianceContent::TYPE_INVITATION, "only an invitation has buttons");
    }
    if (auto c = std::dynamic_pointer_cast<MerchantStationContent>(vo))
        for (const auto& item : c->items())
            fuzz::Check(item && item->id() >= 1, "a station item has an id");
    if (auto c = std::dynamic_pointer_cast<ScoutContent>(vo)) {
        // Every count, list and reinforcing player of a scout report answers.
        (void)c->playerName();
        (void)c->BuildingName();
        (void)c->currentDefense();
        (void)c->roughTroopCount();
        (void)c->reinforcecount();
        (void)c->troopCount();
        (void)c->trapCount();
        for (int32_t kind : { 0, 1, 2 }) {
            (void)c->getCountByType(kind);
            // Kind 0 is exempt because its rough count may differ from the exact one; for kinds 1
            // and 2 both getters must give the same number.
            fuzz::Check(kind == 0 || c->getRoughCountByType(kind) == c->getCountByType(kind), "only the wounded count is approximate");
        }
        for (const auto& list : { c->defenseTroops(), c->defenseTraps(), c->woundedTroops(), c->rallyingTroops(), c->ralliedTroops() })
            for (const auto& troop : list)
                fuzz::Check(troop != nullptr, "a troop seen is a record");
        const auto players = c->GetReinforcePlayers();
        // Troops are looked up by the index each player carries, not by the player's position in
        // this list.
        for (const auto& p : players)
            (void)c->GetReinforceTroopsByPlayerId(p.index);
        // An index below the list must yield an empty result, not an access in front of the first
        // element.
        fuzz::Check(c->GetReinforceTroopsByPlayerId(-1).empty(), "no troops before the first player");
        (void)c->GetScoutBonus();
        (void)c->lastonline();
        fuzz::Check(!c->parseFail() || c->scoutFail() == 0, "a failed text reads as succ 0");
    }
    if (auto c = std::dynamic_pointer_cast<ResideContent>(vo)) {
        const auto& troops = c->troops();
        // As with gathered items, the second call must return the very same list object.
        fuzz::Check(&troops == &c->troops(), "the reside troops are built once");
        (void)c->troopcount();
    }
    if (auto c = std::dynamic_pointer_cast<TransportContent>(vo)) {
        (void)c->IsSender();
        (void)c->wood();
        (void)c->formatTransportTime();
    }
    ZRClient::MessageSummaryVO row;
    // The row is built from this one record, so its type has to be the raw number stored above.
    row.SetContent({ vo });
    fuzz::Check(row.type() == type, "a row is of its first mail's type");
    (void)row.IsGrouped();
    (void)row.summaryTitle();
    (void)row.summary();
    (void)row.headbg();
    // Comes after the row's other getters, so that they see the row as it was before being marked
    // as read.
    row.readAll();
    fuzz::Check(!row.isNew(), "a row read is no longer new");
    // Clears the fixed time so that a target run later in the same process does not inherit it.
    Settings::SetServerTime(0);
    return 0;
}
