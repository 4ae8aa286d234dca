/*
 * Checks the coin pool and the curve that shapes the coin flight. The pool tests hang a template
 * coin on a button, let one frame fill the pool, then borrow and return coins while watching the
 * list order, the active flags and the count in use. The curve tests need no world: they evaluate
 * hand-made keys at known times and sample the default sweep from start to end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "meta/coins/coin_feedback.h"
#include "meta/coins/coins_pool.h"
#include "meta/coins/curve.h"
#include "tests/coins_emoji/screen_fixture.h"
#include "ui/kit/kit.h"

namespace {

struct PoolTest : ScreenFixture {
  PoolTest() {
    engine::ui::RectTransform& button = kit::Element(root(), "CoinButton", {200, 200});
    coin = &kit::CoinIcon(button, 64).rectTransform();
    // The offset lets the tests tell a centred copy at (0, 0) from one that kept the template's
    // place.
    coin->anchoredPosition = {30, 40};
    pool = button.gameObject().AddComponent<CoinsPool>();
    pool->_coinTemplate = coin;
    pool->_poolStartCount = 2;
    // The template and the start count must be set before this frame, since the pool is filled
    // from them.
    Frames(1);
  }
  // The pool's rule: the coins in use are exactly the first ones of the list.
  void ExpectInUseFirst() const {
    // With three coins and two in use, indexes 0 and 1 must be active and index 2 hidden.
    for (std::size_t i = 0; i < pool->_coinsList.size(); ++i)
      EXPECT_EQ(pool->_coinsList[i]->gameObject().activeSelf(), static_cast<int>(i) < pool->_usedCoinsCount) << i;
  }
  engine::ui::RectTransform* coin = nullptr;
  CoinsPool* pool = nullptr;
};

TEST_F(PoolTest, GrowsByOneWhenAllAreBusyAndHandsOutTheReturnedCoinLast) {
  ASSERT_EQ(pool->_coinsList.size(), 2u);
  for (const auto* c : pool->_coinsList) {
    EXPECT_EQ(c->gameObject().name(), coin->gameObject().name());
    EXPECT_EQ(c->anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(c->gameObject().GetComponent<engine::ui::Image>()->sprite,
              coin->gameObject().GetComponent<engine::ui::Image>()->sprite);
  }
  engine::ui::RectTransform* a = pool->GetObjFromPool();
  engine::ui::RectTransform* b = pool->GetObjFromPool();
  // Both starting coins are out by now, so this request grows the list from 2 to 3.
  engine::ui::RectTransform* c = pool->GetObjFromPool();
  EXPECT_EQ(pool->_coinsList.size(), 3u);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  ExpectInUseFirst();

  // A coin out on its flight comes back re-parented, centred and hidden.
  a->transform().SetParent(&root().transform(), false);
  a->anchoredPosition = {400, 500};
  pool->ReturnObjToPool(a);
  EXPECT_EQ(a->parentRect(), pool->GetComponent<engine::ui::RectTransform>());
  EXPECT_EQ(a->anchoredPosition, glm::vec2(0, 0));
  // The returned coin moves behind those still out: [a, b, c] with three in use becomes [b, c, a]
  // with two.
  EXPECT_EQ(pool->_coinsList, (std::vector<engine::ui::RectTransform*>{b, c, a}));
  ExpectInUseFirst();

  EXPECT_EQ(pool->GetObjFromPool(), a);
  EXPECT_EQ(pool->_coinsList.size(), 3u);
  EXPECT_EQ(pool->_usedCoinsCount, 3);
  ExpectInUseFirst();
}

TEST_F(PoolTest, ACoinFromElsewhereIsRefusedAndTheListStaysWhole) {
  pool->GetObjFromPool();
  // The template is not in the list itself, so it counts as a foreign coin; the throw must leave
  // list and count untouched.
  EXPECT_THROW(pool->ReturnObjToPool(coin), std::invalid_argument);
  EXPECT_EQ(pool->_coinsList.size(), 2u);
  EXPECT_EQ(pool->_usedCoinsCount, 1);
}

TEST(Curve, PassesThroughItsKeysHoldsItsEndsAndFollowsTheTangents) {
  const coins::Curve curve{{1, 1, 0, 0}, {0, 0, 0, 0}, {0.5f, 0.2f, 1, 1}};  // unsorted on purpose
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.2f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  // Times before the first key or after the last take that key's value, without extrapolating.
  EXPECT_FLOAT_EQ(curve.Evaluate(-3), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.0375f, 1e-5f);  // Hermite halfway: 0.2 / 2 - 0.5 * 0.5 / 8
  EXPECT_FLOAT_EQ(coins::Curve::Linear().Evaluate(0.3f), 0.3f);
  EXPECT_FLOAT_EQ(coins::Curve().Evaluate(0.3f), 0);
}

TEST(Curve, TheCoinSweepNeverTurnsBackAndEndsOnTheCounter) {
  const coins::Curve sweep = CoinFeedback::DefaultSweep();
  float last = sweep.Evaluate(0);
  EXPECT_FLOAT_EQ(last, 0);
  for (int i = 1; i <= 200; ++i) {
    const float v = sweep.Evaluate(static_cast<float>(i) / 200);
    // The small allowance absorbs float rounding between neighbouring samples.
    EXPECT_GE(v, last - 1e-6f) << i;
    last = v;
  }
  EXPECT_FLOAT_EQ(last, 1);
  EXPECT_LT(sweep.Evaluate(0.3f), 0.1f);  // lingers at the burst first
}

}  // namespace
