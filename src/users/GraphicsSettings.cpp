/*
 * Turns the stored graphics choices into window changes and keeps them in step with the
 * preferences' controls. A control's event goes from the view to the presenter, which saves
 * toggles directly but routes quality and window size through the model's observable values; its
 * subscribed handlers then save these. The platform service does the window work and translates
 * between list indexes and the JSON text that is stored. OnEnable must run before control events
 * arrive, since it makes the subscriptions, and OnDisable undoes them. On a mobile platform only
 * the quality setting is loaded, reverted and shown.
 */
#include "GraphicsSettings.h"

#include "PneumoraButtonGroup.h"
#include "PneumoraDropdownField.h"
#include "ToggleWidget.h"
#include "WebLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

constexpr QSize kStandardSizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

QString toJson(const ResolutionData& data) {
    // Compact, with exactly these members in this order.
    return QStringLiteral(R"({"width":%1,"height":%2,"refreshRate":%3})")
        .arg(data.width)
        .arg(data.height)
        .arg(data.refreshRate);
}

} // namespace

// Both sides must be strictly smaller than the screen's, which keeps the screen's own size from
// appearing twice. A 1920x1080 screen gives 1280x720, 1600x900, 1920x1080; a 3440x1440 screen
// leaves out 2560x1440 because the heights are equal. The result is never empty.
QVector<ResolutionData> PlatformGraphicsService::WindowSizes(QSize screen, int refreshRate) {
    QVector<ResolutionData> sizes;
    for (const QSize size : kStandardSizes) {
        if (size.width() < screen.width() && size.height() < screen.height()) {
            sizes.append({size.width(), size.height(), refreshRate});
        }
    }
    sizes.append({screen.width(), screen.height(), refreshRate});
    return sizes;
}

// Without a window or screen the list is built for 1920x1080 at 60, with that size at index 0
// after the reversal. The refresh rate is rounded to a whole number, so 59.94 becomes 60. The
// current size starts as the window's actual one, which need not be in the list.
PlatformGraphicsService::PlatformGraphicsService(QWindow* window)
    : _window(window) {
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    const QSize size = screen != nullptr ? screen->size() : QSize(1920, 1080);
    const int rate = screen != nullptr ? static_cast<int>(std::lround(screen->refreshRate())) : 60;
    _resolutions = WindowSizes(size, rate);
    std::reverse(_resolutions.begin(), _resolutions.end());
    _current =
        window != nullptr ? ResolutionData{window->width(), window->height(), rate} : _resolutions.first();
}

// An index outside the list is moved to its nearest end: -1 gives the screen's size and 99 the
// smallest entry. The clamp needs a list with at least one entry, which WindowSizes provides.
ResolutionData PlatformGraphicsService::entry(int index) const {
    return _resolutions.value(std::clamp(index, 0, static_cast<int>(_resolutions.size()) - 1));
}

void PlatformGraphicsService::ApplyFullScreen(bool val) {
    if (!_window) {
        return;
    }
    // The state, not a show: a window that is not shown yet keeps it for its first show.
    const Qt::WindowStates states = _window->windowStates();
    const Qt::WindowStates wanted = val ? (states | Qt::WindowFullScreen) : (states & ~Qt::WindowFullScreen);
    if (wanted != states) {
        _window->setWindowStates(wanted);
    }
    // Where no window manager acts on the state, the window would keep its own size, larger or smaller
    // than the display; it takes the screen's room itself, and back its chosen size when leaving.
    const QScreen* screen = _window->screen();
    // Entering sets the geometry on every call, even if the state was already full screen. Leaving
    // resizes only when the state really changed, so a call with false on a normal window keeps
    // the size the user dragged it to.
    if (val && screen != nullptr) {
        _window->setGeometry(screen->geometry());
    } else if (!val && wanted != states) {
        _window->resize(_current.width, _current.height);
    }
}

void PlatformGraphicsService::ApplyVSync(bool val) {
    // The window's surface keeps the interval it was made with; the stored choice applies at the next start.
    if ((QSurfaceFormat::defaultFormat().swapInterval() == 1) != val) {
        qCInfo(webLog).noquote() << "V-sync" << (val ? "on" : "off") << "applies at the next start";
    }
}

