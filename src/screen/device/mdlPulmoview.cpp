/*
 * Composes a picture of the breathing patient by choosing images for lungs, grid, bronchi and
 * heart and by showing or hiding the diaphragm, the pulse mark and a green frame. Refresh runs on
 * connecting and on every frame: it reads the connector, relates the values to the patient's
 * height and weight and lets the lungpicture rules pick the images. A spontaneous breath event
 * shows the diaphragm, and the frame clock hides it again. Captions and picture have separate
 * signals, each sent when its own values change.
 */
#include "mdlPulmoview.h"

#include "ModelOutput.h"
#include "NumberText.h"
#include "PlatformLog.h"
#include "VentilatorParameterType.h"
#include "mdlDataBus.h"
#include "mdlSimulatorConnector.h"

#include <cmath>

namespace pneumora {

namespace {

// The diaphragm stays in view this long (real seconds) after a spontaneous breath starts.
constexpr double DiaphragmSeconds = 0.3;

} // namespace

mdlPulmoview::mdlPulmoview(QObject* parent)
    : ConnectedComponent(parent) {}

// The scene fills the member list directly, and the order matters: Refresh uses the lung condition
// as the index into it.
QQmlListProperty<mdlLungSpriteContainer> mdlPulmoview::lungConditions() {
    return {this, &LungConditions};
}

void mdlPulmoview::onConnected(mdlSimulatorConnector& connector) {
    connector.AddSimulatorEventListener(this, &mdlPulmoview::OnSimulatorEvent);
    // Zero seconds draw the first picture without moving the pulse mark forward in time.
    Refresh(0.0);
}

void mdlPulmoview::onDisconnected(mdlSimulatorConnector& connector) {
    connector.RemoveSimulatorEventListener(this, &mdlPulmoview::OnSimulatorEvent);
}

void mdlPulmoview::onUpdate(double seconds) {
    // The clock moves on before Refresh, so the diaphragm's age is measured up to this frame.
    m_realSeconds += seconds;
    Refresh(seconds);
}

void mdlPulmoview::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::SpontBreath) {
        DiaphragmOnSpontBreath();
    }
}

void mdlPulmoview::DiaphragmOnSpontBreath() {
    if (Diaphragm != nullptr) {
        Diaphragm->setVisible(true);
        // Another breath while the diaphragm is in view restarts its time.
        spontDiaphgragmStartTime = m_realSeconds;
    }
}

float mdlPulmoview::GetVolume() const {
    return connector() != nullptr ? connector()->GetDataBusValue(static_cast<int>(mdlBusChannel::Graph),
                                                                 static_cast<int>(mdlGraphData::Volume))
                                  : 0.0F;
}

void mdlPulmoview::Refresh(double frameSeconds) {
    if (connector() == nullptr) {
        return;
    }
    using Out = mdl_outNum_full_set;
    RefreshCaptions();
    IBWdivisor = 1.0F / connector()->GetVentilatorParameterValue(mdlVentilatorParameterType::IBW);
    const float height = connector()->GetModelOutput(Out::MDL_O_HEIGHT);
    CRSpredicted = lungpicture::predictedCompliance(height);
    CRSpredictedDevisor = 1.0F / CRSpredicted;
    // Captions and predicted compliance are up to date even without lung pictures, but everything
    // below is skipped then, diaphragm, heart and pulse included.
    if (Lung_Cutouts == nullptr || LungConditions.isEmpty()) {
        return;
    }
    // The old state is kept for the comparison at the end, which sends one signal for the whole
    // picture.
    const int oldSize = LungSize;
    const int oldCondition = LungCondition;
    const bool wasNormal = m_normal;

    StepDiaphragm();
    bool normal = ShowBronchi(height);
    ShowHeart();
    ShowPulse(frameSeconds);

    // The static compliance where a plateau measured it, else the lung's compliance as the patient model
    // knows it; with neither (no breath yet) the picture keeps its condition.
    float compliance = connector()->GetModelOutput(Out::Cstat);
    if (compliance <= 0.0F) {
        compliance = connector()->GetModelOutput(Out::MDL_O_C);
    }
    if (compliance > 0.0F) {
        LungCondition = lungpicture::lungCondition(static_cast<double>(compliance) / CRSpredicted);
    }
    // The green frame needs both normal bronchi and lung condition 1.
    normal = normal && LungCondition == 1;
    SetLungGrids();

    // The volume is taken relative to the ideal body weight: 490 counts as 7 at a weight of 70,
    // but as 10 at a weight of 49.
    LungSize = lungpicture::lungSize(GetVolume() * IBWdivisor, oldLungSize);
    // QList::value gives a null pointer for an index outside the list, so a condition without
    // pictures leaves the last one in place.
    const mdlLungSpriteContainer* sprites = LungConditions.value(LungCondition);
    if (sprites != nullptr && LungSize < sprites->lungs.size()) {
        SetSprite(Lung_Cutouts, sprites->lungs.at(LungSize));
    }
    m_normal = normal;
    if (go_greenFrame != nullptr) {
        go_greenFrame->setVisible(normal);
    }
    if (oldSize != LungSize || oldCondition != LungCondition || wasNormal != m_normal) {
        Q_EMIT pictureChanged();
    }
}

