#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace support {

// A private content folder that a test fills with the files it needs.
class ContentFixture : public ::testing::Test {
protected:
    QString root() const { return folder_.path(); }

    void addFile(const QString& address, const QByteArray& bytes) const {
        const QString path = folder_.filePath(address);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Steps the loader (and Qt's events, which carry scene compilation) until `done` or 200 frames.
    template <typename Loader, typename Done> int stepUntil(Loader& loader, Done done) const {
        int frames = 0;
        while (!done() && frames < 200) {
            loader.advance();
            QCoreApplication::processEvents();
            ++frames;
        }
        return frames;
    }

private:
    QTemporaryDir folder_;
};

} // namespace support
