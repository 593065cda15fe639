#pragma once

#include "Component.h"
#include "EventManager.h"
#include "IMiddleware.h"
#include "VentilatorEventType.h"
#include "VentilatorParameterType.h"
#include "mdlModeInfo.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class ContentLoader;
class Injector;
} // namespace platform

namespace pneumora {

class CorvaneLibraryModel;
class CorvaneLibraryPresenter;
class DIResolver;
class MainStore;
class ModeSelectorModel;
class ParameterWriteBack;
class SensorStatusModel;
class SensorStatusPresenter;
class SwitchableAutoButtonGroupPresenter;
class VentilatorPanelsPresenter;
class VentilatorParametersSyncPresenter;
class VentilatorRouter;

// The composition of the store-driven side of one simulator scene: prepares the store for the scene,
// binds the presenters of the screen's fixed views, and appends the scene's middlewares, which leave the
// store with it. Built on the first injection into a view of the scene, in the scene's injector.
class DISimulatorManager {
public:
    DISimulatorManager(platform::Injector& injector, MainStore& store,
                       EventManager<VentilatorEventType>* ventilatorEventManager, QObject* sceneRoot);
    ~DISimulatorManager();
    DISimulatorManager(const DISimulatorManager&) = delete;
    DISimulatorManager& operator=(const DISimulatorManager&) = delete;

    // Removes this scene's middlewares from the store; the store and the application's middleware stay.
    void Dispose();

    const std::shared_ptr<VentilatorParametersSyncPresenter>& SyncPresenter() const { return _syncPresenter; }
    const std::shared_ptr<VentilatorPanelsPresenter>& PanelsPresenter() const {
        return _ventilatorPanelsPresenter;
    }
    VentilatorRouter* Router() const { return _ventilatorRouter.get(); }
    // The scene's one Auto/Manual group of a closed-loop mode setting; none for any other setting.
    SwitchableAutoButtonGroupPresenter*
    ResolveSwitchableAutoButtonGroupPresenter(mdlVentilatorParameterType parameter) const;
    // The closed-loop library's threshold tables, filled while the set-up panel is shown.
    CorvaneLibraryModel* LibraryModel() const { return _corvaneLibraryModel.get(); }
    // The closed loop's sensor coupling, one for the scene.
    SensorStatusPresenter* SensorStatus() const { return _sensorStatusPresenter.get(); }

    // The closed-loop description as the packaged content holds it, or none.
    static std::optional<mdlModeInfo> LoadAutoviaModeInfo(const platform::ContentLoader& content);

private:
    void BuildSceneReferences(platform::Injector& injector);
    void ComposeFixedViews(const mdlModeInfo& autoviaModeInfo);
    void BuildClosedLoopParts();

    MainStore& _store;
    EventManager<VentilatorEventType>* _ventilatorEventManager = nullptr;
    QPointer<QObject> _sceneRoot;
    std::unique_ptr<VentilatorRouter> _ventilatorRouter;
    std::unique_ptr<ModeSelectorModel> _modeSelectorModel;
    std::unique_ptr<DIResolver> resolver;
    std::shared_ptr<ParameterWriteBack> _writeBack;
    std::shared_ptr<VentilatorParametersSyncPresenter> _syncPresenter;
    std::shared_ptr<VentilatorPanelsPresenter> _ventilatorPanelsPresenter;
    std::vector<std::shared_ptr<IMiddleware>> _middlewares;
    std::unique_ptr<CorvaneLibraryModel> _corvaneLibraryModel;
    std::unique_ptr<CorvaneLibraryPresenter> _corvaneLibraryPresenter;
    std::vector<std::unique_ptr<SwitchableAutoButtonGroupPresenter>> _autoButtonGroups;
    std::unique_ptr<SensorStatusModel> _sensorStatusModel;
    std::unique_ptr<SensorStatusPresenter> _sensorStatusPresenter;
    bool _disposed = false;
};

// Declares the scene's composition in the simulator scene's injector and disposes it with the scene.
// Sits on the scene's root object.
class SimulatorComposition : public platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using platform::Component::Component;

protected:
    void install(platform::Injector& injector) override;
    void inject(platform::Injector& injector) override;
    void onDestroyed() override;

private:
    DISimulatorManager* _manager = nullptr;
};

} // namespace pneumora
