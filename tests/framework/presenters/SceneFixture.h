#pragma once

#include "FrameLoop.h"
#include "Injector.h"
#include "Lifecycle.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A tree of items built in code, taken into the component lifecycle and stepped frame by frame; error
// lines written meanwhile are collected.
// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        errors().clear();
        previousHandler = qInstallMessageHandler(&SceneFixture::collect);
    }
    void TearDown() override {
        platform::Lifecycle::runDestroyHooks(&root);
        qInstallMessageHandler(previousHandler);
    }

    QQuickItem* item(const QString& name, QQuickItem* parent = nullptr) {
        auto* created = new QQuickItem(parent != nullptr ? parent : &root);
        created->setObjectName(name);
        return created;
    }

    void attach() { platform::Lifecycle::attach(&root, injector); }
    void frame() { loop.step(0.02); }

    static QStringList& errors() {
        static QStringList lines;
        return lines;
    }

    platform::FrameLoop loop;
    platform::Injector injector;
    QQuickItem root;

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtWarningMsg) {
            errors().append(message);
        }
    }

    QtMessageHandler previousHandler = nullptr;
};
