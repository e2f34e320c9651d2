/*
 * Sends small records through JSON and back, and checks what each way of reading puts up with. A
 * type names its fields once, in Fields, and that list serves both writing and reading. FromJson
 * passes over unknown fields, while Content::Load refuses them and names the file and the place.
 * The last tests cover content paths and the asset registry.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

enum class Metal { Iron = 10, Gold = 20 };
ENUM_NAMES(Metal, Iron, Gold)

struct Coin {
    Metal Kind = Metal::Iron;
    float Weight = 0.1f;

    // The order of the calls is the order of the fields in the JSON.
    void Fields(Record& record) { record("Kind", Kind)("Weight", Weight); }
};

struct Purse {
    int Size = 3;
    std::vector<Coin> Coins;
    OrderedMap<Metal, Vec2i> Places;

    void Fields(Record& record) { record("Size", Size)("Coins", Coins)("Places", Places); }
};

using RecordTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RecordTest, WritesFieldsInOrderAndReadsThemBack) {
    const std::string text = ToJson(Purse{5, {{Metal::Gold}}, {{Metal::Gold, {1, 2}}}});
    // An enum is written as its number when it is a value, but by its name when it is a key.
    EXPECT_EQ(text, R"({"Size":5,"Coins":[{"Kind":20,"Weight":0.1}],"Places":{"Gold":{"x":1,"y":2}}})");
    EXPECT_EQ(ToJson(FromJson<Purse>(text)), text);
}

TEST_F(RecordTest, BracketsWithinTextsAreNotNesting) {
    const std::string brackets(300, '[');
    // The escaped quote doesn't end the text, while the quote after the escaped backslash does. A
    // reader that mistook either would miscount the nesting.
    const Purse purse = FromJson<Purse>(R"({"Note":")" + brackets + R"(\")" + brackets + R"(\\","Size":5})");
    EXPECT_EQ(purse.Size, 5);
}

TEST_F(RecordTest, StoredRecordsKeepDefaultsAndIgnoreUnknownFields) {
    const Purse purse = FromJson<Purse>(R"({"Later":1,"Size":null,"Coins":[{"Kind":"Gold"}]})");
    EXPECT_EQ(purse.Size, 3);
    EXPECT_EQ(purse.Coins.at(0).Kind, Metal::Gold);
}

TEST_F(RecordTest, BadContentIsNamedByFileAndPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Coins":[{},{"Kind":"Gld"}]})", "Coins[1].Kind: unknown Metal \"Gld\""},
        {R"({"Coins":[{"Wieght":1}]})", "Coins[0]: unknown field \"Wieght\""},
        {R"({"Size":1.5})", "Size: expected a whole number"},
        {R"({"Size":3000000000})", "Size: the number is too large"},
        {"{\n\"Size\":}", "parse error at line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("purse.json", text);
        EXPECT_THAT([] { Content::Load<Purse>("purse.json"); },
                    ThrowsMessage<RecordError>(HasSubstr("content/purse.json: " + message)));
    }
}

TEST_F(RecordTest, ContentPathsCannotLeaveTheContentFolder) {
    // The file is really there, so the refusals below come from the path and not from a missing
    // file.
    WriteContent("../outside.txt", "secret");
    EXPECT_FALSE(Content::Exists("../outside.txt"));
    EXPECT_FALSE(Content::Exists((_folder / "outside.txt").string()));
}

TEST_F(RecordTest, AssetsAreMadeOnceAndFoundByPathFolderAndLabel) {
    int made = 0;
    Assets::Register<int>("Coins/Gold", [&] { return ++made; }, {"shiny"});
    Assets::Register<int>("CoinsOfOld/Iron", [] { return 7; });
    // Making the asset twice would give 1 + 2.
    EXPECT_EQ(Assets::Load<int>("Coins/Gold") + Assets::Load<int>("Coins/Gold"), 2);
    // CoinsOfOld starts with the same letters but is another folder.
    EXPECT_THAT(Assets::PathsIn("Coins"), testing::ElementsAre("Coins/Gold"));
    EXPECT_THAT(Assets::PathsLabelled("shiny"), testing::ElementsAre("Coins/Gold"));
    EXPECT_EQ(Assets::Find<float>("Coins/Gold"), nullptr);
    EXPECT_THROW(Assets::Load<int>("Coins/Tin"), std::runtime_error);
}

} // namespace
} // namespace Engine
