#pragma once

#include "Component.h"
#include "mdlAddressableAssetsManager.h"
#include "mdlTrainingManager.h"
#include "mdlTrainingTutorial.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Shows the device chosen in the showroom in the trainer scene and hands the training manager its
// training data. The lists are parallel, one entry per device of the showroom's line-up, in its order;
// a device that neither the line-up nor the lists here know takes the fourth entry. It acts once,
// when the scene is created, after the tutorial is built and before the manager fills its menu: every
// device and trolley but the chosen one is hidden, the tutorial's thirteenth stage waits for the device's
// power / standby button, and the content loader takes the chosen device, instead of making one of its
// own, with definition data of a software version the device has.
class mdlTrainingVentilatorSelector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingVentilatorSelector)
    Q_PROPERTY(pneumora::mdlTrainingTutorial* tutorialManager MEMBER tutorialManager)
    Q_PROPERTY(pneumora::mdlTrainingManager* trainingManager MEMBER trainingManager)
    Q_PROPERTY(pneumora::mdlAddressableAssetsManager* contentLoader MEMBER contentLoader)
    Q_PROPERTY(QList<QObject*> ventilators MEMBER ventilators)
    Q_PROPERTY(QList<QObject*> trolleys MEMBER trolleys)
    Q_PROPERTY(QStringList trainingDatas MEMBER trainingDatas)
    Q_PROPERTY(QStringList powerStandbyButtons MEMBER powerStandbyButtons)
    Q_PROPERTY(int selectedIndex READ selectedIndex CONSTANT)

public:
    using platform::Component::Component;

    static constexpr int FallbackIndex = 3;
    static constexpr int PowerStandbyStage = 12;

    QPointer<mdlTrainingTutorial> tutorialManager;
    QPointer<mdlTrainingManager> trainingManager;
    QPointer<mdlAddressableAssetsManager> contentLoader;
    QList<QObject*> ventilators; // device models; each names its model in `deviceName`
    QList<QObject*> trolleys;
    QStringList trainingDatas;
    QStringList powerStandbyButtons; // objectNames

    int selectedIndex() const { return m_Index; }

protected:
    void onCreated() override;

private:
    int IndexByModelName(int id) const;
    void ShowOnlySelected();
    void WaitForPowerStandbyButton();
    void OverrideContentLoader();

    int m_Index = FallbackIndex;
};

} // namespace pneumora
