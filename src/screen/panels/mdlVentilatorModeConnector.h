#pragma once

#include "Component.h"
#include "EventManager.h"
#include "UIEventType.h"
#include "VentModeID.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class IModesWindow;

// A mode button of the Modes window, on the button's own object: choosing a mode the user's rights or the
// patient's activity exclude explains why in a popup; the volume-controlled modes warn once in a run.
// While enabled the button takes taps exactly when its mode is not the one chosen.
class mdlVentilatorModeConnector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorModeConnector)
    Q_PROPERTY(QString ventModeID READ modeName WRITE setModeName NOTIFY modeChanged)
    // The Modes window: any object that implements IModesWindow.
    Q_PROPERTY(QObject* modeChanger MEMBER _modeChanger)

public:
    using platform::Component::Component;

    VentModeID Mode = VentModeID::VOID;

    Q_INVOKABLE void SetVentilatorMode();

    QString modeName() const;
    void setModeName(const QString& name);

Q_SIGNALS:
    void modeChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    IModesWindow* ModesWindow() const;
    void OpenPopup(int popupType);
    bool TakeVolumeControlledWarning();

    QPointer<QObject> _modeChanger;
    EventManager<UIEventType>* _uiEvents = nullptr;
    platform::Injector* _runScope = nullptr;
    bool isModeEnabled = true;
};

} // namespace pneumora
