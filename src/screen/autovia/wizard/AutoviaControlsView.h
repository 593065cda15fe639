/*
 * Declares the scene side of the controls panel, whose buttons and footers QML hands in as plain
 * objects. The presenter drives the form through ShowControlsContainer(), and QML reads the
 * outcome from isWizard, told of changes by formChanged.
 */
#pragma once

#include "AutoviaControlsPresenter.h"
#include "ButtonsActionRegister.h"
#include "PanelViews.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The closed-loop controls panel in the scene, with its two footers: Cancel and Confirm while the mode is
// being set up, Close otherwise.
class AutoviaControlsView : public PresenterView<AutoviaControlsPresenter>, public IAutoviaControlsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER _resolveId)
    Q_PROPERTY(QObject* cancelButton MEMBER _cancelButton)
    Q_PROPERTY(QObject* confirmButton MEMBER _confirmButton)
    Q_PROPERTY(QObject* sighButton MEMBER _sighButton)
    Q_PROPERTY(QObject* bottomWizard MEMBER _bottomWizard)
    Q_PROPERTY(QObject* bottomReal MEMBER _bottomReal)
    Q_PROPERTY(QObject* controlsButton MEMBER _controlsButton)
    Q_PROPERTY(QObject* closeButton MEMBER _closeButton)
    Q_PROPERTY(bool isWizard READ isWizard NOTIFY formChanged)

public:
    using PresenterView::PresenterView;

    // Called by the presenter during Enable(); exactly one of the two footers is meant to be
    // active afterwards.
    void ShowControlsContainer(bool isForWizard) override;
    bool isWizard() const { return _isWizard; }

Q_SIGNALS:
    void formChanged();

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    // Set from QML and not owned. Each pointer turns null when its object is destroyed, and the
    // code skips null ones, so a scene may leave some out.
    QPointer<QObject> _cancelButton, _confirmButton, _sighButton, _bottomWizard, _bottomReal;
    QPointer<QObject> _controlsButton, _closeButton;
    ButtonsActionRegister _buttons;
    // Holds the Close form until the presenter first reports which form applies.
    bool _isWizard = false;
};

} // namespace pneumora
