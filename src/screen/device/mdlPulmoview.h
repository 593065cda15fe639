#pragma once

#include "ConnectedComponent.h"
#include "LungPictureRules.h"
#include "SimulatorEventType.h"
#include "mdlLungSpriteContainer.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>

namespace pneumora {

class mdlSimulatorConnector;

// The live lung picture: layered images (lungs, condition grid, bronchi, heart, pulse mark, diaphragm,
// green frame) whose pictures follow the patient every frame. The lungs grow with the breathing volume
// per kg of ideal body weight and take the look of the compliance against the compliance predicted from
// the height; the bronchi follow the resistance, the heart the oxygen saturation and the heart-lung
// interaction at the end of inspiration, the pulse mark blinks with each beat and the diaphragm shows
// for 0.3 s at each spontaneous breath. The green frame marks a lung that looks normal. Reads through the
// connector only and changes nothing in the simulation.
class mdlPulmoview : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(Pulmoview)
    Q_PROPERTY(QQuickItem* bronchialTubes MEMBER Bronchial_Tubes)
    Q_PROPERTY(QQuickItem* lungCutouts MEMBER Lung_Cutouts)
    Q_PROPERTY(QQuickItem* lungGridImage MEMBER Lung_grid_image)
    Q_PROPERTY(QQuickItem* heartMain MEMBER Heart_Main)
    Q_PROPERTY(QQuickItem* pulse MEMBER Pulse)
    Q_PROPERTY(QQuickItem* diaphragm MEMBER Diaphragm)
    Q_PROPERTY(QQuickItem* greenFrame MEMBER go_greenFrame)
    Q_PROPERTY(QList<QUrl> bronchialSprites MEMBER BronchialSprites)
    Q_PROPERTY(QList<QUrl> lungGrids MEMBER LungGrids)
    Q_PROPERTY(QList<QUrl> heartSprites MEMBER HeartSprites)
    Q_PROPERTY(QQmlListProperty<pneumora::mdlLungSpriteContainer> lungConditions READ lungConditions)
    // What the picture shows, for tests and captions.
    Q_PROPERTY(int lungSize READ lungSize NOTIFY pictureChanged)
    Q_PROPERTY(int lungCondition READ lungCondition NOTIFY pictureChanged)
    Q_PROPERTY(bool looksNormal READ looksNormal NOTIFY pictureChanged)
    // The captions: the patient's gender (0 male, 1 female), height, inspiratory resistance and static
    // compliance as the screen writes them.
    Q_PROPERTY(int gender READ gender NOTIFY captionsChanged)
    Q_PROPERTY(QString heightText READ heightText NOTIFY captionsChanged)
    Q_PROPERTY(QString resistanceText READ resistanceText NOTIFY captionsChanged)
    Q_PROPERTY(QString complianceText READ complianceText NOTIFY captionsChanged)

public:
    explicit mdlPulmoview(QObject* parent = nullptr);

    void Refresh(double frameSeconds);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    float GetVolume() const;
    void SetLungGrids();

    int lungSize() const { return LungSize; }
    int lungCondition() const { return LungCondition; }
    bool looksNormal() const { return m_normal; }
    int gender() const { return m_gender; }
    QString heightText() const { return m_heightText; }
    QString resistanceText() const { return m_resistanceText; }
    QString complianceText() const { return m_complianceText; }
    QQmlListProperty<mdlLungSpriteContainer> lungConditions();

    QQuickItem* Bronchial_Tubes = nullptr;
    QQuickItem* Lung_Cutouts = nullptr;
    QQuickItem* Lung_grid_image = nullptr;
    QQuickItem* Heart_Main = nullptr;
    QQuickItem* Pulse = nullptr;
    QQuickItem* Diaphragm = nullptr;
    QQuickItem* go_greenFrame = nullptr;
    QList<QUrl> BronchialSprites;
    QList<QUrl> LungGrids;
    QList<QUrl> HeartSprites;
    QList<mdlLungSpriteContainer*> LungConditions;

Q_SIGNALS:
    void pictureChanged();
    void captionsChanged();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;
    void onDisconnected(mdlSimulatorConnector& connector) override;
    void onUpdate(double seconds) override;

private:
    void DiaphragmOnSpontBreath();
    void StepDiaphragm();
    bool ShowBronchi(float height_cm);
    void ShowHeart();
    void ShowPulse(double frameSeconds);
    void RefreshCaptions();
    static void SetSprite(QQuickItem* image, const QUrl& sprite);

    float IBWdivisor = 0.0F;
    float CRSpredicted = 0.0F;
    float CRSpredictedDevisor = 0.0F;
    int LungSize = 0;
    int LungCondition = 0;
    float oldLungSize = 0.0F;
    float currentPulse = 0.0F;
    lungpicture::PulseMark m_pulseMark;
    double m_realSeconds = 0.0; // real time since the picture was made, for the diaphragm
    double spontDiaphgragmStartTime = 0.0;
    double spontDiaphragmTimer = 0.0;
    bool m_normal = false;
    int m_gender = 0;
    QString m_heightText;
    QString m_resistanceText;
    QString m_complianceText;
};

} // namespace pneumora
