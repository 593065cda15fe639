#include "ImdlLoggerService.h"
#include "mdlLoggerService.h"
#include "mdlServiceHelper.h"
#include "mdlServiceLocator.h"

#include <QStringList>
#include <QtMessageHandler>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

QStringList g_log;

void Capture(QtMsgType type, const QMessageLogContext&, const QString& message) {
    g_log << QStringLiteral("%1 %2").arg(
        type == QtCriticalMsg ? QStringLiteral("error") : QStringLiteral("other"), message);
}

class ServiceLocatorTest : public testing::Test {
protected:
    void SetUp() override {
        mdlServiceLocator::Initialize();
        g_log.clear();
        previous = qInstallMessageHandler(Capture);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        mdlServiceLocator::Shutdown();
    }

    QtMessageHandler previous = nullptr;
};

class LoginService : public mdlIService {};

TEST_F(ServiceLocatorTest, ServicesAreFoundByTheTypeTheyWereRegisteredUnder) {
    auto logger = std::make_shared<mdlLoggerService>();
    mdlServiceLocator::Instance()->RegisterService<ImdlLoggerService>(logger);
    EXPECT_EQ(mdlServiceLocator::Instance()->GetService<ImdlLoggerService>(), logger);
    // Registered under the interface only, so its class finds nothing.
    EXPECT_EQ(mdlServiceLocator::Instance()->GetService<mdlLoggerService>(), nullptr);
    EXPECT_EQ(g_log, QStringList{QStringLiteral("error Requested service mdlLoggerService not found ")});
}

TEST_F(ServiceLocatorTest, SecondRegistrationKeepsTheFirst) {
    auto first = std::make_shared<LoginService>();
    mdlServiceLocator::Instance()->RegisterService(first);
    mdlServiceLocator::Instance()->RegisterService(std::make_shared<LoginService>());
    EXPECT_EQ(mdlServiceLocator::Instance()->GetService<LoginService>(), first);
    EXPECT_EQ(g_log, QStringList{QStringLiteral("error Service LoginService already registered ")});
}

TEST_F(ServiceLocatorTest, NullEntryIsReturnedWithoutMessage) {
    mdlServiceLocator::Instance()->RegisterService<LoginService>(nullptr);
    EXPECT_EQ(mdlServiceLocator::Instance()->GetService<LoginService>(), nullptr);
    EXPECT_TRUE(g_log.isEmpty());
}

TEST_F(ServiceLocatorTest, LoggingFacadeAcceptsAnythingAndWritesNothing) {
    mdlServiceLocator::Instance()->RegisterService<ImdlLoggerService>(std::make_shared<mdlLoggerService>());
    mdlServiceHelper::Logger::Log("Loaded Logger service");
    mdlServiceHelper::Logger::LogError(nullptr);
    mdlServiceHelper::Logger::LogWarning(42);
    EXPECT_TRUE(g_log.isEmpty());
}

TEST_F(ServiceLocatorTest, LoggerServiceWritesWithoutPrefix) {
    mdlLoggerService logger;
    logger.LogError(QStringLiteral("disk full"));
    EXPECT_EQ(g_log, QStringList{QStringLiteral("error disk full")});
}

} // namespace
} // namespace pneumora
