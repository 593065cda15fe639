#include "ImdlLoggerService.h"
#include "mdlBootstrapper.h"
#include "mdlServiceLocator.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(StartupTest, StartUpFillsTheLocatorOnceEachRun) {
    for (int run = 0; run < 2; ++run) {
        mdlBootstrapper::Initiailze();
        ASSERT_NE(mdlServiceLocator::Instance(), nullptr);
        EXPECT_NE(mdlServiceLocator::Instance()->GetService<ImdlLoggerService>(), nullptr);
        mdlBootstrapper::Shutdown();
        EXPECT_EQ(mdlServiceLocator::Instance(), nullptr);
    }
}

} // namespace
} // namespace pneumora
