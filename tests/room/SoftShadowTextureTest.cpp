/*
 * Samples the shadow's opacity directly, with u and v running from 0 to 1 and the middle at 0.5,
 * so no texture is drawn.
 */
#include "SoftShadowTexture.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(SoftShadowTextureTest, DarkestInTheMiddleAndGoneAtTheEdge) {
    EXPECT_FLOAT_EQ(SoftShadowTexture::opacityAt(0.5F, 0.5F, 0.6F), 0.6F);
    EXPECT_FLOAT_EQ(SoftShadowTexture::opacityAt(1.0F, 0.5F, 0.6F), 0.0F);
    EXPECT_FLOAT_EQ(SoftShadowTexture::opacityAt(0.0F, 0.0F, 0.6F), 0.0F) << "corners outside the ellipse";
    float previous = 1.0F;
    for (float u = 0.5F; u <= 1.0F; u += 0.05F) {
        const float opacity = SoftShadowTexture::opacityAt(u, 0.5F, 1.0F);
        // Equal neighbours are allowed; the opacity just must not rise on the way out.
        EXPECT_LE(opacity, previous) << u;
        previous = opacity;
    }
    EXPECT_FLOAT_EQ(SoftShadowTexture::opacityAt(0.5F, 0.5F, 3.0F), 1.0F) << "strength is an opacity";
}

} // namespace
} // namespace pneumora
