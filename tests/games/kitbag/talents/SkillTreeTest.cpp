/*
 * Drives the talents screen of the menu through its card buttons and checks what is shown against
 * what is stored. A test first writes a layout, tokens or purchases, then opens the menu, which
 * reads them. Clicks then change the token count, the talent levels and the stored purchase list,
 * the state that most of the checks compare. The last test parses layouts alone, with no menu.
 */
#include "engine/ui/ScrollView.h"
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/config/QXTalentData.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"
#include "games/kitbag/talents/QXSkillTreeConfig.h"
#include "games/kitbag/talents/QXSkillTreeLine.h"
#include "games/kitbag/talents/QXSkillTreeLock.h"
#include "games/kitbag/talents/QXSkillTreeUI.h"

#include <gmock/gmock.h>

namespace Kitbag {
namespace {
using enum QXSkillTreeCard::CardState;

// Each inner array is a row with one entry for each column; "" is a gap and [] a lock, so the two
// locks need two LockLevels. Gaps and locks take no card index: the left column has cards 0 to 3,
// the right one 0 to 2.
constexpr const char* SmallTree = R"({"LockLevels": [3, 5], "Skills": [
    ["DamageIncrease", "BaseHPIncrease"], ["DamageIncrease", ""], [],
    ["GoldOnKill", "BaseHPIncrease"], [], ["DamageIncrease", "BaseHPIncrease"]]})";

class SkillTreeTest : public MenuTest {
protected:
    void OpenSmallTree(int tokens) {
        // The layout and the tokens must be in place before the menu opens and builds its tree
        // from them.
        WriteContent(QXSkillTreeConfig::Path, SmallTree);
        QXCurrencyManager::SetUpgradeToken(tokens);
        OpenMenu();
    }

    static QXSkillTreeUI& Tree() { return *Menu().SkillTreeUI; }
    static QXSkillTreeCard& Card(int column, int index) { return *Tree().GetLine(column)->GetCard(index); }
    static QXSkillTreeLock& Lock(int index) { return *Scenes::FindAll<QXSkillTreeLock>().at(index); }
    static void Buy(int column, int index) { Card(column, index)._button->Click(); }
    static std::string Stored() { return Prefs::GetString("skill-tree-purchases"); }
};

TEST_F(SkillTreeTest, ColumnsAreBoughtInOrderAndOnlyATalentsHighestCardShowsItsEffect) {
    OpenSmallTree(19);
    // Card 0 of the column is not bought yet, so this click must store nothing.
    Buy(0, 1);
    EXPECT_EQ(Stored(), "");
    Buy(0, 0);
    Buy(0, 0);
    Buy(0, 1);
    Buy(1, 0);
    EXPECT_EQ(Stored(), "[2,0]") << "4 tokens do not pay for the other column";
    // The two cards cost 19 - 4 = 15 tokens, so the second click on card 0 took none.
    EXPECT_EQ(QXCurrencyManager::UpgradeToken(), 4);
    EXPECT_EQ(Prefs::GetInt("DamageIncrease-Level"), 2);
    EXPECT_FALSE(Card(0, 0)._bonusText->Object().IsActive());
    EXPECT_TRUE(Card(0, 1)._bonusText->Object().IsActive());
    EXPECT_EQ(Card(0, 1)._bonusText->Text(), "+10%");
}

TEST_F(SkillTreeTest, ALockOpensWithTheTotalAndTheLastOneOpensEverything) {
    OpenSmallTree(500);
    Buy(0, 0);
    Buy(0, 1);
    EXPECT_EQ(Card(0, 2).State(), Locked);
    Buy(1, 0);
    EXPECT_EQ(Lock(0)._title->Text(), "UNLOCKED");
    // The second lock opens at 5 purchases, counted over both columns, and 3 are made: 5 - 3 = 2.
    EXPECT_EQ(Lock(1)._description->Text(), "Unlock 2 More Skills");
    EXPECT_EQ(Card(0, 2).State(), Unlocked);
    EXPECT_EQ(Card(0, 3).State(), Locked);
    Buy(0, 2);
    Buy(1, 1);
    Buy(0, 3);
    RunSeconds(1.1f);
    EXPECT_EQ(Prefs::GetInt("DamageIncrease-Level"), 3);
    EXPECT_EQ(QXSkillTreeUI::PurchasedSkillCount(), 6);
    EXPECT_EQ(Tree()._backgroundFill->FillAmount(), 0.f);
}

TEST_F(SkillTreeTest, TheBubbleFollowsTheTokensWhileAnotherTabIsOpen) {
    OpenSmallTree(4);
    EXPECT_FALSE(Tree()._notificationBubble->IsActive());
    QXCurrencyManager::SetUpgradeToken(5);
    EXPECT_TRUE(Tree()._notificationBubble->IsActive());
    TapElement("TabBar/TalentsTab");
    QXCurrencyManager::SetUpgradeToken(6);
    // Six tokens would still pay for a card, but the open tab itself now hides the bubble.
    EXPECT_FALSE(Tree()._notificationBubble->IsActive());
}

TEST_F(SkillTreeTest, OpensAtTheHighestCardThatCanBeBought) {
    Prefs::SetString("skill-tree-purchases", "[3,9,6]");
    OpenMenu();
    RunSeconds(1.1f);
    // Nine purchases in the right column make its card 9 the next one, higher than card 3 on the
    // left.
    EXPECT_NEAR(Card(1, 9).Object().Position().y, Tree()._viewPortRect->Position().y, 1.f);
}

TEST_F(SkillTreeTest, DamagedPurchasesStillGiveATree) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "[1,0]"}, {"[1,", "[0,0]"}, {"{}", "[0,0]"}, {"[-3,2147483647]", "[0,6]"}, {"[1,0,2]", "[1,0,2]"}};
    OpenSmallTree(0);
    for (const auto& [stored, repaired] : cases) {
        Prefs::SetString("skill-tree-purchases", stored);
        OpenMenu();
        // Saving writes back what the tree made of the stored text: a missing column becomes 0,
        // unreadable text gives zeros, and numbers out of range are clamped.
        Tree().SaveData();
        EXPECT_EQ(Stored(), repaired) << stored;
    }
}

TEST_F(SkillTreeTest, ALayoutThatCannotBePlayedIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Skills": [["Luck"]]})", "two columns"},
        {R"({"Skills": [["Luck", ""], ["Luck"]]})", "as long as the first"},
        {R"({"Skills": [["Luck", ""], []]})", "one number for each"},
        {R"({"Skills": [["Luck", ""], []], "LockLevels": [2]})", "more cards than there are"},
        {R"({"Skills": [["Luck", ""], ["", "Luck"]]})", "Luck is in two columns"}};
    // The message is matched too, so that a layout refused for another reason does not pass.
    for (const auto& [json, problem] : cases)
        EXPECT_THAT([text = json] { FromJson<QXSkillTreeConfig>(text); },
                    testing::ThrowsMessage<RecordError>(testing::HasSubstr(problem)));
}

} // namespace
} // namespace Kitbag
