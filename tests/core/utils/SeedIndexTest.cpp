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

// Random appends and removals over few keys (so that keys collide in probing and share
// records), every key checked against the walk after every step.
TEST(SeedIndexTest, FindsWhatAWalkOfTheListFindsThroughAppendsAndRemovals)
{
    for (const unsigned seed : { 1u, 2u, 3u }) {
        std::mt19937 random(seed);
        std::vector<Ptr> list { std::make_shared<Rec>(Rec { 4 }), nullptr, std::make_shared<Rec>(Rec { 4 }) };
        ZR::SeedIndex<int, Ptr> index(list, keyOf);
        for (int step = 0; step < 3000; ++step) {
            if (list.empty() || random() % 3 != 0) {
                const int key = static_cast<int>(random() % 64);
                list.push_back(std::make_shared<Rec>(Rec { key }));
                index.Added(key, list.back());
            } else {
                const size_t at = random() % list.size();
                const Ptr gone = list[at];
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
                if (gone)
                    index.Removed(gone->key, gone, list, keyOf);
            }
            for (int key = 0; key < 64; ++key)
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
}

}
