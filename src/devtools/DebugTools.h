#pragma once

#include "Component.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace pneumora {

// Texts of the developer panel's dump: a header, and per object its class and its Q_PROPERTY values.
struct DebugLogFormatter {
    static QString CreateMainLogHeader();
    static QString CreateClassLogHeader(const QObject& object);
    static QString CreatePropertiesLogFor(const QObject& object);
};

// One object for the developer panel: the object itself, or a getter that yields it.
struct LoggableObject {
    QPointer<QObject> Object;
    std::function<QObject*()> ObjectRef;
    QString Name;

    QObject* resolve() const {
        return Object != nullptr ? Object.data() : (ObjectRef ? ObjectRef() : nullptr);
    }
};

// The child the panel's scene side makes for each of its objects, holding the object or its getter.
class LoggableClassBehaviour : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    QPointer<QObject> ObjectToLog;
    std::function<QObject*()> ObjectToLogRef;
};

class IDebugToolsView {
public:
    virtual ~IDebugToolsView() = default;
    virtual void PrintToConsole(const QString& text) = 0;
    virtual void AddObjectsToLogToHierarchy(const QList<LoggableObject>& objectsToLog) = 0;
};

// The developer panel: dumps the state of its objects to the log once, or every frame while logging.
// Built complete and wired into no scene flow.
class DebugToolsPresenter {
public:
    explicit DebugToolsPresenter(QList<LoggableObject> objectsToLog)
        : _objectsToLog(std::move(objectsToLog)) {}

    IDebugToolsView* View = nullptr;
    void SetView(IDebugToolsView* view);
    void StartLogging() { _logging = true; }
    void StopLogging() { _logging = false; }
    bool IsLogging() const { return _logging; }
    void Log();
    // The text of one dump.
    QString Dump() const;

private:
    QList<LoggableObject> _objectsToLog;
    bool _logging = false;
};

// The panel's scene side: one child object per entry, named after its type (and its name), and the
// dumps written to the log as they are.
class DebugToolsView : public platform::Component, public IDebugToolsView {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebugToolsView)

public:
    using platform::Component::Component;

    void Initialize(std::shared_ptr<DebugToolsPresenter> presenter) { _presenter = std::move(presenter); }
    Q_INVOKABLE void StartLogging();
    Q_INVOKABLE void StopLogging();
    Q_INVOKABLE void Log();

    void PrintToConsole(const QString& text) override;
    void AddObjectsToLogToHierarchy(const QList<LoggableObject>& objectsToLog) override;

protected:
    void onStarted() override;
    void onUpdate(double seconds) override;

private:
    std::shared_ptr<DebugToolsPresenter> _presenter;
};

} // namespace pneumora