// The texts are compared as shown, so the signal is sent when a caption really reads differently,
// not on every frame.
void mdlPulmoview::RefreshCaptions() {
    const int gender =
        toIntClamped(connector()->GetVentilatorParameterValue(mdlVentilatorParameterType::Gender));
    const QString height =
        connector()->GetVentilatorParameterValueFormatted(mdlVentilatorParameterType::Height_cm, 0);
    const QString resistance = connector()->outputText(QStringLiteral("MDL_O_R_INSP"), 0);
    const QString compliance = connector()->outputText(QStringLiteral("Cstat"), 0);
    if (gender != m_gender || height != m_heightText || resistance != m_resistanceText ||
        compliance != m_complianceText) {
        m_gender = gender;
        m_heightText = height;
        m_resistanceText = resistance;
        m_complianceText = compliance;
        Q_EMIT captionsChanged();
    }
}

void mdlPulmoview::StepDiaphragm() {
    if (Diaphragm == nullptr || !Diaphragm->isVisible()) {
        return;
    }
    spontDiaphragmTimer = m_realSeconds - spontDiaphgragmStartTime;
    // A breath starting at 10.0 s keeps the diaphragm in view until the first frame whose clock is
    // past 10.3 s.
    if (spontDiaphragmTimer > DiaphragmSeconds) {
        Diaphragm->setVisible(false);
        spontDiaphragmTimer = 0.0;
    }
}

bool mdlPulmoview::ShowBronchi(float height_cm) {
    if (Bronchial_Tubes == nullptr || BronchialSprites.size() != 4) {
        // Without an item or the full set of four images the bronchi count as normal, so they do
        // not hold back the green frame.
        return true;
    }
    // The resistance is judged relative to the normal one for this height: 10 against a normal 5
    // gives a ratio of 2.
    const float ratio = connector()->GetModelOutput(mdl_outNum_full_set::MDL_O_R_INSP) /
                        lungpicture::normalInspiratoryResistance(height_cm);
    const lungpicture::BronchiLook look = lungpicture::bronchiLook(ratio);
    // A look that changes nothing leaves the previous image in place and is logged, but its normal
    // flag is still returned.
    if (!look.changes) {
        qCWarning(platform::platformLog) << "Invalid value!";
    } else {
        SetSprite(Bronchial_Tubes, BronchialSprites.at(look.sprite));
    }
    return look.normal;
}

void mdlPulmoview::ShowHeart() {
    // The rule's result is used as an index without a further check, so it must fit these six
    // images.
    if (Heart_Main == nullptr || HeartSprites.size() != 6) {
        return;
    }
    using Out = mdl_outNum_full_set;
    const int sprite = lungpicture::heartSprite(connector()->GetModelOutput(Out::MDL_O_SPO2), GetVolume(),
                                                connector()->GetModelOutput(Out::MDL_O_VT),
                                                connector()->GetModelOutput(Out::MDL_O_HLI_OUT));
    SetSprite(Heart_Main, HeartSprites.at(sprite));
}

void mdlPulmoview::ShowPulse(double frameSeconds) {
    // At a time scale below 1 the mark is not stepped and stays shown or hidden as it was.
    if (Pulse == nullptr || connector()->TimeScale < 1) {
        return;
    }
    currentPulse = connector()->GetModelOutput(mdl_outNum_full_set::MDL_O_PULSE_OUT);
    m_pulseMark.step(static_cast<float>(frameSeconds), connector()->TimeScale, currentPulse);
    Pulse->setVisible(m_pulseMark.shown());
}

void mdlPulmoview::SetLungGrids() {
    // Must follow the update of LungCondition in Refresh, which serves as the index and has to lie
    // between 0 and 4.
    if (LungGrids.size() == 5 && Lung_grid_image != nullptr) {
        SetSprite(Lung_grid_image, LungGrids.at(LungCondition));
    }
}

// The image must not be null; the callers check that. The source is written only when it differs,
// so an unchanged picture is not set again on every frame.
void mdlPulmoview::SetSprite(QQuickItem* image, const QUrl& sprite) {
    if (image->property("source").toUrl() != sprite) {
        image->setProperty("source", sprite);
    }
}

} // namespace pneumora
