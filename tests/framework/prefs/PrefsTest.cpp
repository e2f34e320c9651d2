/*
 * Checks the preferences layer on top of the store: prefixed keys, the build signature that
 * decides whether stored values survive, short ids that carry their time, and records saved as
 * JSON. Tests often write to the store directly to set up a state that the preference calls would
 * not produce, then compare what comes back or what was logged.
 */
#include "framework/prefs/Prefs.h"

#include "engine/store/StoreFile.h"

#include "framework/prefs/AssetRefJsonConverter.h"
#include "framework/prefs/DynamicSerializedObject.h"
#include "framework/prefs/PrefsSerialization.h"
#include "framework/prefs/QXShortId.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

using PrefsTest = EngineTest;

struct Loot {
    int Gold = 0;
    AssetReference Icon;

    void Fields(Record& record) {
        // Wraps the reference so that the icon is written as a plain string, such as "coin". It
        // has to live until the record has visited it.
        AssetRefJsonConverter icon(Icon);
        record("Gold", Gold)("Icon", icon);
    }
};

TEST_F(PrefsTest, KeysArePrefixedAndOnlyOneIsTrue) {
    EXPECT_TRUE(Prefs::GetBool("Music", true));
    Prefs::SetBool("Music", false);
    EXPECT_EQ(Store::GetInt("QX_Music", -1), 0);
    // A stored 2 reads as false even though the default is true: the default counts only when the
    // key is missing.
    Prefs::SetInt("Music", 2);
    EXPECT_FALSE(Prefs::GetBool("Music", true));
}

TEST_F(PrefsTest, AnotherBuildsSignatureWipesAllButThePlayerIdOnceTheOldFileIsSetAside) {
    Prefs::CheckBuildSignature();
    const std::string id = Prefs::GetUserID();
    const Store::Values fresh{{"BuildSignature", "2.00"}, {"QX_UserID", id}};
    EXPECT_EQ(id.size(), 19U);
    EXPECT_EQ(Store::All(), fresh);

    Prefs::SetInt("Gold", 5);
    Prefs::CheckBuildSignature();
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);

    Store::SetString("BuildSignature", "1.00");
    RunFrames();
    // Taken after the signature was changed, so the file set aside must hold the gold and the
    // signature 1.00, not just what is left after the wipe.
    const Store::Values old = Store::All();
    Prefs::CheckBuildSignature();
    EXPECT_EQ(Store::All(), fresh);
    EXPECT_EQ(CountLogged("Old: 1.00, New: 2.00, UserID: " + id), 1);
    const std::filesystem::path aside = _host.DataFolder() / "store.sqlite.other-build-1";
    EXPECT_EQ(StoreDatabase(aside, StoreDatabase::Access::Frozen).ReadAll(), old);
}

TEST_F(PrefsTest, ADamagedSignatureIsStampedAnewAndNothingIsWiped) {
    const std::pair<std::optional<Store::Value>, std::string_view> damages[] = {
        {2, "the integer 2"},
        {2.f, "the number 2"},
        {std::numeric_limits<float>::quiet_NaN(), "a null"},
        {"2.00 ", "the text \"2.00 \""},
        {"", "the text \"\""},
        {"2.00\n", "the text \"2.00\n\""},
        {std::nullopt, "missing"},
    };
    Prefs::CheckBuildSignature();
    const std::string id = Prefs::GetUserID();
    Prefs::SetInt("Gold", 5);
    for (const auto& [damage, described] : damages) {
        if (damage)
            Store::Set("BuildSignature", *damage);
        else
            Store::DeleteKey("BuildSignature");
        Prefs::CheckBuildSignature();
        EXPECT_EQ(Store::All(), (Store::Values{{"BuildSignature", "2.00"}, {"QX_Gold", 5}, {"QX_UserID", id}}));
        EXPECT_EQ(CountLogged(fmt::format("[Prefs] The build signature is damaged ({})", described)), 1);
    }
    // The one clearing is that of the first check, on the empty store; the gold survives each
    // damaged signature.
    EXPECT_EQ(CountLogged("Clearing Store"), 1);
}

TEST_F(PrefsTest, WithNoRoomForACopyTheOtherBuildsStoreIsKept) {
    Store::SetString("BuildSignature", "1.00");
    Store::SetInt("QX_Gold", 5);
    Store::Close();
    // Held in an optional so that it can be released midway. The store is opened while this second
    // copy has the same folder loaded, and only then is the copy let go.
    std::optional<StoreFile> otherCopy(_host.DataFolder());
    otherCopy->Load();
    Store::Open(_host.DataFolder());
    otherCopy.reset();

    Prefs::CheckBuildSignature();
    EXPECT_EQ(Store::GetInt("QX_Gold"), 5);
    EXPECT_EQ(CountLogged("The store of build 1.00 is kept as it is"), 1);
}

