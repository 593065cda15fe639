#pragma once

#include "mdlCurveManager.h"
#include "mdlNavigationManager.h"
#include "mdlPanelManager.h"
#include "mdlUILayoutManager.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Where the screen's windows and toolbar find the waveforms' managers: the curve area puts them here
// when it is built, so the layout chooser, the panel menu and the freeze button need no path to it.
// The slots' graphics come in the other way: whoever builds them sets `graphicsTemplates`.
class WaveformsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(mdlCurveManager* curveManager READ curveManager WRITE setCurveManager NOTIFY changed)
    Q_PROPERTY(mdlPanelManager* panelManager READ panelManager WRITE setPanelManager NOTIFY changed)
    Q_PROPERTY(mdlUILayoutManager* layoutManager READ layoutManager WRITE setLayoutManager NOTIFY changed)
    Q_PROPERTY(mdlNavigationManager* navigationManager READ navigationManager WRITE setNavigationManager
                   NOTIFY changed)
    Q_PROPERTY(QVariantList graphicsTemplates MEMBER graphicsTemplates_ NOTIFY graphicsTemplatesChanged)

public:
    explicit WaveformsScreen(QObject* parent = nullptr)
        : QObject(parent) {}

    mdlCurveManager* curveManager() const { return curveManager_; }
    void setCurveManager(mdlCurveManager* manager) { set(curveManager_, manager); }
    mdlPanelManager* panelManager() const { return panelManager_; }
    void setPanelManager(mdlPanelManager* manager) { set(panelManager_, manager); }
    mdlUILayoutManager* layoutManager() const { return layoutManager_; }
    void setLayoutManager(mdlUILayoutManager* manager) { set(layoutManager_, manager); }
    mdlNavigationManager* navigationManager() const { return navigationManager_; }
    void setNavigationManager(mdlNavigationManager* manager) { set(navigationManager_, manager); }

Q_SIGNALS:
    void changed();
    void graphicsTemplatesChanged();

private:
    template <typename T> void set(QPointer<T>& field, T* value) {
        if (field != value) {
            field = value;
            // A manager that goes with its scene reads as none.
            if (value != nullptr) {
                connect(value, &QObject::destroyed, this, &WaveformsScreen::changed, Qt::UniqueConnection);
            }
            Q_EMIT changed();
        }
    }

    QPointer<mdlCurveManager> curveManager_;
    QPointer<mdlPanelManager> panelManager_;
    QPointer<mdlUILayoutManager> layoutManager_;
    QPointer<mdlNavigationManager> navigationManager_;
    QVariantList graphicsTemplates_;
};

} // namespace pneumora
