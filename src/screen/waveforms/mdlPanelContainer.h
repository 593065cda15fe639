#pragma once

#include "Component.h"
#include "PanelTypes.h"
#include "mdlLoopType.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class mdlPanelManager;

// One slot of the screen's layout. It holds its choice (a waveform panel of one or two curves, a loop,
// a graphic, or trends, for which nothing is built) and builds its panel when it is enabled and whenever
// the choice changes; the scene draws the built panel from the `built...` properties, which change only
// when a panel is built. Others rebuild slots too: the sensor switching replaces the curves and loops of
// a sensor that goes off, the closed-loop screen shows its weaning panel.
class mdlPanelContainer : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelContainer)
    Q_PROPERTY(int panelType MEMBER PanelType NOTIFY choiceChanged)
    Q_PROPERTY(int graphicsPanelType MEMBER GraphicsPanelType NOTIFY choiceChanged)
    Q_PROPERTY(int curve MEMBER VentCurveID NOTIFY choiceChanged)
    Q_PROPERTY(int curve2 MEMBER VentCurve2ID NOTIFY choiceChanged)
    Q_PROPERTY(int loopType MEMBER LoopType NOTIFY choiceChanged)
    Q_PROPERTY(int panelSize MEMBER PanelSize NOTIFY choiceChanged)
    Q_PROPERTY(int panelIndex MEMBER PanelIndex NOTIFY choiceChanged)
    Q_PROPERTY(bool clickable MEMBER Clickable)
    Q_PROPERTY(bool hideCurveExtraLabels MEMBER hideCurveExtraLabels)
    Q_PROPERTY(bool forceShowSpontTriggers MEMBER forceShowSpontTriggers)
    Q_PROPERTY(QObject* panelManager READ panelManager WRITE setPanelManager)
    // The panel built last: its kind (-1 none), curves, loop and graphic, and a count of builds.
    Q_PROPERTY(int builtType READ builtType NOTIFY built)
    Q_PROPERTY(int builtCurve READ builtCurve NOTIFY built)
    Q_PROPERTY(int builtCurve2 READ builtCurve2 NOTIFY built)
    Q_PROPERTY(int builtLoopType READ builtLoopType NOTIFY built)
    Q_PROPERTY(int builtGraphics READ builtGraphics NOTIFY built)
    Q_PROPERTY(int builds READ builds NOTIFY built)
    // The slot's own item, where the menu places itself beside it.
    Q_PROPERTY(QQuickItem* slotItem READ item CONSTANT)

public:
    explicit mdlPanelContainer(QObject* parent = nullptr);

    Q_INVOKABLE void SetupInitialPanel();
    Q_INVOKABLE void CreateGraphicsPanel();
    Q_INVOKABLE void CreateLoopsPanel();
    Q_INVOKABLE void CreateCurvePanel(int curve1, int curve2);
    // The slot's own button, on a slot that does not show curves: choose what it shows.
    Q_INVOKABLE void SelectPanelContainer();
    // A tap on the first (0) or second (1) curve of the slot: choose that curve.
    Q_INVOKABLE void OnCurveClick(int index);
    // Removes the built panel.
    Q_INVOKABLE void DestroyPanel();

    QObject* panelManager() const;
    void setPanelManager(QObject* manager);
    int builtType() const { return builtType_; }
    int builtCurve() const { return builtCurve_; }
    int builtCurve2() const { return builtCurve2_; }
    int builtLoopType() const { return builtLoopType_; }
    int builtGraphics() const { return builtGraphics_; }
    int builds() const { return builds_; }
    // The curve of the built waveform panel's display `index`; none when it has no such display.
    int shownCurve(int index) const;
    int shownCurveCount() const;

    int PanelType = static_cast<int>(mdlPanelType::Waveforms);
    int GraphicsPanelType = static_cast<int>(mdlGraphicsPanelType::Pulmoview);
    int VentCurveID = 0;
    int VentCurve2ID = NoCurve;
    int LoopType = static_cast<int>(mdlLoopType::PesVolume);
    int PanelSize = static_cast<int>(mdlPanelSize::Square);
    int PanelIndex = 0;
    bool Clickable = true;
    bool hideCurveExtraLabels = false;
    bool forceShowSpontTriggers = false;
    mdlPanelManager* PanelManager = nullptr;

Q_SIGNALS:
    void choiceChanged();
    void built();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void build(int type, int curve1, int curve2, int loop, int graphics);

    int builtType_ = -1;
    int builtCurve_ = -1;
    int builtCurve2_ = NoCurve;
    int builtLoopType_ = -1;
    int builtGraphics_ = -1;
    int builds_ = 0;
};

} // namespace pneumora
