/*
 * Checks that stored values reach the disk at the right moments and survive restarts, kills,
 * damage, a full disk, missing permissions and a second copy of the game. Tests change values
 * through Store, run frames to commit them, and look at the file through OnDisk, which reads it
 * separately, so a value in memory can't pass for a saved one. Some tests alter the process
 * itself, its user or its limits, and have to set it back.
 */
#include "engine/store/Store.h"

#include "engine/store/StoreFile.h"
#include "support/EngineTest.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class StoreTest : public EngineTest {
protected:
    // Gives up the borrowed user even when an assertion cut the test short, so that what follows
    // runs as the real one.
    ~StoreTest() override { seteuid(getuid()); }

    fs::path Folder() const { return _host.DataFolder(); }
    fs::path File() const { return StoreFile(Folder()).Path(); }
    Store::Values OnDisk() const { return StoreFile(Folder()).Peek(); }
    void Restart() { Store::Open(Folder()); }

    static std::string Bytes(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// What another program might have written.
    void WriteRaw(const std::string& sql) const {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(connection);
    }

    /// Permissions don't bind root, so the game then plays as a user who owns the data folder.
    void PlayAsOwnerOfTheFolder() {
        constexpr uid_t Nobody = 65534;
        // Another user has to pass through the outer folder to get to the data.
        fs::permissions(_folder, fs::perms(0755));
        if (geteuid() != 0)
            return;
        // Ownership changes first, while the process is still root; the iterator leaves out the
        // folder itself, hence the call after it.
        for (const auto& entry : fs::recursive_directory_iterator(Folder()))
            ASSERT_EQ(chown(entry.path().c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(chown(Folder().c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(seteuid(Nobody), 0);
    }
};

// Writes during the callbacks themselves, so the values reach the file only if the commit comes
// after them.
struct SavesOnTheWayOut : Component {
    void OnApplicationPause(bool) override { Store::SetInt("Paused", 1); }
    void OnApplicationQuit() override { Store::SetInt("Quit", 1); }
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    // The length of 3 keeps the zero byte within the string, and the key with a quote would break
    // a statement pieced together from text.
    const Store::Values values{
        {"Int", -7}, {"Whole float", 2.f}, {"Float", 0.1f}, {"Digits", "12"}, {"'; --", std::string("a\0\xff", 3)}};
    for (const auto& [key, value] : values)
        Store::Set(key, value);
    Restart();

    EXPECT_EQ(Store::All(), values);
    // A value of another type isn't converted: the fallback comes back, 5 and not 2.
    EXPECT_EQ(Store::GetInt("Whole float", 5), 5);
    EXPECT_EQ(Store::GetFloat("Int", 5.f), 5.f);
    EXPECT_EQ(Store::GetString("Int", "none"), "none");
}

TEST_F(StoreTest, ValuesThatDoNotFitSaturateWithAWarning) {
    Store::SetInt("Gold", 1);
    Store::Close();
    // 4294967346 is 2^32 + 50, so plain truncation would read it as 50. 2147483647 just fits and
    // brings no warning, and neither does infinity, which a float can hold.
    WriteRaw("INSERT OR REPLACE INTO entries VALUES ('Diamonds', 4294967346), ('Debt', -9223372036854775807),"
             "('Far', 1e300), ('Deep', -1e300), ('Gold', 2147483647), ('Endless', 9e999)");
    Restart();

    EXPECT_EQ(Store::All(), (Store::Values{{"Diamonds", std::numeric_limits<int>::max()},
                                           {"Debt", std::numeric_limits<int>::min()},
                                           {"Far", std::numeric_limits<float>::max()},
                                           {"Deep", std::numeric_limits<float>::lowest()},
                                           {"Gold", std::numeric_limits<int>::max()},
                                           {"Endless", std::numeric_limits<float>::infinity()}}));
    EXPECT_EQ(CountLogged("The stored Diamonds 4294967346 does not fit in 32 bits and reads as 2147483647"), 1);
    EXPECT_EQ(CountLogged("does not fit in 32 bits"), 2);
    EXPECT_EQ(CountLogged("is beyond a float's range"), 2);
}

TEST_F(StoreTest, DeletionsAreStoredToo) {
    Store::SetInt("A", 1);
    Store::SetInt("B", 2);
    RunFrames();
    Store::DeleteKey("A");
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"B", 2}}));

    Store::DeleteAll();
    // Set in the same frame as DeleteAll, but after it, so it must survive.
    Store::SetInt("C", 3);
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"C", 3}}));
}

