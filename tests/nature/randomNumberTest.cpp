// Random permutations: every value once, and the draw's nearest-index rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/nature/randomNumber.h"

namespace sb {
namespace {

// The counter sits behind a shared_ptr so that copies of the returned draw go on through one
// sequence instead of each starting over. The values wrap round, so `{0.3}` gives 0.3 for ever; an
// empty list would divide by zero.
randomNumber::Draw sequence(std::vector<double> values) {
  auto i = std::make_shared<size_t>(0);
  return [values, i] { return values[(*i)++ % values.size()]; };
}

TEST(RandomNumber, EdgesOfTheRange) {
  auto draw = sequence({0.3});
  EXPECT_EQ(randomNumber::generateRandom(5, 5, draw), std::vector<int>{5});
  EXPECT_TRUE(randomNumber::generateRandom(3, 2, draw).empty());
  // The nearest index: 0.49 of one step rounds down, 0.5 rounds up, the last draw is forced.
  EXPECT_EQ(randomNumber::generateRandom(1, 2, sequence({0.49, 0.9})), (std::vector<int>{1, 2}));
  EXPECT_EQ(randomNumber::generateRandom(1, 2, sequence({0.5, 0.0})), (std::vector<int>{2, 1}));
  // Each draw is scaled by the last remaining index and rounded: 0.999999 * 3 gives index 3, the
  // value 4, then index 2 of what is left, then index 1.
  EXPECT_EQ(randomNumber::generateRandom(1, 4, sequence({0.999999, 0.999999, 0.999999, 0})), (std::vector<int>{4, 3, 2, 1}));
}

// Rounding causes the bias: with three values the draw is doubled, so 0.25 up to 0.75 rounds to
// index 1, while each end index gets only a quarter of the range.
TEST(RandomNumber, EveryValueOnceAndTheMiddleComesTwiceAsOften) {
  Random random(7);
  std::map<int, int> firsts;
  const int deals = 40000;
  for (int i = 0; i < deals; ++i) {
    auto deal = randomNumber::generateRandom(1, 3, random);
    auto sorted = deal;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    ++firsts[deal[0]];
  }
  // First entry: 2 with probability 1/2, 1 and 3 with 1/4 each.
  EXPECT_NEAR(firsts[2] / double(deals), 0.5, 0.015);
  EXPECT_NEAR(firsts[1] / double(deals), 0.25, 0.015);
  EXPECT_NEAR(firsts[3] / double(deals), 0.25, 0.015);
}

TEST(RandomNumber, RandomizeDropsALeadingBlank) {
  // A draw of 0.0 picks the first value left and so keeps the order, which leaves the dropped ""
  // or 0 as the one visible change.
  auto draw = sequence({0.0});
  EXPECT_EQ(randomNumber::randomize(std::vector<std::string>{"", "a", "b", "c"}, draw),
            (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(randomNumber::randomize(std::vector<int>{0, 7, 8}, draw), (std::vector<int>{7, 8}));
  EXPECT_EQ(randomNumber::randomize(std::vector<int>{5, 7}, draw), (std::vector<int>{5, 7}));
  EXPECT_TRUE(randomNumber::randomize(std::vector<std::string>{}, draw).empty());
}

}  // namespace
}  // namespace sb
