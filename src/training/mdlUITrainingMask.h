#pragma once

#include "Component.h"
#include "HighlightModule.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A darkening overlay of the trainer with a hole over the control that the current step needs and a
// second hole over the circle buttons' slider while it is open. It is drawn as the rectangles that
// surround the holes (`pieces`, in the mask item's coordinates); the holes pass input to what lies below,
// the rest catches it, also while the mask is not `Visible` (then drawn at alpha 0). The holes follow
// their targets after all per-frame work, so they stay on the projected screen when it moves or scales.
// A blocker (`coversTarget`) is the opposite: it catches input over its target only.
//
//     Item { anchors.fill: parent; visible: mask.module.inUse
//            TrainingMask { id: mask; module: HighlightModule {} } ... }
class mdlUITrainingMask : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingMask)
    Q_PROPERTY(platform::HighlightModule* module MEMBER m_TutorialModule NOTIFY changed)
    Q_PROPERTY(bool coversTarget MEMBER CoversTarget NOTIFY changed)
    Q_PROPERTY(double holePadding MEMBER HolePadding NOTIFY changed)
    Q_PROPERTY(double backgroundAlpha MEMBER BackgroundAlpha NOTIFY changed)
    Q_PROPERTY(double borderAlpha MEMBER BorderAlpha NOTIFY changed)
    Q_PROPERTY(double borderForCircleButtonSliderAlpha MEMBER BorderForCircleButtonSliderAlpha NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY changed)
    // What the look draws: the alphas in effect, the hole rectangles and the pieces around them.
    Q_PROPERTY(double shownBackgroundAlpha READ shownBackgroundAlpha NOTIFY changed)
    Q_PROPERTY(double shownBorderAlpha READ shownBorderAlpha NOTIFY changed)
    Q_PROPERTY(double shownSliderBorderAlpha READ shownSliderBorderAlpha NOTIFY changed)
    Q_PROPERTY(QRectF hole READ hole NOTIFY geometryChanged)
    Q_PROPERTY(QRectF sliderHole READ sliderHole NOTIFY geometryChanged)
    Q_PROPERTY(bool sliderHoleActive READ isSliderHoleActive NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList pieces READ pieces NOTIFY geometryChanged)

public:
    explicit mdlUITrainingMask(QObject* parent = nullptr);

    QPointer<platform::HighlightModule> m_TutorialModule;
    bool CoversTarget = false;
    double HolePadding = 6.0;
    double BackgroundAlpha = 0.75;
    double BorderAlpha = 1.0;
    double BorderForCircleButtonSliderAlpha = 1.0;

    bool isVisible() const { return Visible; }
    void setVisible(bool visible);
    double shownBackgroundAlpha() const { return Visible ? BackgroundAlpha : 0.0; }
    double shownBorderAlpha() const { return Visible ? BorderAlpha : 0.0; }
    double shownSliderBorderAlpha() const { return Visible ? BorderForCircleButtonSliderAlpha : 0.0; }
    QRectF hole() const { return m_Hole; }
    QRectF sliderHole() const { return m_SliderHole; }
    bool isSliderHoleActive() const { return m_SliderHoleActive; }
    QVariantList pieces() const;

    // The second hole, in the mask item's coordinates; closing it leaves only the first.
    void OpenSliderHole(const QRectF& rectangle);
    void CloseSliderHole();
    // Places the holes over their targets now.
    Q_INVOKABLE void Redraw();

    // Whether a point of the mask item catches input: the look's MouseArea takes this as its mask.
    Q_INVOKABLE bool contains(const QPointF& point) const;
    // The look's MouseArea calls this for a click on the caught area.
    Q_INVOKABLE void click() { Q_EMIT clicked(this); }

    // The rectangles that cover `area` around `holes`: horizontal bands split at the holes' edges.
    static QList<QRectF> Surround(const QRectF& area, const QList<QRectF>& holes);

Q_SIGNALS:
    void changed();
    void geometryChanged();
    void clicked(pneumora::mdlUITrainingMask* mask);

protected:
    void onStarted() override;
    void onLateUpdate(double seconds) override;

private:
    QRectF TargetRectangle() const;
    void SetHole(const QRectF& hole);

    bool Visible = true;
    QRectF m_Hole;
    QRectF m_SliderHole;
    bool m_SliderHoleActive = false;
    QList<QRectF> m_Pieces;
};

} // namespace pneumora