TEST_F(StoreTest, CommitsAtTheEndOfAFrameAndAfterPauseAndQuitButNotOnSave) {
    NewObject().Add<SavesOnTheWayOut>();
    Store::SetInt("Gold", 1);
    Store::Save();
    EXPECT_FALSE(OnDisk().contains("Gold"));
    RunFrames();
    EXPECT_TRUE(OnDisk().contains("Gold"));
    _application->SetPaused(true);
    EXPECT_TRUE(OnDisk().contains("Paused"));
    _application->Quit();
    EXPECT_TRUE(OnDisk().contains("Quit"));
}

TEST_F(StoreTest, APairStaysWholeWheneverTheProcessIsKilled) {
    RandomGenerator random(7);
    int bought = 0;
    for (int round = 0; round < 200; ++round) {
        // An SQLite connection mustn't be carried across a fork, so parent and child each open
        // their own.
        Store::Close();
        const pid_t buyer = fork();
        ASSERT_GE(buyer, 0);
        if (buyer == 0)
            for (Restart();; RunFrames()) {
                // Gold and Items change within one frame and so belong to one commit; the Save
                // between them must not split it.
                Store::SetInt("Gold", Store::GetInt("Gold") - 1);
                Store::Save();
                Store::SetInt("Items", Store::GetInt("Items") + 1);
                // bought + 2 is reached in the second pass, so the frame before has committed the
                // first purchase. The stop is what the parent waits for.
                if (round % 2 == 1 && Store::GetInt("Items") == bought + 2)
                    raise(SIGSTOP);
            }
        // Every other buyer is killed only after a first purchase, however slowly it starts.
        if (round % 2 == 1) {
            waitpid(buyer, nullptr, WUNTRACED);
            kill(buyer, SIGCONT);
        }
        usleep(useconds_t(random.Range(0, 30'000)));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        Restart();
        ASSERT_EQ(Store::GetInt("Gold"), -Store::GetInt("Items")) << "round " << round;
        // Puts the new count into bought and compares it with the old one: the number of purchases
        // must not fall.
        ASSERT_GE(Store::GetInt("Items"), std::exchange(bought, Store::GetInt("Items")));
    }
    EXPECT_GT(bought, 0);
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastCleanStartTakesItsPlace) {
    // The last one leaves the start of the file alone, so it still has its SQLite header.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string) { return ""; },
        [](std::string bytes) { return std::string(bytes.size(), 'x'); },
        [](std::string bytes) { return bytes.replace(4096, 64, 64, 'x'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        // The restart puts this value into the backup; the 99 that follows sees no clean start and
        // is lost with the damaged file.
        Store::SetInt("Gold", ++number);
        Restart();
        Store::SetInt("Gold", 99);
        Store::Close();
        const std::string damaged = damage(Bytes(File()));
        std::ofstream(File(), std::ios::binary) << damaged;

        Restart();
        EXPECT_EQ(Store::GetInt("Gold"), number);
        EXPECT_EQ(CountLogged("is damaged"), number);
        EXPECT_EQ(Bytes(fmt::format("{}.damaged-{}", File().string(), number)), damaged);
    }
}

TEST_F(StoreTest, WithADamagedCopyTooItStartsAfreshAndKeepsBoth) {
    Store::Close();
    std::ofstream(File()) << "not a database";
    std::ofstream(Folder() / "store.backup") << "nor this";
    Restart();
    Store::SetInt("Gold", 1);
    RunFrames();

    EXPECT_EQ(CountLogged("starts afresh"), 1);
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 1}}));
    EXPECT_EQ(Bytes(Folder() / "store.backup.damaged-1"), "nor this");
}

TEST_F(StoreTest, ACommitToAFullDiskIsLoggedOnceAndTriedAgain) {
    // By default the signal for exceeding the file size limit ends the process; ignored, it leaves
    // the write to fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers the soft limit alone, as a lowered hard one couldn't be raised again without
    // privileges.
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Store::SetInt("Gold", 5);
    RunSeconds(3.f);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(CountLogged("could not be saved"), 1);
    EXPECT_TRUE(OnDisk().empty());

    // Nothing is set again: the pending value is retried by itself.
    RunSeconds(2.f);
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 5}}));
}

