/*
 * Turns the properties of chosen objects into text and prints it to the log, once on request or
 * every frame while logging is on. The view hands itself to the presenter when it starts, and the
 * presenter answers with its objects, for which the view makes children. After that the view's
 * update polls the presenter, which builds the text and passes it back to the view to print.
 * Initialize has to come before the start, because onStarted is where the view connects the two.
 */
#include "DebugTools.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaProperty>

namespace pneumora {

QString DebugLogFormatter::CreateMainLogHeader() {
    return QStringLiteral("===== State at %1 =====\n")
        .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
}

QString DebugLogFormatter::CreateClassLogHeader(const QObject& object) {
    return QStringLiteral("--- %1 ---\n").arg(QString::fromLatin1(object.metaObject()->className()));
}

QString DebugLogFormatter::CreatePropertiesLogFor(const QObject& object) {
    QString text;
    const QMetaObject* meta = object.metaObject();
    // Property indexes count the base classes first, so starting at QObject's own count leaves out
    // objectName and begins with the first property of the derived classes.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A value with no conversion to text gives an empty string, so its name stands alone on
        // the line.
        text += QStringLiteral("%1: %2\n")
                    .arg(QString::fromLatin1(property.name()), property.read(&object).toString());
    }
    return text;
}

void DebugToolsPresenter::SetView(IDebugToolsView* view) {
    View = view;
    // Passing null detaches the view, after which Log prints nothing.
    if (View != nullptr) {
        View->AddObjectsToLogToHierarchy(_objectsToLog);
    }
}

QString DebugToolsPresenter::Dump() const {
    QString text = DebugLogFormatter::CreateMainLogHeader();
    for (const LoggableObject& entry : _objectsToLog) {
        // Resolved anew for each dump, so a getter may yield a different object every time, and an
        // object that is gone is left out.
        if (const QObject* object = entry.resolve()) {
            text += DebugLogFormatter::CreateClassLogHeader(*object) +
                    DebugLogFormatter::CreatePropertiesLogFor(*object) + QLatin1Char('\n');
        }
    }
    return text;
}

void DebugToolsPresenter::Log() {
    if (View != nullptr) {
        View->PrintToConsole(Dump());
    }
}

void DebugToolsView::onStarted() {
    if (_presenter != nullptr) {
        _presenter->SetView(this);
    }
}

void DebugToolsView::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (_presenter != nullptr && _presenter->IsLogging()) {
        _presenter->Log();
    }
}

void DebugToolsView::StartLogging() {
    if (_presenter != nullptr) {
        _presenter->StartLogging();
    }
}

void DebugToolsView::StopLogging() {
    if (_presenter != nullptr) {
        _presenter->StopLogging();
    }
}

void DebugToolsView::Log() {
    if (_presenter != nullptr) {
        _presenter->Log();
    }
}

void DebugToolsView::PrintToConsole(const QString& text) {
    qInfo().noquote() << text;
}

void DebugToolsView::AddObjectsToLogToHierarchy(const QList<LoggableObject>& objectsToLog) {
    for (const LoggableObject& entry : objectsToLog) {
        const QObject* object = entry.resolve();
        // An entry that yields no object at this moment gets no child, though later dumps still
        // include it once its getter yields one.
        if (object == nullptr) {
            continue;
        }
        const QString type = QString::fromLatin1(object->metaObject()->className());
        // The view is the parent and deletes the child along with itself.
        auto* child = new LoggableClassBehaviour(this);
        child->ObjectToLog = entry.Object;
        child->ObjectToLogRef = entry.ObjectRef;
        // An entry named Left whose class is Valve becomes "Left (Valve)"; without a name it is
        // just "Valve".
        child->setObjectName(
            entry.Name.isEmpty() ? type : entry.Name + QStringLiteral(" (") + type + QLatin1Char(')'));
    }
}

} // namespace pneumora