// The size is recorded before ApplyFullScreen runs, because that method reads it when leaving full
// screen. In full screen the choice is therefore only remembered here and shows once the window
// returns to normal.
void PlatformGraphicsService::ApplyDisplayResolutionForIndex(int index, bool fullScreen) {
    const ResolutionData size = entry(index);
    _current = size;
    if (!_window) {
        return;
    }
    if (!fullScreen) {
        _window->resize(size.width, size.height);
    }
    ApplyFullScreen(fullScreen);
}

QStringList PlatformGraphicsService::GetResolutions() const {
    QStringList texts;
    for (const ResolutionData& size : _resolutions) {
        texts.append(QStringLiteral("%1x%2").arg(size.width).arg(size.height));
    }
    return texts;
}

QString PlatformGraphicsService::GetJsonResolutionDataForIndex(int index) const {
    return toJson(entry(index));
}

// An empty text looks up the current size; unreadable JSON does too, after an error is logged. The
// match covers the refresh rate as well: with a 1920x1080 screen at 60, a saved 1600x900 at 60
// gives index 1, but the same size saved at 144 finds nothing and gives 0, the screen's size.
int PlatformGraphicsService::GetCurrentIndexFromJsonResolutionData(const QString& jsonResolutionData) const {
    ResolutionData wanted = _current;
    if (!jsonResolutionData.isEmpty()) {
        const QJsonObject stored = QJsonDocument::fromJson(jsonResolutionData.toUtf8()).object();
        if (stored.isEmpty()) {
            qCCritical(webLog)
                << "Failed to deserialize the saved resolution data. Using default resolution.";
        } else {
            wanted = {stored.value(QStringLiteral("width")).toInt(),
                      stored.value(QStringLiteral("height")).toInt(),
                      stored.value(QStringLiteral("refreshRate")).toInt()};
        }
    }
    const auto found = std::find(_resolutions.begin(), _resolutions.end(), wanted);
    return found == _resolutions.end() ? 0 : static_cast<int>(found - _resolutions.begin());
}

// Members are initialized in the order of their declaration, so Service is already set when the
// transformer takes a reference to it. The transformer does not share ownership: Service has to
// stay the same object as long as the resolution property is in use.
GraphicsSettingsModel::GraphicsSettingsModel(std::shared_ptr<IUserSettings> settings,
                                             std::shared_ptr<IGraphicsService> service, bool isMobilePlatform)
    : IsMobilePlatform(isMobilePlatform)
    , Service(std::move(service))
    , FullScreenAppSettingsProperty(settings, mdlUserSettingType::AppSettingFullscreen)
    , VSyncAppSettingsProperty(settings, mdlUserSettingType::AppSettingVSync)
    , GraphicsQualityAppSettingsObservableProperty(settings, mdlUserSettingType::AppSettingGraphicsQuality)
    , DisplayResolutionSettingsProperty(settings, mdlUserSettingType::AppSettingDisplayResolution,
                                        std::make_shared<GraphicsServiceAppSettingsTransformer>(*Service)) {}

void GraphicsSettingsModel::LoadAndInitializeGraphicsSettings() {
    GraphicsQualityAppSettingsObservableProperty.LoadAndInitialize();
    if (!IsMobilePlatform) {
        FullScreenAppSettingsProperty.LoadAndInitialize();
        VSyncAppSettingsProperty.LoadAndInitialize();
        DisplayResolutionSettingsProperty.LoadAndInitialize();
    }
}

void GraphicsSettingsModel::RevertAndSaveGraphicsSettings() {
    GraphicsQualityAppSettingsObservableProperty.RevertAndSave();
    if (!IsMobilePlatform) {
        FullScreenAppSettingsProperty.RevertAndSave();
        VSyncAppSettingsProperty.RevertAndSave();
        DisplayResolutionSettingsProperty.RevertAndSave();
    }
}

GraphicsSettingsPresenter::GraphicsSettingsPresenter(GraphicsSettingsModel& model)
    : _model(model) {}

// The model is only referenced and can outlive the presenter, so its subscriptions and listener
// pointers to this object must go first. View still exists here, as members are destroyed after
// this body.
GraphicsSettingsPresenter::~GraphicsSettingsPresenter() {
    OnDisable();
}

