#include "core/utils/SeedIndex.h"
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Rec {
    int key;
};
using Ptr = std::shared_ptr<Rec>;
const auto keyOf = [](const Rec& r) { return r.key; };

// What the index stands for: the first record of the key in the list, by a walk.
Ptr Walk(const std::vector<Ptr>& list, int key)
{
    for (const auto& r : list)
        if (r && r->key == key)
            return r;
    return {};
}

// Random appends and removals over few keys (spread, so that they collide in probing, and
// shared by records), every key checked against the walk after every step.
TEST(SeedIndexTest, FindsWhatAWalkOfTheListFindsThroughAppendsAndRemovals)
{
    for (const unsigned seed : { 1u, 2u, 3u }) {
        std::mt19937 random(seed);
        std::vector<Ptr> list { std::make_shared<Rec>(Rec { 4 }), nullptr, std::make_shared<Rec>(Rec { 4 }) };
        ZR::SeedIndex<int, Ptr> index(list, keyOf);
        for (int step = 0; step < 3000; ++step) {
            if (list.empty() || random() % 3 != 0) {
                const int key = static_cast<int>(random() % 64) * 37;
                list.push_back(std::make_shared<Rec>(Rec { key }));
                index.Added(key, list.back());
            } else {
                const size_t at = random() % list.size();
                const Ptr gone = list[at];
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
                if (gone)
                    index.Removed(gone->key, gone, list, keyOf);
            }
            for (int key = 0; key < 64 * 37; key += 37)
                ASSERT_EQ(index.Find(key), Walk(list, key)) << "seed " << seed << ", step " << step << ", key " << key;
        }
    }
}

TEST(SeedIndexTest, AnUnknownKeyAndARemovalOfAnUnheldKeyChangeNothing)
{
    std::vector<Ptr> list { std::make_shared<Rec>(Rec { 7 }) };
    ZR::SeedIndex<int, Ptr> index(list, keyOf, 100000);
    EXPECT_EQ(index.Find(8), nullptr);
    const auto stranger = std::make_shared<Rec>(Rec { 8 });
    index.Removed(8, stranger, list, keyOf);
    EXPECT_EQ(index.Find(7), list[0]);

    // Plain pointers into a list of owning ones: the next record of a key is found too.
    std::vector<Ptr> owned { std::make_shared<Rec>(Rec { 5 }), std::make_shared<Rec>(Rec { 5 }) };
    ZR::SeedIndex<int, const Rec*> plain(owned, keyOf);
    EXPECT_EQ(plain.Find(5), owned[0].get());
    const Ptr first = owned[0];
    owned.erase(owned.begin());
    plain.Removed(5, first.get(), owned, keyOf);
    EXPECT_EQ(plain.Find(5), owned[0].get());

    ZR::SeedIndex<int, size_t> filled(3);
    EXPECT_EQ(filled.Find(7), 0u) << "an index made empty";
    filled.Added(7, 2);
    filled.Added(7, 5);
    EXPECT_EQ(filled.Find(7), 2u) << "the first of the key";
}

}
