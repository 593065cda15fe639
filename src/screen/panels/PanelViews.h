#pragma once

#include "ButtonsActionRegister.h"
#include "ControlsPresenters.h"
#include "ModeSelectorPresenter.h"
#include "ReactiveView.h"
#include "VentilatorParametersSyncPresenter.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A presenter-driven view with a resolve id, holding the presenter its composition gave it.
template <typename TPresenter> class PresenterView : public ReactiveView, public IReactiveViewOf<TPresenter> {
public:
    explicit PresenterView(QObject* parent = nullptr)
        : ReactiveView(parent) {}

    QString ResolveID() const override { return _resolveId; }
    void SetPresenter(std::shared_ptr<TPresenter> presenter) override { Presenter = std::move(presenter); }

    std::shared_ptr<TPresenter> Presenter;

protected:
    QString _resolveId;
};

// The controls panel of the running mode: its overlay button and its Close button return to the main
// screen.
class ControlsView : public PresenterView<ControlsPresenter>, public IControlsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER _resolveId)
    Q_PROPERTY(QObject* overlayButton MEMBER _overlayButton)
    Q_PROPERTY(QObject* closeButton MEMBER _closeButton)

public:
    using PresenterView::PresenterView;

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    QPointer<QObject> _overlayButton;
    QPointer<QObject> _closeButton;
    ButtonsActionRegister _buttons;
};

// The controls panel of a newly selected mode, with Confirm and Cancel.
class ModeControlsView : public PresenterView<ModeControlsPresenter>, public IModeControlsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER _resolveId)
    Q_PROPERTY(QObject* confirmButton MEMBER _confirmButton)
    Q_PROPERTY(QObject* cancelButton MEMBER _cancelButton)

public:
    using PresenterView::PresenterView;

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    QPointer<QObject> _confirmButton;
    QPointer<QObject> _cancelButton;
    ButtonsActionRegister _buttons;
};

// The mode selector panel: confirm, and cancel by its Cancel, Close and backdrop buttons.
class ModeSelectorUIManager : public PresenterView<ModeSelectorPresenter>, public IModeSelectorView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER _resolveId)
    Q_PROPERTY(QObject* modesOverlayButton MEMBER _modesOverlayButton)
    Q_PROPERTY(QObject* modesViewConfirmButton MEMBER _modesViewConfirmButton)
    Q_PROPERTY(QObject* modesViewCancelButton MEMBER _modesViewCancelButton)
    Q_PROPERTY(QObject* closeButton MEMBER _closeButton)

public:
    using PresenterView::PresenterView;

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    QPointer<QObject> _modesOverlayButton;
    QPointer<QObject> _modesViewConfirmButton;
    QPointer<QObject> _modesViewCancelButton;
    QPointer<QObject> _closeButton;
    ButtonsActionRegister _buttons;
};

// Always enabled on the screen: runs the settings synchronisation while it is enabled. Its two confirm
// buttons are optional; the screen leaves them unset, since the panels dispatch those confirmations.
class VentilatorParametersSyncView : public platform::Component,
                                     public IReactiveViewOf<VentilatorParametersSyncPresenter>,
                                     public IVentilatorParametersSyncView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* modesViewConfirmButton MEMBER _modesViewConfirmButton)
    Q_PROPERTY(QObject* virtualViewConfirmButton MEMBER _virtualViewConfirmButton)

public:
    using platform::Component::Component;

    QString ResolveID() const override { return {}; }
    void SetPresenter(std::shared_ptr<VentilatorParametersSyncPresenter> presenter) override {
        Presenter = std::move(presenter);
    }

    std::shared_ptr<VentilatorParametersSyncPresenter> Presenter;

    // The circle buttons under `root`, made after the composition, join those the synchronisation hears.
    Q_INVOKABLE void TakeCircleButtons(QObject* root);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    QPointer<QObject> _modesViewConfirmButton;
    QPointer<QObject> _virtualViewConfirmButton;
    ButtonsActionRegister _buttons;
};

} // namespace pneumora