void GraphicsSettingsPresenter::OnEnable() {
    if (View) {
        View->RegisterUIElementsEvents(_model.IsMobilePlatform);
    }
    _model.GraphicsQualityAppSettingsObservableProperty.Value.Subscribe(
        this, &GraphicsSettingsPresenter::GraphicsQualityChanged);
    _model.DisplayResolutionSettingsProperty.Value.Subscribe(
        this, &GraphicsSettingsPresenter::DisplayResolutionChanged);
    // Each property holds a single listener, so the presenter enabled last replaces an earlier
    // one.
    _model.FullScreenAppSettingsProperty.Listener = this;
    _model.VSyncAppSettingsProperty.Listener = this;
}

void GraphicsSettingsPresenter::OnDisable() {
    if (View) {
        View->UnregisterUIElementsEvents(_model.IsMobilePlatform);
    }
    _model.GraphicsQualityAppSettingsObservableProperty.Value.UnSubscribe(
        this, &GraphicsSettingsPresenter::GraphicsQualityChanged);
    _model.DisplayResolutionSettingsProperty.Value.UnSubscribe(
        this, &GraphicsSettingsPresenter::DisplayResolutionChanged);
    // Another presenter may have taken the slot since OnEnable; its registration must not be
    // cleared.
    if (_model.FullScreenAppSettingsProperty.Listener == this) {
        _model.FullScreenAppSettingsProperty.Listener = nullptr;
    }
    if (_model.VSyncAppSettingsProperty.Listener == this) {
        _model.VSyncAppSettingsProperty.Listener = nullptr;
    }
}

void GraphicsSettingsPresenter::GraphicsQualityChanged(int index) {
    _model.GraphicsQualityAppSettingsObservableProperty.Save(index);
}

// Passing the full screen value along keeps a new size from shrinking a full screen window.
void GraphicsSettingsPresenter::DisplayResolutionChanged(int index) {
    _model.Service->ApplyDisplayResolutionForIndex(index, _model.FullScreenAppSettingsProperty.Value);
    _model.DisplayResolutionSettingsProperty.Save(index);
}

void GraphicsSettingsPresenter::ApplyOnLoad(mdlUserSettingType userSettingType, bool val) {
    ApplyOnSave(userSettingType, val);
}

void GraphicsSettingsPresenter::ApplyOnSave(mdlUserSettingType userSettingType, bool val) {
    if (userSettingType == mdlUserSettingType::AppSettingFullscreen) {
        _model.Service->ApplyFullScreen(val);
    } else if (userSettingType == mdlUserSettingType::AppSettingVSync) {
        _model.Service->ApplyVSync(val);
    }
}

// The settings are loaded first because both the window and the view take their values from the
// model. The full screen value in particular decides whether the loaded size is applied now or
// only remembered. A presenter without a view stops after applying.
void GraphicsSettingsPresenter::OnPreferencesOpened() {
    _model.LoadAndInitializeGraphicsSettings();
    if (!_model.IsMobilePlatform) {
        _model.Service->ApplyDisplayResolutionForIndex(_model.DisplayResolutionSettingsProperty.Load(),
                                                       _model.FullScreenAppSettingsProperty.Value);
    }
    if (View) {
        View->InitializeUIElements(
            _model.Service->GetResolutions(), _model.FullScreenAppSettingsProperty.Value,
            _model.VSyncAppSettingsProperty.Value,
            _model.GraphicsQualityAppSettingsObservableProperty.Value.Value(),
            _model.DisplayResolutionSettingsProperty.Value.Value(), _model.IsMobilePlatform);
    }
}

void GraphicsSettingsPresenter::OnPreferencesCanceled() {
    _model.RevertAndSaveGraphicsSettings();
}

// Only the observable value is set here; saving happens in GraphicsQualityChanged, which OnEnable
// subscribed.
void GraphicsSettingsPresenter::GraphicsQualityButtonGroupValueChanged(int newValue) {
    _model.GraphicsQualityAppSettingsObservableProperty.Value.SetValue(newValue);
}

void GraphicsSettingsPresenter::ResolutionDropdownValueChanged(int index) {
    _model.DisplayResolutionSettingsProperty.Value.SetValue(index);
}

// Saves without going through an observable. The effect on the window is in ApplyOnSave, which the
// property can reach because this presenter is its listener.
void GraphicsSettingsPresenter::FullScreenToggleValueChanged(bool newValue) {
    _model.FullScreenAppSettingsProperty.Save(newValue);
}

