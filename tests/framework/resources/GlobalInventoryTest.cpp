/*
 * Runs the wallet through scene loads, reloads, an access before any scene exists, a hand-built
 * duplicate, damaged stored text and a process killed between frames. Payments go in through the
 * GlobalInventory instance. Results are read back from that instance, from the resource system's
 * lookup by tag, or as JSON straight from the store. The stored key ties the tests to what the
 * wallet writes, so a test can seed or inspect the balance without going through the wallet. The
 * last test shares one data folder between two processes, which take turns at having the store
 * open.
 */
#include "framework/resources/GlobalInventory.h"

#include "ResourceFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "engine/store/Store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Drune {
namespace {

using ResourceSystem::InventoryModule;

constexpr std::string_view StoredKey = "GlobalInventory:AllResources";

class GlobalInventoryTest : public ResourceSystem::ResourceTest {
protected:
    GlobalInventoryTest() {
        // Registering only keeps the builder. No inventory exists until LoadWallet, which lets a
        // test seed the store first.
        Scenes::Register("Wallet", [](SceneObject& root) { AddGlobalInventory(root); });
    }

    void LoadWallet() {
        Scenes::Load("Wallet");
        RunFrames();
    }

    // Adds up every entry whatever its resource, which gives tokens only because these tests store
    // nothing else under the key. A missing key reads as an empty list and counts 0.
    static int StoredTokens() {
        int tokens = 0;
        for (const auto& entry :
             FromJson<std::vector<ResourceSystem::InventoryEntry>>(Store::GetString(StoredKey, "[]")))
            tokens += entry.Amount;
        return tokens;
    }