TEST_F(StoreTest, AReadOnlyStoreIsStillRead) {
    Store::SetInt("Gold", 5);
    Store::Close();
    fs::permissions(_folder, fs::perms(0755));
    fs::permissions(File(), fs::perms(0444));
    fs::permissions(Folder(), fs::perms(0555));
    const uid_t user = geteuid();
    const uid_t nobody = 65534; // Permissions don't bind root.
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);

    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 5);
    Store::SetInt("Gold", 6);
    RunSeconds(3.f);
    EXPECT_EQ(CountLogged("the file is read-only"), 1);
    EXPECT_EQ(Store::Trouble(), "the file is read-only");

    // The files belong to the first user, so that user comes back before the permissions do.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(Folder(), fs::perms(0755));
    fs::permissions(File(), fs::perms(0644));
    Restart();
    // The 6 could not be written while the file was read-only, yet it outlives the restart.
    EXPECT_EQ(Store::GetInt("Gold"), 6);
}

TEST_F(StoreTest, AReadOnlyFileLeavesNothingBehindThatStopsALaterStartFromSaving) {
    Store::SetInt("Gold", 5);
    Store::Close();
    PlayAsOwnerOfTheFolder();
    // Here the folder stays writable and just the file isn't, so journals could be created beside
    // it.
    fs::permissions(File(), fs::perms(0444));
    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 5);
    Store::SetInt("Gold", 6);
    RunSeconds(2.f);
    Store::Close();
    EXPECT_EQ(CountLogged("the file is read-only"), 1);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(Folder())), 2) << "the store and its backup alone";

    fs::permissions(File(), fs::perms(0644));
    Restart();
    Store::SetInt("Gold", 7);
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 7}}));
    EXPECT_EQ(CountLogged("could not be saved"), 0);
}

TEST_F(StoreTest, JournalsThatAnEarlierStartLeftReadOnlyAreMended) {
    Store::SetInt("Gold", 5);
    RunFrames();
    Store::Close();
    PlayAsOwnerOfTheFolder();
    for (const char* ending : {"-wal", "-shm"}) {
        // Empty files under SQLite's journal names, made after the change of user so that the game
        // owns them.
        std::ofstream(File().string() + ending);
        fs::permissions(File().string() + ending, fs::perms(0444));
    }
    Restart();
    Store::SetInt("Gold", 6);
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 6}}));
    EXPECT_EQ(CountLogged("could not be saved"), 0);
}

TEST_F(StoreTest, AStoreRestoredFromAReadOnlyBackupCanBeSaved) {
    Store::SetInt("Gold", 5);
    // Brings 5 into the backup, from which the damaged store is restored below; the backup's
    // read-only mode must not come along.
    Restart();
    Store::Close();
    PlayAsOwnerOfTheFolder();
    fs::permissions(Folder() / "store.backup", fs::perms(0444));
    std::ofstream(File(), std::ios::binary) << "damaged";

    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 5);
    Store::SetInt("Gold", 6);
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 6}}));
    EXPECT_EQ(CountLogged("could not be saved"), 0);
}

TEST_F(StoreTest, ACopyKeepsWhatWasLastCommitted) {
    Store::SetInt("Gold", 5);
    RunFrames();
    // No frame has committed this yet, so the copy holds 5.
    Store::SetInt("Gold", 6);
    const std::optional<fs::path> copy = Store::KeepCopy("before");
    const std::optional<fs::path> second = Store::KeepCopy("before");

    ASSERT_TRUE(copy && second);
    EXPECT_EQ(copy->filename(), "store.sqlite.before-1");
    EXPECT_EQ(second->filename(), "store.sqlite.before-2");
    EXPECT_EQ(StoreDatabase(*copy, StoreDatabase::Access::Frozen).ReadAll(), (Store::Values{{"Gold", 5}}));
}

TEST_F(StoreTest, ASecondCopyReadsButNeverOverwritesWhatTheFirstSaved) {
    Store::SetInt("Gold", 5);
    Store::Close();
    // Optional so that reset can let go of the lock before the restart that needs it.
    std::optional<StoreFile> firstCopy(Folder());
    firstCopy->Load();

    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 5);
    EXPECT_FALSE(Store::KeepCopy("before"));
    Store::DeleteAll();
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 5}}));
    EXPECT_EQ(CountLogged("locked by another copy"), 1);
    EXPECT_EQ(Store::Trouble(), "it is locked by another copy of the game");

    firstCopy->Write({"Gold"}, {{"Gold", 8}});
    firstCopy.reset();
    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 8);
}

} // namespace
} // namespace Engine
