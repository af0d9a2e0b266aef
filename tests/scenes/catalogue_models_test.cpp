/*
 * Measures the model of every item in the catalogue's data against a ball with a radius of 0.04
 * centred on the origin.
 */
#include <gtest/gtest.h>

#include "base/data_node.h"
#include "base/files.h"
#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "scenes/catalogue/models.h"

namespace pg {
namespace {

TEST(CatalogueModels, EveryItemForSaleHasAnIconAndAModelThatFitsTheBall) {
  constexpr float kRadius = 0.04f;
  World world;
  Assets& assets = Service<Assets>();
  RegisterCatalogueModels(assets);

  const DataNode catalogue = DataNode::Load(ContentFolder() / "catalogue" / "items.json");
  for (const DataNode& item : catalogue["items"].Items()) {
    const std::string key = item["key"].Text();
    const bool isHat = item["type"].Text() == "Hat";
    SCOPED_TRACE(key);
    EXPECT_TRUE(assets.Find<const Image>("Icon_" + key));
    // Stops here unless exactly one template has this key, since the next line dereferences it.
    ASSERT_EQ(std::ranges::count(assets.Addresses<Template>(isHat ? "Hat" : "Skin"), key), 1);

    const Bounds bounds = BoundsOf(ModelOf(Instantiate(*assets.Find<Template>(key))));
    // A hat stays above the ball's centre and rises past its top at 0.04; a skin must reach down
    // to -0.04, give or take 0.002.
    if (isHat) {
      EXPECT_GT(bounds.min.y, 0);
      EXPECT_GT(bounds.max.y, kRadius);
    } else {
      EXPECT_NEAR(bounds.min.y, -kRadius, 0.002f) << "it would float above the lane or sink into it";
    }
  }
}

}  // namespace
}  // namespace pg
