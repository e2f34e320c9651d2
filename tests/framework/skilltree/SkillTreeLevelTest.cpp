/*
 * Reads a stored skill tree level back and turns it into the effects of the entries it covers. The
 * trees are built in memory, so a level is judged against a known number of entries. Level 1 means
 * nothing is bought, and level n + 1 means all n entries are.
 */
#include "framework/skilltree/SkillTreeConfig.h"

#include "engine/store/Store.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class SkillTreeLevelTest : public EngineTest {
protected:
    static SkillTreeConfig Tree(int entries) {
        SkillTreeConfig config;
        config.Entries.resize(size_t(entries));
        for (int i = 0; i < entries; ++i)
            config.Entries[size_t(i)].UpgradeEffect.name = fmt::format("Effect{}", i);
        return config;
    }
};

// A level stored by another build of the tree, or by hand, must never let a reader walk past the entries.
TEST_F(SkillTreeLevelTest, AStoredLevelOutsideTheTreeIsClampedWithAWarning) {
    const SkillTreeConfig tree = Tree(5);
    struct Case {
        std::optional<int> stored;
        int level;
        bool warns;
    };
    // Five entries allow levels 1 to 6, so a stored 9 reads as 6 and -4 as 1. The case without a
    // value must come first: the later ones write the key and the loop never removes it.
    for (const Case& c : {Case{std::nullopt, 1, false}, Case{3, 3, false}, Case{6, 6, false}, Case{9, 6, true},
                          Case{0, 1, true}, Case{-4, 1, true}}) {
        if (c.stored)
            Store::SetInt(SkillTreeLevel::StoreKey, *c.stored);
        // The log keeps growing from case to case, so the difference is what counts.
        const int warnings = CountLogged("outside 1..6");
        EXPECT_EQ(SkillTreeLevel::Read(tree), c.level) << c.stored.value_or(-99);
        EXPECT_EQ(CountLogged("outside 1..6") - warnings, c.warns ? 1 : 0) << c.stored.value_or(-99);
        EXPECT_EQ(Store::GetInt(SkillTreeLevel::StoreKey, 1), c.stored.value_or(1)) << "the stored value is kept";
    }
}

TEST_F(SkillTreeLevelTest, TheEffectsOfTheBoughtEntriesAreTheConfigsOwnInOrder) {
    const SkillTreeConfig tree = Tree(5);
    EXPECT_TRUE(SkillTreeLevel::PurchasedEffects(tree, 1).empty());
    const std::vector<const Effect*> bought = SkillTreeLevel::PurchasedEffects(tree, 3);
    ASSERT_EQ(bought.size(), 2u);
    // Comparing addresses shows that the pointers lead into the tree itself, so they must not
    // outlive it.
    EXPECT_EQ(bought[0], &tree.Entries[0].UpgradeEffect);
    EXPECT_EQ(bought[1], &tree.Entries[1].UpgradeEffect);
    EXPECT_EQ(SkillTreeLevel::PurchasedEffects(tree, 6).size(), 5u);
}

} // namespace
} // namespace Drune
