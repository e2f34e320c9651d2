/*
 * Checks the skill tree screen: what it shows, what it sells, and what it leaves in the store.
 * Open builds a scene with a wallet, a tree from Tree and a TreeStarter that calls Setup, then
 * runs two frames. The stored PlayerSkillLevel ties the tests together: it starts at 1, so level -
 * 1 entries are bought and that number is also the index of the next one. The last test buys in a
 * child process and kills it at random moments, to see that tokens, level and bonus keys agree on
 * disk.
 */
#include "widgets/skilltree/SkillTreeScreen.h"

#include "engine/audio/HapticPreset.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "engine/store/Store.h"
#include "framework/feedback/SoundManager.h"
#include "framework/resources/GlobalInventory.h"
#include "framework/resources/ResourceAssets.h"
#include "support/EngineTest.h"
#include "widgets/Spot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Widgets {
namespace {

using Drune::SkillTreeConfig;
using Drune::SkillTreeEntry;
using Drune::SkillTreeUpgradeType;

/// Entry i costs i + 1 tokens and writes (i + 1) × 10 under "Bonus<i>"; the last one is major.
SkillTreeConfig Tree(int entries) {
    SkillTreeConfig config;
    for (int i = 0; i < entries; ++i) {
        SkillTreeEntry& entry = config.Entries.emplace_back();
        // The last entry is major even when it is the only one. A tree of five costs 1 + 2 + 3 + 4
        // + 5 = 15 tokens in all.
        entry.UpgradeType = i == entries - 1 ? SkillTreeUpgradeType::Major : SkillTreeUpgradeType::Minor;
        entry.Level = i + 1;
        entry.RequiredResource =
            Drune::ResourceSystem::ResourceConfigRef(std::string(Drune::ResourceAssets::UpgradeToken));
        entry.RequiredAmountToUpgrade = i + 1;
        entry.UpgradeEffect.name = fmt::format("Effect{}", i);
        entry.StoredIntKey = fmt::format("Bonus{}", i);
        entry.StoredIntValue = (i + 1) * 10;
    }
    return config;
}

/// Starts the tree as a menu does, once the wallet has joined the resource system.
struct TreeStarter : Component {
    Ref<SkillTreeManager> Tree;
    void OnStart() override { Tree->Setup(); }
};

class SkillTreeTest : public EngineTest {
protected:
    SkillTreeTest() {
        Drune::ResourceAssets::Register();
        Drune::SoundManager::RegisterTemplate("widgets/sounds");
    }

    SkillTreeManager& Open(int entries = 5, bool withWallet = true) {
        Scenes::Register("Tree", [entries, withWallet](SceneObject& root) {
            RectTransform& screen = AddScreen(root, "Screen");
            // A wallet without its inventory leaves nothing tagged to pay from.
            Drune::GlobalInventory& wallet =
                withWallet ? Drune::AddGlobalInventory(root) : root.AddChild("Wallet").Add<Drune::GlobalInventory>();
            const SkillTreeParts tree = AddSkillTree(screen, "SkillTree", Tree(entries), wallet);
            root.AddChild("Starter").Add<TreeStarter>().Tree = tree.Manager;
        });
        Scenes::Load("Tree");
        // Setup runs from TreeStarter's OnStart, so the manager is not ready to be tested until
        // frames have passed.
        RunFrames(2);
        return *Scenes::FindAll<SkillTreeManager>().at(0);
    }