TEST_F(PrefsTest, ShortIdsCarryTheirTime) {
    const std::string first = QXShortId::Generate(true);
    EXPECT_EQ(QXShortId::TryGetCreationTimeUtc(first), DateTime::UtcNow());
    RunSeconds(1.f);
    // An id made later is also greater as text, so ids sort by their time.
    EXPECT_LT(first, QXShortId::Generate(true));

    const DateTime epoch = DateTime::FromDate(2025, 1, 1);
    // Spaces around the id, dashes and case are ignored, and o reads as 0, i and L as 1. The first
    // eight characters are then 00000011 in base 32, which is 32 + 1 = 33 milliseconds.
    EXPECT_EQ(QXShortId::TryGetCreationTimeUtc(" oOoo-00iL-abcd-efgh "), epoch + TimeSpan::FromMilliseconds(33));
    for (const char* faulty : {"", "000000000000000", "00000000000000000", "000000000000000U", "00000000 0000000"})
        EXPECT_FALSE(QXShortId::TryGetCreationTimeUtc(faulty)) << faulty;
    // The clock now stands before the epoch of 2025, and the id carries the epoch itself, not a
    // negative time.
    _host.Device.StartUtcMilliseconds = 0;
    EXPECT_EQ(QXShortId::TryGetCreationTimeUtc(QXShortId::Generate(false)), epoch);
}

TEST_F(PrefsTest, Base32PadsAndDropsOddBits) {
    const std::vector<std::uint8_t> byte{0xFF};
    // Eight set bits split into 11111, which is Z, and 111 padded to 11100, which is W. Decoding
    // ZZZ gives 15 bits: the first 8 make the byte and the other 7 are dropped, even though they
    // are set.
    EXPECT_EQ(QXShortId::EncodeBase32Crockford(byte), "ZW");
    EXPECT_EQ(QXShortId::TryDecodeBase32Crockford("ZZZ"), byte);
}

TEST_F(PrefsTest, RecordsComeBackAndDamageIsReported) {
    EXPECT_FALSE(PrefsSerialization::TryLoad<Loot>("loot"));
    ASSERT_TRUE(PrefsSerialization::Save("loot", Loot{7, AssetReference("coin")}));
    const Loot loot = PrefsSerialization::TryLoad<Loot>("loot").value();
    EXPECT_EQ(ToJson(loot), R"({"Gold":7,"Icon":"coin"})");

    Store::SetString("loot", "{");
    // Broken text gives an empty result and a logged error here, while Load throws for the same
    // text.
    EXPECT_FALSE(PrefsSerialization::TryLoad<Loot>("loot"));
    EXPECT_TRUE(TakeError("Can not parse loot into type Loot"));
    EXPECT_THROW(PrefsSerialization::Load<Loot>("loot"), RecordError);
}

TEST_F(PrefsTest, EveryObjectAndListIsStoredWithItsTypeName) {
    using Chests = OrderedMap<std::string, std::vector<Loot>>;
    const Chests chests{{"wooden", {Loot{7, {}}}}, {"empty", {}}};
    ASSERT_TRUE(PrefsSerialization::Save("chests", chests));
    const std::string stored = Store::GetString("chests");
    // Only parts of the type names are compared, because the spelling of template arguments and of
    // the unnamed namespace differs between toolchains. The list is wrapped in an object with
    // $values so that it can carry its type name.
    for (const char* part : {R"({"$type":"Engine::OrderedMap<)", R"("wooden":{"$type":"std::vector<)",
                             R"("$values":[{"$type":"Drune::)", R"(::Loot","Gold":7)"})
        EXPECT_NE(stored.find(part), stored.npos) << part << " in " << stored;
    EXPECT_EQ(ToJson(PrefsSerialization::Load<Chests>("chests")), ToJson(chests));
}

TEST_F(PrefsTest, OnlyRegisteredTypesAreCarried) {
    // Has to come before the object is wrapped and read back. A type name that was never
    // registered, such as Other below, throws on reading.
    DynamicSerializedObject::RegisterType<Loot>();
    const std::string text = ToJson(DynamicSerializedObject::FromObject(Loot{3, {}}).value());
    EXPECT_EQ(FromJson<DynamicSerializedObject>(text).GetValue<Loot>().Gold, 3);
    EXPECT_THROW(FromJson<DynamicSerializedObject>(R"({"_t": "Other", "o": {}})"), RecordError);
}

} // namespace

} // namespace Drune
