#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Qt warns when it has no runtime folder, and the driver fails a test on any warning: give the
// process a private one.
void givePrivateRuntimeFolder(const QTemporaryDir& folder) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

} // namespace

// Journeys share one QApplication per process (the developer tools open widget dialogs); the driver
// starts and stops the application in it.
int main(int argc, char* argv[]) {
    const QTemporaryDir runtime;
    givePrivateRuntimeFolder(runtime);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