    static void Pay(int tokens) { Drune::GlobalInventory::Instance()->AddUpgradeToken(tokens); }
    static int Tokens() { return Drune::GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(); }
    // Relies on FindAll returning the rows in the order of the entries, so that Row(2) belongs to
    // entry 2. A missing row throws from at().
    static SkillTreeUpgradeUI& Row(int index) { return *Scenes::FindAll<SkillTreeUpgradeUI>().at(size_t(index)); }
    // Hiding and showing the tree makes it read the balance again, which a test needs after Pay to
    // see the button enabled.
    static void Reopen(SkillTreeManager& tree) {
        tree.Object().SetActive(false);
        tree.Object().SetActive(true);
    }
};

TEST_F(SkillTreeTest, AFirstStartHasBoughtNothingAndOffersTheBottomRow) {
    SkillTreeManager& tree = Open();
    EXPECT_EQ(tree.PlayerSkillLevel(), 1);
    EXPECT_TRUE(tree.GetPurchasedEffects().empty());
    EXPECT_EQ(tree.GetNextUpgradeRequiredAmount(), 1);
    // A half-filled line with an empty centre marks the row on offer; a bought row has its centre
    // full.
    EXPECT_FLOAT_EQ(Row(0)._lineFill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Row(0)._centerFill->FillAmount(), 0.f);
    EXPECT_FALSE(tree.UpgradeButton().IsInteractable());
    EXPECT_EQ(tree._bottomPanelLevelDisplayText->Text(), "LEVEL  <size=110>1");
    EXPECT_FALSE(Store::HasKey("Bonus0"));
}

TEST_F(SkillTreeTest, BoughtRowsAreUnlockedAtOnceAndTheirKeysWrittenAgain) {
    Store::SetInt("PlayerSkillLevel", 3);
    // A value that differs from the entry's 10 on purpose: it shows that opening the tree
    // overwrites the key and does not merely fill in a missing one.
    Store::SetInt("Bonus0", 7);
    SkillTreeManager& tree = Open();
    for (int i : {0, 1}) {
        EXPECT_FLOAT_EQ(Row(i)._centerFill->FillAmount(), 1.f) << i;
        EXPECT_EQ(Row(i)._lockIcon->GetSprite(), Row(i)._checkmarkIcon) << i;
    }
    EXPECT_EQ(Store::GetInt("Bonus0"), 10);
    EXPECT_EQ(Store::GetInt("Bonus1"), 20);
    EXPECT_FALSE(Store::HasKey("Bonus2"));
    EXPECT_FLOAT_EQ(Row(2)._lineFill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Row(2)._centerFill->FillAmount(), 0.f);
    EXPECT_EQ(tree.GetNextUpgradeRequiredAmount(), 3);
    const auto effects = tree.GetPurchasedEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->name, "Effect0");
    // Compares addresses: the effects returned are those in the manager's own config, not copies.
    EXPECT_EQ(effects[1], &tree._config.Entries[1].UpgradeEffect);
}

TEST_F(SkillTreeTest, PurchasesGoInOrderAndArePaidFromTheWallet) {
    SkillTreeManager& tree = Open();
    std::vector<int> raised;
    SkillTreeManager::UpgradePurchased.Subscribe(&tree,
                                                 [&](const SkillTreeEntry& entry) { raised.push_back(entry.Level); });
    // Four tokens pay for the entries at 1 and 2 and leave 1, too little for the third at 3.
    Pay(4);
    Reopen(tree);
    ASSERT_TRUE(tree.UpgradeButton().IsInteractable());
    tree.UpgradeButton().Click();
    // Payment, level, bonus key and log line are complete as soon as Click returns. Sound, haptics
    // and the filling rows take time, so they are checked after a second has been run.
    EXPECT_EQ(Tokens(), 3);
    EXPECT_EQ(Store::GetInt("PlayerSkillLevel"), 2);
    EXPECT_EQ(Store::GetInt("Bonus0"), 10);
    EXPECT_EQ(CountLogged("SkillTreeUpgradePurchase:2:0:Minor"), 1);
    RunSeconds(1.f);
    EXPECT_EQ(_host.Speakers.CountPlayed("MinorUpgrade"), 1);
    EXPECT_EQ(_host.Haptics, std::vector{HapticPreset::MediumImpact});
    EXPECT_FLOAT_EQ(Row(0)._centerFill->FillAmount(), 1.f);
    EXPECT_FLOAT_EQ(Row(1)._lineFill->FillAmount(), 0.5f);
    EXPECT_EQ(tree._requiredResourceAmountText->Text(), "2");
    EXPECT_EQ(tree._bottomPanelLevelDisplayText->Text(), "LEVEL  <size=110>2");

    tree.UpgradeButton().Click();
    EXPECT_EQ(Tokens(), 1);
    EXPECT_FALSE(tree.UpgradeButton().IsInteractable()) << "entry 2 costs 3";
    EXPECT_EQ(tree._upgradeButtonText->GetColor(), (Color{1.f, 0.f, 0.f, 1.f}));
    // Not enough: nothing is taken and nothing is bought, even when the call comes from elsewhere.
    tree.TryUpgrade();
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(tree.PlayerSkillLevel(), 3);
    EXPECT_FALSE(Store::HasKey("Bonus2"));
    // The event carries the entries' own levels, 1 and 2, while the log line names the player's
    // level after the purchase, which is one higher.
    EXPECT_EQ(raised, (std::vector{1, 2}));
}

