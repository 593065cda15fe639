/*
 * Moves a pair of windows to a chosen screen and shows screen numbers as text, all by index into
 * the application's list of screens. The list is fetched afresh at each use, so an index holds
 * only until a screen is connected or removed.
 */
#include "AdditionalDisplays.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace pneumora {

void AdditionalDisplayElements::SwitchToDisplay(int displayIndex) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With two screens, 0 and 1 pass, while -1 and 2 are logged and leave the windows where they
    // are.
    if (displayIndex < 0 || displayIndex >= screens.size()) {
        qWarning().noquote() << QStringLiteral("Display %1 is not connected").arg(displayIndex);
        return;
    }
    for (QWindow* window : {displayCamera.data(), displayCanvas.data()}) {
        if (window != nullptr) {
            window->setScreen(screens.at(displayIndex));
        }
    }
}

int AdditionalDisplays::DisplayIndex(const QWindow* window) {
    return window == nullptr ? -1 : static_cast<int>(QGuiApplication::screens().indexOf(window->screen()));
}

void AdditionalDisplays::onStarted() {
    qInfo().noquote() << QStringLiteral("DISPLAYS: %1").arg(QGuiApplication::screens().size());
}

void AdditionalDisplays::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (debug != nullptr) {
        debug->setText(QString::number(QGuiApplication::screens().size()));
    }
    // With no first view the label keeps its last text; a view without a scene window shows -1.
    if (debug1 != nullptr && !list_additionalDisplays.isEmpty() &&
        list_additionalDisplays.first() != nullptr) {
        debug1->setText(QString::number(DisplayIndex(list_additionalDisplays.first()->displayCamera)));
    }
}

} // namespace pneumora
