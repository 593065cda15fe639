#pragma once

#include <QList>
#include <QString>
#include <functional>

class QQuickItem;

namespace support {

class AppDriver;

// The first steps of most simulator journeys, taken as a trainee takes them.

// Steps the application's clock a tenth of a second at a time until the condition holds or `seconds` have
// passed; whether it holds then.
bool stepUntil(AppDriver& driver, const std::function<bool()>& condition, double seconds);

// The item of that objectName under `root`, hidden ones included, depth first; nullptr when none (or when
// `root` is null).
QQuickItem* findItem(QQuickItem* root, const QString& name);

// Every item of that objectName under `root`, hidden ones included, depth first (none for a null root).
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name);

// The visible item of that objectName under `root` (a null root has none), or nullptr; fails nothing, for
// conditions. An item counts as visible only with all its ancestors below `root`.
QQuickItem* shownItem(QQuickItem* root, const QString& name);
// The same under the window.
QQuickItem* shownItem(AppDriver& driver, const char* objectName);

// The value that the monitored tile of an output reads in the value set the mode shows ("---" while it
// has none); empty when the mode shows no such tile.
QString tileValue(AppDriver& driver, const QString& output);

// From the start of the application to the ventilator's own screen: waits until the loading screen has
// gone and the patient panel offers Start, taps Start (the panel closes and the camera flies to the
// device) and waits until the screen is shown flat, pixel for pixel. False (and a failure) when a step
// does not come within its time.
bool enterVentilatorScreen(AppDriver& driver);

// Starts ventilation with the standby view's Start, entering the screen first when it is not shown.
bool startVentilation(AppDriver& driver);

// Sets up the closed-loop mode as a trainee does on the ventilator's screen: Modes, the closed-loop mode,
// ARDS with all four controllers automatic (or left as the set-up offers them), every set-up step
// continued, the closed-loop controls and alarms confirmed. False (and a failure) when a control is
// missing.
bool enterClosedLoop(AppDriver& driver, bool allAutomatic = true);

} // namespace support