TEST_F(SkillTreeTest, BuyingTheLastEntryHidesThePriceAndReportsAMajorUpgrade) {
    // Level 5 means that four of the five entries are bought, so the one left is the major one, at
    // 5 tokens.
    Store::SetInt("PlayerSkillLevel", 5);
    SkillTreeManager& tree = Open();
    Pay(5);
    Reopen(tree);
    tree.UpgradeButton().Click();
    RunSeconds(1.f);
    EXPECT_EQ(Store::GetInt("PlayerSkillLevel"), 6);
    EXPECT_EQ(Store::GetInt("Bonus4"), 50);
    EXPECT_EQ(CountLogged("SkillTreeUpgradePurchase:6:0:Major"), 1);
    EXPECT_EQ(_host.Speakers.CountPlayed("MajorUpgrade"), 1);
    // -1 says that nothing is left to buy, and the button and the price disappear with it.
    EXPECT_EQ(tree.GetNextUpgradeRequiredAmount(), -1);
    EXPECT_FALSE(tree.UpgradeButton().Object().IsActiveSelf());
    EXPECT_FALSE(tree._upgradeCounter->IsActiveSelf());
    EXPECT_EQ(tree.GetPurchasedEffects().size(), 5u);
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(SkillTreeTest, AStoredLevelBeyondTheTreeShowsEverythingBought) {
    Store::SetInt("PlayerSkillLevel", 40);
    SkillTreeManager& tree = Open();
    // The level is held to the number of entries plus one, here 6, and a single log line reports
    // it. The stored 40 is left as it was, even after TryUpgrade.
    EXPECT_EQ(tree.PlayerSkillLevel(), 6);
    EXPECT_EQ(CountLogged("outside 1..6"), 1);
    EXPECT_EQ(tree.GetNextUpgradeRequiredAmount(), -1);
    EXPECT_EQ(tree.GetPurchasedEffects().size(), 5u);
    EXPECT_FALSE(tree.UpgradeButton().Object().IsActiveSelf());
    tree.TryUpgrade();
    EXPECT_EQ(Store::GetInt("PlayerSkillLevel"), 40);
}

// What the tab shows of the balance is read when it opens and after a purchase, not while it stays open.
TEST_F(SkillTreeTest, TheHeldAmountIsReadWhenTheTabOpens) {
    SkillTreeManager& tree = Open();
    EXPECT_EQ(tree._currentResourceAmountText->GetColor(), tree._currentResourceAmountRed);
    Pay(1);
    EXPECT_EQ(tree._currentResourceAmountText->Text(), "0");
    EXPECT_FALSE(tree.UpgradeButton().IsInteractable());
    Reopen(tree);
    EXPECT_EQ(tree._currentResourceAmountText->Text(), "1");
    EXPECT_EQ(tree._currentResourceAmountText->GetColor(), tree._currentResourceAmountGreen);
    EXPECT_TRUE(tree.UpgradeButton().IsInteractable());
}

TEST_F(SkillTreeTest, WithoutAPayingInventoryTheTreeSaysSoAndSellsNothing) {
    SkillTreeManager& tree = Open(5, false);
    EXPECT_TRUE(TakeError("no inventory tagged \"PlayerGlobalInventory\""));
    EXPECT_FALSE(tree.UpgradeButton().Object().IsActiveSelf());
    tree.TryUpgrade();
    // The default of 1 lets this hold whether the key was never written or still has the starting
    // level.
    EXPECT_EQ(Store::GetInt("PlayerSkillLevel", 1), 1);
}

constexpr std::string_view WalletKey = "GlobalInventory:AllResources";

// Reads the wallet from the store, not from a live inventory, as the parent process has no scene
// with one. It adds up every entry whatever its resource, so the result counts tokens only while
// the wallet holds nothing else.
int StoredTokens() {
    int tokens = 0;
    for (const auto& entry :
         FromJson<std::vector<Drune::ResourceSystem::InventoryEntry>>(Store::GetString(WalletKey, "[]")))
        tokens += entry.Amount;
    return tokens;
}

/// Buys the next entry in every frame.
struct Buyer : Component {
    void OnFrame() override { Scenes::FindAll<SkillTreeManager>().at(0)->TryUpgrade(); }
};

// The store commits what a frame changed at its end, so a kill in any frame leaves the level and the keys in step with
// the tokens that paid for them.
TEST_F(SkillTreeTest, APriceAndWhatItBoughtSurviveAKillTogether) {
    constexpr int Entries = 60;
    // The price of the whole tree: 60 × 61 / 2 = 1830 tokens.
    const int budget = Entries * (Entries + 1) / 2;
    Scenes::Register("Buying", [](SceneObject& root) {
        RectTransform& screen = AddScreen(root, "Screen");
        Drune::GlobalInventory& wallet = Drune::AddGlobalInventory(root);
        const SkillTreeParts tree = AddSkillTree(screen, "SkillTree", Tree(Entries), wallet);
        root.AddChild("Starter").Add<TreeStarter>().Tree = tree.Manager;
        root.AddChild("Buyer").Add<Buyer>();
    });
    Store::SetString(WalletKey, fmt::format(R"([{{"ResourceConfigID":"UpgradeToken","Amount":{}}}])", budget));
    // Commits the wallet to disk at the frame's end, before the first child opens the store.
    RunFrames();
    RandomGenerator chance(5);
    int bought = 0;
    // The rounds build on each other: each child goes on from the level and the tokens that the
    // one before left on disk.
    for (int round = 0; round < 12; ++round) {
        // Closed before the fork so that the child does not inherit an open store; parent and
        // child take turns in opening the same folder.
        Store::Close();
        const pid_t buyer = fork();
        ASSERT_GE(buyer, 0);
        if (buyer == 0) {
            Store::Open(_host.DataFolder());
            Scenes::Load("Buying");
            RunFrames(2);
            // Stops itself once the scene is running. WUNTRACED lets the parent's waitpid return
            // at that point, so the random delay falls among buying frames and not into loading.
            raise(SIGSTOP);
            // The child must never get back into the test code, so it loops here until SIGKILL
            // ends it.
            for (;;)
                RunFrames();
        }
        waitpid(buyer, nullptr, WUNTRACED);
        kill(buyer, SIGCONT);
        usleep(useconds_t(chance.Range(0, 15'000)));
        kill(buyer, SIGKILL);
        // Waits until the child is really gone, so that the store is not opened while the child
        // may still write to it.
        waitpid(buyer, nullptr, 0);

        Store::Open(_host.DataFolder());
        const int level = Store::GetInt("PlayerSkillLevel");
        int paid = 0;
        // At level 4, for example, Bonus0 to Bonus2 must hold 10, 20 and 30, 1 + 2 + 3 = 6 tokens
        // are paid and 1824 must be left. Bonus3 must be missing, or a key would be ahead of its
        // level.
        for (int i = 0; i < level - 1; ++i) {
            paid += i + 1;
            ASSERT_EQ(Store::GetInt(fmt::format("Bonus{}", i)), (i + 1) * 10) << "round " << round;
        }
        ASSERT_FALSE(Store::HasKey(fmt::format("Bonus{}", level - 1))) << "round " << round;
        ASSERT_EQ(paid + StoredTokens(), budget) << "round " << round;
        bought = std::max(bought, level - 1);
    }
    // Without a single purchase the checks above would pass and prove nothing.
    EXPECT_GT(bought, 0);
}

} // namespace
} // namespace Widgets
