#include "engine/store/Store.h"

#include "engine/store/StoreFile.h"
#include "support/EngineTest.h"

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
    fs::path Folder() const { return _host.DataFolder(); }
    fs::path File() const { return StoreFile(Folder()).Path(); }
    Store::Values OnDisk() const { return StoreFile(Folder()).Peek(); }
    void Restart() { Store::Open(Folder()); }

    static std::string Bytes(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

struct SavesOnTheWayOut : Component {
    void OnApplicationPause(bool) override { Store::SetInt("Paused", 1); }
    void OnApplicationQuit() override { Store::SetInt("Quit", 1); }
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    const Store::Values values{
        {"Int", -7}, {"Whole float", 2.f}, {"Float", 0.1f}, {"Digits", "12"}, {"'; --", std::string("a\0\xff", 3)}};
    for (const auto& [key, value] : values)
        Store::Set(key, value);
    Restart();

    EXPECT_EQ(Store::All(), values);
    EXPECT_EQ(Store::GetInt("Whole float", 5), 5);
    EXPECT_EQ(Store::GetFloat("Int", 5.f), 5.f);
    EXPECT_EQ(Store::GetString("Int", "none"), "none");
}

TEST_F(StoreTest, DeletionsAreStoredToo) {
    Store::SetInt("A", 1);
    Store::SetInt("B", 2);
    RunFrames();
    Store::DeleteKey("A");
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"B", 2}}));

    Store::DeleteAll();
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
        Store::Close();
        const pid_t buyer = fork();
        ASSERT_GE(buyer, 0);
        if (buyer == 0)
            for (Restart();; RunFrames()) {
                Store::SetInt("Gold", Store::GetInt("Gold") - 1);
                Store::Save();
                Store::SetInt("Items", Store::GetInt("Items") + 1);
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
        ASSERT_GE(Store::GetInt("Items"), std::exchange(bought, Store::GetInt("Items")));
    }
    EXPECT_GT(bought, 0);
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastCleanStartTakesItsPlace) {
    const std::function<std::string(std::string)> damages[] = {
        [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](std::string) { return ""; },
        [](std::string bytes) { return std::string(bytes.size(), 'x'); },
        [](std::string bytes) { return bytes.replace(4096, 64, 64, 'x'); },
    };
    int number = 0;
    for (const auto& damage : damages) {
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
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Store::SetInt("Gold", 5);
    RunSeconds(3.f);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(CountLogged("could not be saved"), 1);
    EXPECT_TRUE(OnDisk().empty());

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
    RunFrames();
    EXPECT_EQ(CountLogged("could not be saved"), 1);

    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(Folder(), fs::perms(0755));
    fs::permissions(File(), fs::perms(0644));
    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 6);
}

TEST_F(StoreTest, ASecondCopyReadsButNeverOverwritesWhatTheFirstSaved) {
    Store::SetInt("Gold", 5);
    Store::Close();
    std::optional<StoreFile> firstCopy(Folder());
    firstCopy->Load();

    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 5);
    EXPECT_EQ(CountLogged("locked by another copy"), 1);
    Store::DeleteAll();
    RunFrames();
    EXPECT_EQ(OnDisk(), (Store::Values{{"Gold", 5}}));

    firstCopy->Write({"Gold"}, {{"Gold", 8}});
    firstCopy.reset();
    Restart();
    EXPECT_EQ(Store::GetInt("Gold"), 8);
}

} // namespace
} // namespace Engine
