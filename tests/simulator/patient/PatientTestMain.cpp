#include <QCoreApplication>
#include <gtest/gtest.h>

// The content folder and the library are found beside the executable, which needs an application object.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