void GraphicsSettingsPresenter::VSyncToggleValueChanged(bool newValue) {
    _model.VSyncAppSettingsProperty.Save(newValue);
}

GraphicsSettingsView::GraphicsSettingsView(GraphicsSettingsPresenter& presenter, PneumoraButtonGroup* quality,
                                           platform::ToggleWidget* fullScreen, platform::ToggleWidget* vSync,
                                           PneumoraDropdownField* resolution, QQuickItem* displayLabel)
    : _presenter(presenter)
    , _quality(quality)
    , _fullScreen(fullScreen)
    , _vSync(vSync)
    , _resolution(resolution)
    , _displayLabel(displayLabel) {}

void GraphicsSettingsView::InitializeUIElements(const QStringList& resolutionChoices, bool fullScreen,
                                                bool vSync, int graphicsQuality, int displayResolutionIndex,
                                                bool hideDisplaySection) {
    if (_quality) {
        // The group has two buttons' worth of values here: 0 stays 0 and any other stored quality,
        // such as 2, selects 1.
        _quality->setValue(graphicsQuality == 0 ? 0 : 1);
    }
    if (hideDisplaySection) {
        for (QQuickItem* item :
             {static_cast<QQuickItem*>(_resolution.data()), static_cast<QQuickItem*>(_fullScreen.data()),
              static_cast<QQuickItem*>(_vSync.data()), _displayLabel.data()}) {
            if (item != nullptr) {
                item->setVisible(false);
            }
        }
        return;
    }
    if (_resolution) {
        // Filling the list reports no choice; the index is then set as a choice would be.
        _resolution->setChoices(resolutionChoices);
        _resolution->setIndex(displayResolutionIndex);
    }
    if (_fullScreen) {
        _fullScreen->setIsOn(fullScreen);
    }
    if (_vSync) {
        _vSync->setIsOn(vSync);
    }
}

// Dropping earlier registrations first means that a second call cannot make one change reach the
// presenter twice.
void GraphicsSettingsView::RegisterUIElementsEvents(bool hideDisplaySection) {
    UnregisterUIElementsEvents(hideDisplaySection);
    GraphicsSettingsPresenter* presenter = &_presenter;
    if (_quality) {
        // The signal's value is read back from the group. The group is also the connection's
        // context, so the connection ends with it and the captured pointer is not used afterwards.
        // The presenter has no such tie, which is why it must unregister before it is destroyed.
        _qualityConnection = QObject::connect(
            _quality, &PneumoraButtonGroup::valueChanged, _quality, [presenter, group = _quality.data()] {
                presenter->GraphicsQualityButtonGroupValueChanged(group->value());
            });
    }
    if (hideDisplaySection) {
        return;
    }
    if (_resolution) {
        _resolutionConnection =
            QObject::connect(_resolution, &PneumoraDropdownField::indexChosen, _resolution,
                             [presenter](int index) { presenter->ResolutionDropdownValueChanged(index); });
    }
    if (_fullScreen) {
        _fullScreenId = _fullScreen->onValueChanged.subscribe(
            [presenter](bool on) { presenter->FullScreenToggleValueChanged(on); }, _fullScreen);
    }
    if (_vSync) {
        _vSyncId = _vSync->onValueChanged.subscribe(
            [presenter](bool on) { presenter->VSyncToggleValueChanged(on); }, _vSync);
    }
}

// The flag is ignored because the stored handles already tell what was registered: disconnecting
// an empty connection does nothing, and an id of 0 means no subscription. Clearing the ids
// afterwards makes repeated calls harmless, as when OnDisable is followed by the presenter's
// destructor.
void GraphicsSettingsView::UnregisterUIElementsEvents(bool) {
    QObject::disconnect(_qualityConnection);
    QObject::disconnect(_resolutionConnection);
    if (_fullScreen && _fullScreenId != 0) {
        _fullScreen->onValueChanged.unsubscribe(_fullScreenId);
    }
    if (_vSync && _vSyncId != 0) {
        _vSync->onValueChanged.unsubscribe(_vSyncId);
    }
    _fullScreenId = 0;
    _vSyncId = 0;
}

} // namespace pneumora
