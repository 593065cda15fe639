#include <QCoreApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Every send and store writes an information line; the tests read the warnings only.
    QLoggingCategory::setFilterRules(QStringLiteral("pneumora.analytics.info=false"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
