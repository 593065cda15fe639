#pragma once

#include "MainStore.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A store with the closed-loop settings registered and a few live records, and the error lines it logs.
// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class StoreFixture : public ::testing::Test {
protected:
    using Type = pneumora::mdlVentilatorParameterType;

    void SetUp() override {
        errors().clear();
        previousHandler = qInstallMessageHandler(&StoreFixture::collect);
        store.InitializeForSimulatorScene({Type::PEEP, Type::Oxygen, Type::Patient_Condition});
        pneumora::VentilatorParameterMap live;
        for (const Type type : {Type::PEEP, Type::Oxygen, Type::Patient_Condition, Type::PEEP_Mode,
                                Type::PercentMinVol_Mode, Type::Oxygen_Mode, Type::Lobrel, Type::Rate}) {
            live[type] = record(type, 1.0F);
        }
        store.Dispatch(pneumora::StateActionType::SetVentilatorParameters, live);
    }

    void TearDown() override { qInstallMessageHandler(previousHandler); }

    static pneumora::VentilatorParameterPanelData record(Type type, float value) {
        return {type, value, 0.0F, 100.0F, 0, 1.0F};
    }

    // Runs `work` on every notification of the store, not at subscription: the selector ticks, so the
    // subscription sees a change every time.
    pneumora::MainStore::Unsubscribe onEveryNotification(std::function<void()> work) {
        auto subscribed = std::make_shared<bool>(false);
        auto ticks = std::make_shared<int>(0);
        auto unsubscribe = store.Subscribe([ticks](const pneumora::MainState&) { return ++*ticks; },
                                           [work = std::move(work), subscribed](int) {
                                               if (*subscribed) {
                                                   work();
                                               }
                                           });
        *subscribed = true;
        return unsubscribe;
    }

    static QStringList& errors() {
        static QStringList lines;
        return lines;
    }

    pneumora::MainStore store;

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        errors().append(message);
    }

    QtMessageHandler previousHandler = nullptr;
};