    static std::vector<InventoryModule*> Wallets() {
        return ResourceSystem::ResourceSystem::GetInventoriesByTag(GlobalInventory::Tag);
    }
};

TEST_F(GlobalInventoryTest, PaymentsMergeIntoOneEntryThatTheTreeFindsByTag) {
    LoadWallet();
    GlobalInventory::Instance()->AddUpgradeToken(3);
    // The newest entry already holds this resource, so 3 and 2 end up as one entry of 5 rather
    // than two entries.
    GlobalInventory::Instance()->AddUpgradeToken(2);
    EXPECT_EQ(GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 5);
    ASSERT_EQ(Wallets().size(), 1u);
    EXPECT_EQ(Wallets()[0], GlobalInventory::Instance()->Inventory());
    EXPECT_EQ(Store::GetString(StoredKey), R"([{"ResourceConfigID":"UpgradeToken","Amount":5}])");
}

TEST_F(GlobalInventoryTest, AReloadedSceneKeepsOneWalletAndItsBalance) {
    LoadWallet();
    GlobalInventory::Instance()->AddUpgradeToken(4);
    // Nothing is paid inside the loop, so the 4 has to outlive each load, and neither a second
    // wallet nor a second inventory may pile up.
    for (int load = 0; load < 2; ++load) {
        LoadWallet();
        EXPECT_EQ(Scenes::FindAll<GlobalInventory>().size(), 1u);
        EXPECT_EQ(Scenes::FindAll<InventoryModule>().size(), 1u);
        EXPECT_EQ(Wallets().size(), 1u);
        EXPECT_EQ(GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 4);
    }
    EXPECT_EQ(CountLogged("duplicated"), 0);
}

// A scene that asks for the wallet before building it makes one without an inventory, which must not cost payments.
TEST_F(GlobalInventoryTest, AWalletMadeByAnEarlyAccessIsGivenItsInventory) {
    Store::SetString(StoredKey, R"([{"ResourceConfigID":"UpgradeToken","Amount":7}])");
    // No inventory is attached yet, so this token is dropped with a log line, and the balance
    // reads 0 rather than the stored 7. After the load the stored 7 plus the 2 paid gives 9; the
    // dropped token does not come back.
    GlobalInventory::Instance()->AddUpgradeToken(1);
    EXPECT_EQ(CountLogged("tokens are lost"), 1);
    EXPECT_EQ(GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 0);
    LoadWallet();
    GlobalInventory::Instance()->AddUpgradeToken(2);
    EXPECT_EQ(GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 9);
    EXPECT_EQ(Scenes::FindAll<GlobalInventory>().size(), 1u);
    EXPECT_EQ(Wallets().size(), 1u);
}

TEST_F(GlobalInventoryTest, ASecondWalletBuiltByHandLeavesWithItsInventory) {
    LoadWallet();
    GlobalInventory::Instance()->AddUpgradeToken(3);
    BuildTree([] {
        SceneObject& copy = NewObject("Copy");
        GlobalInventory& wallet = copy.Add<GlobalInventory>();
        // The copy owns an inventory of its own. It has to go along with the copy, or the lookup
        // by tag and the count of modules would find two.
        wallet._globalInventory = copy.Add<InventoryModule>();
    });
    RunFrames();
    EXPECT_EQ(Wallets().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<InventoryModule>().size(), 1u);
    EXPECT_EQ(GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(), 3);
}

TEST_F(GlobalInventoryTest, ADamagedBalanceIsKeptAsideAndPaymentsGoOn) {
    // The text breaks off inside a string, so nothing in it can be read and the balance starts
    // from 0. The 10 paid afterwards is the whole new balance.
    Store::SetString(StoredKey, "[{\"ResourceConfigID\":\"UpgradeTo");
    LoadWallet();
    GlobalInventory::Instance()->AddUpgradeToken(10);
    EXPECT_EQ(StoredTokens(), 10);
    EXPECT_EQ(Store::GetString("GlobalInventory:AllResources-unreadable"), "[{\"ResourceConfigID\":\"UpgradeTo");
}

/// Pays 10 tokens and counts a won match in the same frame, frame after frame, as the end of a match does.
struct Payer : Component {
    // Both writes belong to one frame and are committed together. Spreading them over two frames
    // would let a kill fall between them and break the ratio of 10 tokens to a win.
    void OnFrame() override {
        GlobalInventory::Instance()->AddUpgradeToken(10);
        Store::SetInt("WonAmount", Store::GetInt("WonAmount") + 1);
    }
};

// The store commits what a frame changed at its end, so a kill in any frame leaves tokens and wins in step.
TEST_F(GlobalInventoryTest, TokensAndWhatPaidThemSurviveAKillTogether) {
    Scenes::Register("Paying", [](SceneObject& root) {
        AddGlobalInventory(root);
        root.AddChild("Payer").Add<Payer>();
    });
    // The fixed seed repeats the same series of delays on each run, though the frame that a kill
    // hits still depends on timing.
    RandomGenerator chance(11);
    int won = 0;
    for (int round = 0; round < 40; ++round) {
        // Closed before the fork so that the child does not inherit an open store; each process
        // opens the folder for itself.
        Store::Close();
        const pid_t payer = fork();
        ASSERT_GE(payer, 0);
        if (payer == 0) {
            Store::Open(_host.DataFolder());
            Scenes::Load("Paying");
            RunFrames(3);
            // The parent's clock starts once a payment has been committed, however slowly the child started.
            raise(SIGSTOP);
            for (;;)
                RunFrames();
        }
        // WUNTRACED makes the wait return when the child stops itself. Without it the parent would
        // wait for an exit that never comes, since the child pays in an endless loop.
        waitpid(payer, nullptr, WUNTRACED);
        kill(payer, SIGCONT);
        usleep(useconds_t(chance.Range(0, 20'000)));
        // SIGKILL cannot be caught, so the child gets no chance to close the store. The wait that
        // follows makes sure it is gone before the parent opens the same folder.
        kill(payer, SIGKILL);
        waitpid(payer, nullptr, 0);

        Store::Open(_host.DataFolder());
        ASSERT_EQ(StoredTokens(), 10 * Store::GetInt("WonAmount")) << "round " << round;
        // The exchange hands back the previous round's count while storing the new one, so this
        // checks that wins committed in earlier rounds are never lost.
        ASSERT_GE(Store::GetInt("WonAmount"), std::exchange(won, Store::GetInt("WonAmount")));
    }
    // Without any win, the comparison above would hold as 0 = 10 * 0 in every round and prove
    // nothing.
    EXPECT_GT(won, 0);
}

} // namespace
} // namespace Drune
