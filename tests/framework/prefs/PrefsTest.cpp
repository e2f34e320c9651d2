#include "framework/prefs/Prefs.h"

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
        AssetRefJsonConverter icon(Icon);
        record("Gold", Gold)("Icon", icon);
    }
};

TEST_F(PrefsTest, KeysArePrefixedAndOnlyOneIsTrue) {
    EXPECT_TRUE(Prefs::GetBool("Music", true));
    Prefs::SetBool("Music", false);
    EXPECT_EQ(Store::GetInt("QX_Music", -1), 0);
    Prefs::SetInt("Music", 2);
    EXPECT_FALSE(Prefs::GetBool("Music", true));
}

TEST_F(PrefsTest, AnotherSignatureWipesAllButThePlayerId) {
    Store::SetInt("raw", 1);
    Prefs::CheckBuildSignature();
    const std::string id = Prefs::GetUserID();
    const Store::Values wiped{{"BuildSignature", "2.00"}, {"QX_UserID", id}};
    EXPECT_EQ(id.size(), 19U);
    EXPECT_EQ(Store::All(), wiped);

    Prefs::SetInt("Gold", 5);
    Prefs::CheckBuildSignature();
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);

    Store::SetString("BuildSignature", "1.00");
    Prefs::CheckBuildSignature();
    EXPECT_EQ(Store::All(), wiped);
    EXPECT_EQ(CountLogged("Old: 1.00, New: 2.00, UserID: " + id), 1);
}

TEST_F(PrefsTest, ShortIdsCarryTheirTime) {
    const std::string first = QXShortId::Generate(true);
    EXPECT_EQ(QXShortId::TryGetCreationTimeUtc(first), DateTime::UtcNow());
    RunSeconds(1.f);
    EXPECT_LT(first, QXShortId::Generate(true));

    const DateTime epoch = DateTime::FromDate(2025, 1, 1);
    EXPECT_EQ(QXShortId::TryGetCreationTimeUtc(" oOoo-00iL-abcd-efgh "), epoch + TimeSpan::FromMilliseconds(33));
    for (const char* faulty : {"", "000000000000000", "00000000000000000", "000000000000000U", "00000000 0000000"})
        EXPECT_FALSE(QXShortId::TryGetCreationTimeUtc(faulty)) << faulty;
    _host.Device.StartUtcMilliseconds = 0;
    EXPECT_EQ(QXShortId::TryGetCreationTimeUtc(QXShortId::Generate(false)), epoch);
}

TEST_F(PrefsTest, Base32PadsAndDropsOddBits) {
    const std::vector<std::uint8_t> byte{0xFF};
    EXPECT_EQ(QXShortId::EncodeBase32Crockford(byte), "ZW");
    EXPECT_EQ(QXShortId::TryDecodeBase32Crockford("ZZZ"), byte);
}

TEST_F(PrefsTest, RecordsComeBackAndDamageIsReported) {
    EXPECT_FALSE(PrefsSerialization::TryLoad<Loot>("loot"));
    ASSERT_TRUE(PrefsSerialization::Save("loot", Loot{7, AssetReference("coin")}));
    const Loot loot = PrefsSerialization::TryLoad<Loot>("loot").value();
    EXPECT_EQ(ToJson(loot), R"({"Gold":7,"Icon":"coin"})");

    Store::SetString("loot", "{");
    EXPECT_FALSE(PrefsSerialization::TryLoad<Loot>("loot"));
    EXPECT_TRUE(TakeError("Can not parse loot into type Loot"));
    EXPECT_THROW(PrefsSerialization::Load<Loot>("loot"), RecordError);
}

TEST_F(PrefsTest, EveryObjectAndListIsStoredWithItsTypeName) {
    using Chests = OrderedMap<std::string, std::vector<Loot>>;
    const Chests chests{{"wooden", {Loot{7, {}}}}, {"empty", {}}};
    ASSERT_TRUE(PrefsSerialization::Save("chests", chests));
    const std::string stored = Store::GetString("chests");
    for (const char* part : {R"({"$type":"Engine::OrderedMap<)", R"("wooden":{"$type":"std::vector<)",
                             R"("$values":[{"$type":"Drune::)", R"(::Loot","Gold":7)"})
        EXPECT_NE(stored.find(part), stored.npos) << part << " in " << stored;
    EXPECT_EQ(ToJson(PrefsSerialization::Load<Chests>("chests")), ToJson(chests));
}

TEST_F(PrefsTest, OnlyRegisteredTypesAreCarried) {
    DynamicSerializedObject::RegisterType<Loot>();
    const std::string text = ToJson(DynamicSerializedObject::FromObject(Loot{3, {}}).value());
    EXPECT_EQ(FromJson<DynamicSerializedObject>(text).GetValue<Loot>().Gold, 3);
    EXPECT_THROW(FromJson<DynamicSerializedObject>(R"({"_t": "Other", "o": {}})"), RecordError);
}

} // namespace

} // namespace Drune
