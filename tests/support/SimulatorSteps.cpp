/*
 * Drives the simulator through its screens by object name: find an item, tap it, then step the
 * application until the result shows. The searches come in two kinds, one that sees hidden items
 * and one that skips hidden subtrees. The journeys build on each other, since starting ventilation
 * enters the ventilator's screen first if needed, while the closed-loop set-up expects its Modes
 * button to be reachable already.
 */
#include "SimulatorSteps.h"

#include "AppDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace support {

bool stepUntil(AppDriver& driver, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that already holds costs no time. The test
    // after the loop covers the last step, and with zero seconds it is the only one.
    for (double waited = 0.0; waited < seconds; waited += 0.1) {
        if (condition()) {
            return true;
        }
        driver.stepSeconds(0.1);
    }
    return condition();
}

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

namespace {
void collectItems(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    if (root == nullptr) {
        return;
    }
    if (root->objectName() == name) {
        found.append(root);
    }
    for (QQuickItem* child : root->childItems()) {
        collectItems(child, name, found);
    }
}
} // namespace

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    collectItems(root, name, found);
    return found;
}

// A hidden item ends the search of its branch, so a visible item is still found when a hidden one
// of the same name comes earlier. Only visibility counts here, not opacity.
QQuickItem* shownItem(QQuickItem* root, const QString& name) {
    if (root == nullptr || !root->isVisible()) {
        return nullptr;
    }
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = shownItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* shownItem(AppDriver& driver, const char* objectName) {
    return shownItem(driver.window().contentItem(), QString::fromLatin1(objectName));
}

QString tileValue(AppDriver& driver, const QString& output) {
    QQuickItem* tile = shownItem(driver.window().contentItem(), QStringLiteral("Monitor_") + output);
    // A missing tile passes through as null, which `findItem` accepts, so both a missing tile and
    // a missing value give an empty string.
    QQuickItem* value = findItem(tile, QStringLiteral("Value"));
    return value == nullptr ? QString() : value->property("text").toString();
}

bool enterVentilatorScreen(AppDriver& driver) {
    const bool offered = stepUntil(
        driver,
        [&] {
            // Start may exist while the loading panel still covers it, so both conditions must
            // hold before the tap.
            return shownItem(driver, "LoadingPanel") == nullptr &&
                   shownItem(driver, "ButtonStart") != nullptr;
        },
        30.0);
    if (!offered) {
        ADD_FAILURE() << "The patient panel did not offer Start";
        return false;
    }
    if (!driver.tap(QStringLiteral("ButtonStart"))) {
        return false;
    }
    // The flight takes about a second; the room's view gives way to the flat screen where it ends.
    const bool arrived = stepUntil(
        driver,
        [&] {
            return shownItem(driver, "VentilatorScreen") != nullptr &&
                   shownItem(driver, "RoomView") == nullptr;
        },
        10.0);
    if (!arrived) {
        ADD_FAILURE() << "The camera did not arrive at the ventilator's screen";
        return false;
    }
    driver.stepFrames(2);
    return true;
}

bool startVentilation(AppDriver& driver) {
    if (shownItem(driver, "VentilatorScreen") == nullptr && !enterVentilatorScreen(driver)) {
        return false;
    }
    if (!driver.tap(QStringLiteral("StandbyStartButton"))) {
        return false;
    }
    driver.stepFrames(2);
    return true;
}

bool enterClosedLoop(AppDriver& driver, bool allAutomatic) {
    // Frames are stepped after each tap so that the next page can appear before its button is
    // looked for. The failure names the button, which shows how far the journey came.
    const auto tap = [&](const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(3);
        if (!tapped) {
            ADD_FAILURE() << "No " << name.toStdString() << " on the way into the closed-loop mode";
        }
        return tapped;
    };
    // The chain stops at the first missing button, so later taps never act on the wrong page.
    if (!tap(QStringLiteral("ModesButton")) || !tap(QStringLiteral("ModeButtonAKRL")) ||
        !tap(QStringLiteral("ModesConfirmButton")) || !tap(QStringLiteral("WizardArdsToggle"))) {
        return false;
    }
    // Each group completes a button name, for example WizardPEEP_ModeAuto. With `allAutomatic`
    // false nothing is tapped here.
    for (const char* group : {"PercentMinVol_Mode", "PEEP_Mode", "Oxygen_Mode", "Lobrel"}) {
        if (allAutomatic && !tap(QStringLiteral("Wizard%1Auto").arg(QLatin1String(group)))) {
            return false;
        }
    }
    // Auto, Lobrel (skipped while weaning is off), Target, More.
    const int steps = allAutomatic ? 4 : 3;
    // The number of continue taps must match the pages shown: four with all controllers automatic,
    // three otherwise.
    for (int step = 0; step < steps; ++step) {
        if (!tap(QStringLiteral("WizardContinueButton"))) {
            return false;
        }
    }
    if (!tap(QStringLiteral("AutoviaControlsConfirmButton")) ||
        !tap(QStringLiteral("AutoviaAlarmsConfirmButton"))) {
        return false;
    }
    driver.stepSeconds(0.5);
    return true;
}

} // namespace support
