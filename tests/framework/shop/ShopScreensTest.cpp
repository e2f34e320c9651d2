/*
 * Looks at the shop as it appears on screen: section and page sizes, rotating sections and
 * countdowns. Rotations are set up from one mix of free and paid offers, and the outcome is read
 * from the cards, the timer texts and the stored keys. Time passes either in frames or in one jump
 * while the application is paused, since countdowns must hold up in both cases.
 */
#include "ShopFixture.h"
#include "engine/store/Store.h"

#include <set>

namespace Drune {
namespace {

class ShopScreensTest : public ShopFixture {
protected:
    // Three paid and two free offers alternate, so a wrong choice or order shows up in the ids. By
    // default a rotation lasts two hours.
    void SellRotation(int count, float seconds = 7200.f) {
        ShopPageSectionConfig& section = Sell(
            {Offer("p1", Method::IAP), Offer("f1"), Offer("p2", Method::IAP), Offer("f2"), Offer("p3", Method::IAP)});
        section.MaxItemPerRotation = count;
        section.RotationDuration = seconds;
    }

    void StayAway(double seconds) {
        _application->SetPaused(true);
        // The clock jumps while the application is paused, so no frames count the time down. The
        // frame after resuming gives the shop its chance to catch up.
        Time::SkipRealTime(seconds);
        _application->SetPaused(false);
        RunFrames();
    }
};

TEST_F(ShopScreensTest, SectionsAndThePageAreSizedForTheirCards) {
    const ShopOffers four{Offer("a"), Offer("b"), Offer("c"), Offer("d")};
    ShopOfferConfig hidden = Offer("hidden");
    hidden.HideInShop = true;
    Sell(four);
    Sell({hidden});
    Sell(four).Layout = SectionLayout::Horizontal;
    ShopPageSectionConfig& grid = Sell(four);
    grid.Layout = SectionLayout::Grid;
    grid.TemplateName = "Grid";
    _container.CurrencySectionIndices = {2};
    StartShop();

    // Four sections are sold and three appear, as the one whose sole offer is hidden is dropped.
    ASSERT_EQ(Page().allSections.size(), 3u);
    // Across the line a section is one card plus margins: 100 + 20 = 120 wide here, and 200 + 50 =
    // 250 high for the horizontal one below.
    EXPECT_EQ(Section(0).GetRect().Size(), Vec2(120.f, 895.f));
    EXPECT_EQ(Section(1).GetRect().Size(), Vec2(459.f, 250.f));
    EXPECT_EQ(Section(2).GetRect().Size(), Vec2(350.f, 476.f));
    // The three heights, two gaps of 30, twice the padding of 4, and a further 200 come to 1889.
    EXPECT_EQ(Page().SectionContainer->Size().y, 895.f + 250.f + 476.f + 60.f + 8.f + 200.f);

    ShopController::SnapViewToCurrencySection(0);
    ShopController::SnapViewToCurrencySection(1);
    // The configured index 2 counts sections on screen: S0, S2, S3. The second request has no
    // entry in the list and falls back to the first section.
    EXPECT_EQ(CountLogged("Scroll to 2, S3"), 1);
    EXPECT_EQ(CountLogged("Scroll to 0, S0"), 1);
}

TEST_F(ShopScreensTest, ARotationIsOneRandomFreeOfferAndTheFirstOthers) {
    SellRotation(3);
    StartShop();
    std::set<Ids> seen;
    // Thirty draws make it very unlikely that one of the two free offers never comes up. The paid
    // ones do not vary: the first two in order fill the remaining places.
    for (int i = 0; i < 30; ++i) {
        Section().ResetCachedOffers(true);
        seen.insert(Shown());
    }
    EXPECT_EQ(seen, (std::set<Ids>{{"f1", "p1", "p2"}, {"f2", "p1", "p2"}}));
    // Each new draw replaces the old cards; thirty draws still leave three.
    EXPECT_EQ(Section().OfferContainer->ChildCount(), 3);
}

TEST_F(ShopScreensTest, ACachedRotationIsShownAloneUnlessItIsStale) {
    SellRotation(1);
    Store::SetString("S0_CachedOffers", "p3,f2,");
    StartShop();
    // The stored choice is taken as it stands, in its own order, even though a fresh rotation
    // would have one offer.
    EXPECT_EQ(Shown(), (Ids{"p3", "f2"}));

    // One id that is no longer sold spoils the whole stored list. A new choice of one offer is
    // made and stored in the same form, with a comma after the id.
    Store::SetString("S0_CachedOffers", "p3,gone,");
    StartShop();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Store::GetString("S0_CachedOffers"), Shown()[0] + ",");
}

TEST_F(ShopScreensTest, ALongCachedRotationShowsEachOfferOnce) {
    SellRotation(2);
    std::string ids;
    for (int i = 0; i < 5000; ++i)
        ids += "p3,f2,";
    // The list holds 10,001 ids but just three different ones. Repeats must not produce further
    // cards, and "p1" at the very end is not shown.
    Store::SetString("S0_CachedOffers", ids + "p1,");
    StartShop();
    EXPECT_EQ(Shown(), (Ids{"p3", "f2"}));
}

TEST_F(ShopScreensTest, ARotationTurnsOverAfterARebuildAndFreesItsOffers) {
    SellRotation(1, 5.f);
    StartShop();
    const std::string taken = Shown()[0];
    Card(taken).OnBuyButtonClicked(false);
    RunSeconds(2.5f);
    // Remaining time is rounded up: 2.5 s left reads as 3.
    EXPECT_EQ(Section().RemainingTime->Text(), "0:00:03");
    EXPECT_TRUE(Card(taken).CompleteImage->IsActive());

    RunSeconds(3.f);
    // After 5.5 s in all, the second rotation has 4.5 s left, which reads as 5.
    EXPECT_EQ(Section().RemainingTime->Text(), "0:00:05");
    // The fallback of -1 tells a mark that was reset to 0 from one that was never written.
    EXPECT_EQ(Store::GetInt(taken + "_IsUsed", -1), 0);
}

TEST_F(ShopScreensTest, ARotationWithoutAClockRestartsEverySecondAndDoesNotHang) {
    SellRotation(2, ShopPageSectionConfig::NoRotationClock);
    StartShop();
    // With two places, one goes to a free offer and the other to "p1", so this card exists
    // whichever free offer is drawn.
    const Ref<ShopOfferUI> card = Card("p1");
    RunSeconds(1.5f);
    // The old card is gone after 1.5 s and two others are up. No end of rotation is stored, as
    // there is none to wait for.
    EXPECT_FALSE(card);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_FALSE(Store::HasKey("S0_EndOfRotation"));
}

TEST_F(ShopScreensTest, CountdownsCatchUpAfterTimeInTheBackground) {
    ShopOfferConfig timed = Offer("timed", Method::IAP);
    timed.OfferDuration = 5400.f;
    SellRotation(1, 7200.f);
    Sell({Offer("stays"), timed});
    StartShop();
    const std::string taken = Shown()[0];
    Card(taken).OnBuyButtonClicked(false);

    StayAway(3600.0);
    // After one hour away, two hours become 1:00:00 and an hour and a half becomes 0:30:00.
    EXPECT_EQ(Section().RemainingTime->Text(), "1:00:00");
    EXPECT_EQ(Card("timed").OfferDurationText->Text(), "0:30:00");
    StayAway(3600.0);
    // The second hour ends the rotation, which releases the offer bought from it, and takes the
    // timed offer past its end.
    EXPECT_EQ(Store::GetInt(taken + "_IsUsed", -1), 0);
    EXPECT_EQ(Shown(1), Ids{"stays"});
}

TEST_F(ShopScreensTest, ATimedOfferCountsOnThroughACancelledPurchaseAndThenGoes) {
    ShopOfferConfig timed = Offer("timed", Method::IAP);
    timed.OfferDuration = 5.f;
    Sell({Offer("stays"), timed});
    StartShop();
    Card("timed").OnBuyButtonClicked(false);
    // The purchase is cancelled at once, and the countdown must neither stop nor begin again: 2.5
    // s later it reads 3, and by 7.5 s the card is gone.
    _store->Answer(false);
    RunSeconds(2.5f);
    EXPECT_EQ(Card("timed").OfferDurationText->Text(), "0:00:03");
    RunSeconds(5.f);
    EXPECT_EQ(Shown(), Ids{"stays"});
}

} // namespace

} // namespace Drune
