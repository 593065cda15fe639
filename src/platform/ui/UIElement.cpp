/*
 * Implements a document element on top of QQuickItem: style classes, visibility, picking,
 * attributes, coordinates and events. Class and geometry changes are stored at once, but their
 * consequences wait for one queued call, guarded by a pending flag, so that several changes in one
 * turn are settled together. Clicks, transition ends and sent notifications share dispatch(),
 * which carries a stack-allocated event from the element up through its ancestors. Attributes set
 * before the component is complete are only stored and are applied in componentComplete().
 */
#include "UIElement.h"

#include "DocumentAttributes.h"
#include "ElementQuery.h"
#include "SceneObject.h"
#include "Scheduler.h"
#include "ScreenCoordinates.h"
#include "StyleTransition.h"
#include "UIEvent.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <exception>
#include <limits>

namespace platform {

Q_LOGGING_CATEGORY(elementLog, "pneumora.ui.element")

namespace {

// One matching class is enough. The hyphen is part of the suffix: "fade-transition" matches, a
// class named just "transition" does not.
bool endsInTransition(const QStringList& classes) {
    for (const QString& className : classes) {
        if (className.endsWith(QLatin1String("-transition"))) {
            return true;
        }
    }
    return false;
}

} // namespace

UIElement::UIElement(QQuickItem* parent)
    : QQuickItem(parent) {
    connect(this, &QObject::objectNameChanged, this, &UIElement::nameChanged);
    // A QQuickItem accepts no mouse buttons by default, so without this call a pickable element
    // would get no press until one of its flags changed.
    updatePicking();
}

UIElement::~UIElement() {
    // Only transitions that still exist are told that their element is going; the QPointer of one
    // destroyed earlier reads null.
    for (const QPointer<StyleTransition>& transition : std::as_const(m_transitions)) {
        if (transition) {
            transition->detachElement();
        }
    }
}

// Empty names and repeats are dropped and the first occurrence keeps its place: a, "", b, a
// becomes a, b. The comparison depends on order, so b, a then counts as a change.
void UIElement::setClasses(const QStringList& classes) {
    QStringList unique;
    for (const QString& className : classes) {
        if (!className.isEmpty() && !unique.contains(className)) {
            unique.append(className);
        }
    }
    if (unique == m_classes) {
        return;
    }
    m_classes = unique;
    Q_EMIT classesChanged();
    requestStyleResolve();
}

void UIElement::addClass(const QString& className) {
    if (className.isEmpty() || m_classes.contains(className)) {
        return;
    }
    m_classes.append(className);
    Q_EMIT classesChanged();
    requestStyleResolve();
}

void UIElement::removeClass(const QString& className) {
    if (m_classes.removeAll(className) == 0) {
        return;
    }
    Q_EMIT classesChanged();
    requestStyleResolve();
}

void UIElement::toggleClass(const QString& className) {
    enableClass(className, !hasClass(className));
}

void UIElement::enableClass(const QString& className, bool on) {
    if (on) {
        addClass(className);
    } else {
        removeClass(className);
    }
}

void UIElement::setDisplay(Display display) {
    if (m_display == display) {
        return;
    }
    m_display = display;
    applyDisplay();
    Q_EMIT displayChanged();
}

void UIElement::applyDisplay() {
    // The scene object's active flag also sets visible: both must allow it.
    const SceneObject* attached = SceneObject::of(this, false);
    setVisible(m_display != Display::None && (attached == nullptr || attached->isActive()));
}

// The element's own opacity and enabled state are saved on hiding and written back on showing, so
// an opacity set in between is overwritten. The early return for an equal value matters: hiding
// twice would otherwise save the 0.0 written here.
void UIElement::setInvisible(bool invisible) {
    if (m_invisible == invisible) {
        return;
    }
    m_invisible = invisible;
    if (invisible) {
        m_opacityBeforeInvisible = opacity();
        m_enabledBeforeInvisible = isEnabled();
        setOpacity(0.0);
        // Disabling keeps the element's children from taking the pointer while it draws nothing.
        setEnabled(false);
    } else {
        setOpacity(m_opacityBeforeInvisible);
        setEnabled(m_enabledBeforeInvisible);
    }
    updatePicking();
    Q_EMIT invisibleChanged();
}

void UIElement::setPickable(bool pickable) {
    if (m_pickable == pickable) {
        return;
    }
    m_pickable = pickable;
    updatePicking();
    Q_EMIT pickableChanged();
}

// Must run after each change of m_pickable or m_invisible, since the accepted buttons depend on
// both.
void UIElement::updatePicking() {
    setAcceptedMouseButtons(m_pickable && !m_invisible ? Qt::LeftButton : Qt::NoButton);
}

void UIElement::setAttributes(const QVariantMap& attributes) {
    if (m_attributes == attributes) {
        return;
    }
    m_attributes = attributes;
    if (isComponentComplete()) {
        applyDocumentAttributes(*this, m_attributes, attributeOrder());
    }
    Q_EMIT attributesChanged();
}

void UIElement::componentComplete() {
    QQuickItem::componentComplete();
    // Runs after the layer has set visible from a change of the active flag.
    if (SceneObject* attached = SceneObject::of(this, true)) {
        connect(attached, &SceneObject::activeChanged, this, &UIElement::applyDisplay);
    }
    applyDisplay();
    // Attributes given while the element was being created were only stored by setAttributes();
    // this is where they take effect.
    applyDocumentAttributes(*this, m_attributes, attributeOrder());
}

UIElement* UIElement::parentElement() const {
    // Plain items between two elements are skipped, so a layout item in the tree does not break
    // the chain that events and documentRoot() follow.
    for (QQuickItem* item = parentItem(); item != nullptr; item = item->parentItem()) {
        if (auto* element = qobject_cast<UIElement*>(item)) {
            return element;
        }
    }
    return nullptr;
}

UIElement* UIElement::documentRoot() {
    UIElement* root = this;
    for (UIElement* element = parentElement(); element != nullptr; element = element->parentElement()) {
        root = element;
    }
    return root;
}

QPointF UIElement::mapToRoot(QPointF point) {
    return mapToItem(documentRoot(), point);
}

QRectF UIElement::boundsInRoot() {
    return mapRectToItem(documentRoot(), boundingRect());
}

QPointF UIElement::screenToRoot(QPointF screenPoint) {
    if (window() == nullptr) {
        return screenPoint;
    }
    return documentRoot()->mapFromScene(screenToWindow(screenPoint, window()->height()));
}

QPointF UIElement::sceneToRoot(QQuickItem* view3D, QVector3D scenePosition) {
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    QVector3D inView(notANumber, notANumber, notANumber);
    // Called by name: the layer does not link the 3D library for this one conversion.
    const bool isView =
        view3D != nullptr && view3D->metaObject()->indexOfMethod("mapFrom3DScene(QVector3D)") >= 0;
    // The method lookup comes first, so an item that is no view is turned away without an
    // attempted call and its runtime warning.
    const bool mapped =
        isView && QMetaObject::invokeMethod(view3D, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, inView),
                                            Q_ARG(QVector3D, scenePosition));
    // A point behind the camera maps to a negative depth.
    if (!mapped || !(inView.z() >= 0.0f)) {
        return {notANumber, notANumber};
    }
    return view3D->mapToItem(documentRoot(), QPointF(inView.x(), inView.y()));
}

void UIElement::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // This change comes both when the element enters a window and when it leaves one, so attached
    // is announced in both directions.
    if (change == ItemSceneChange) {
        Q_EMIT attachedChanged();
    }
}

QQuickItem* UIElement::find(const QString& name, const QString& typeName, const QString& styleClass) {
    return findFirst(this, ElementQuery{name, typeName, styleClass});
}

ScheduledCall* UIElement::schedule(std::function<void()> call, int delayMilliseconds) {
    return Scheduler::after(this, delayMilliseconds, std::move(call));
}

void UIElement::schedule(const QJSValue& callback, int delayMilliseconds) {
    if (!callback.isCallable()) {
        qCWarning(elementLog) << "schedule() on" << name() << "needs a function";
        return;
    }
    // The lambda keeps its own copy of the callback, so the script function stays alive until the
    // call runs. A script error comes back as the result rather than as a C++ exception, hence the
    // check after the call.
    schedule(
        [callback]() mutable {
            const QJSValue result = callback.call();
            if (result.isError()) {
                qCWarning(elementLog) << "A scheduled function failed:" << result.toString();
            }
        },
        delayMilliseconds);
}

void UIElement::removeFromHierarchy() {
    setParentItem(nullptr);
    deleteLater();
}

void UIElement::registerTransition(StyleTransition* transition) {
    // Registering twice must not add a second entry, or resolveStyle() would resolve the same
    // transition twice.
    if (!m_transitions.contains(transition)) {
        m_transitions.append(transition);
    }
}

void UIElement::unregisterTransition(StyleTransition* transition) {
    m_transitions.removeAll(transition);
}

// Removing "open" and adding "slide-transition" in one handler queues a single resolveStyle(),
// which sees both changes.
void UIElement::requestStyleResolve() {
    if (m_styleResolvePending) {
        return;
    }
    m_styleResolvePending = true;
    QMetaObject::invokeMethod(this, &UIElement::resolveStyle, Qt::QueuedConnection);
}

void UIElement::resolveStyle() {
    // Cleared before anything is emitted, so that a class change made by a handler during this
    // pass queues another pass instead of being lost.
    m_styleResolvePending = false;
    const bool active = endsInTransition(m_classes);
    if (active != m_transitionActive) {
        m_transitionActive = active;
        Q_EMIT transitionActiveChanged();
    }
    // The loop runs over a copy because resolving may lead to transitions being registered or
    // unregistered, which would change m_transitions during the iteration.
    const QList<QPointer<StyleTransition>> transitions = m_transitions;
    for (const QPointer<StyleTransition>& transition : transitions) {
        if (transition) {
            transition->resolve(active);
        }
    }
}

void UIElement::notifyTransitionEnded(const QString& name) {
    UIEvent event(this, name);
    dispatch(&UIElement::transitionEnded, event);
}

bool UIElement::sendNotification(const QString& name, const QVariant& payload) {
    // The event lives on the stack and is delivered before this method returns, so a handler must
    // not keep a pointer to it.
    UIEvent event(this, name, payload);
    dispatch(&UIElement::notified, event);
    return !event.isPropagationStopped();
}

double UIElement::panelUnits(double units) const {
    QQmlContext* context = qmlContext(this);
    if (context == nullptr) {
        return units;
    }
    // The expression is evaluated anew on each call, so a changed scale counts at once: at a scale
    // of 0.5, 36 units give 18 pixels. If the style cannot be read, the units are returned
    // unscaled. The cast is needed because QQmlExpression takes a non-const scope object.
    QQmlExpression expression(context, const_cast<UIElement*>(this), QStringLiteral("Style.scale"));
    bool undefined = false;
    const double scale = expression.evaluate(&undefined).toDouble();
    return undefined || expression.hasError() ? units : units * scale;
}

void UIElement::sendGeometryChanged() {
    const QRectF current(position(), size());
    // Recorded as notified, so a flush that is already queued sends nothing more unless the
    // geometry changes again.
    m_geometryNotified = current;
    Q_EMIT geometryChanged(current, current);
}

void UIElement::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_geometryPending) {
        return;
    }
    m_geometryPending = true;
    QMetaObject::invokeMethod(this, &UIElement::flushGeometry, Qt::QueuedConnection);
}

void UIElement::flushGeometry() {
    m_geometryPending = false;
    const QRectF current(position(), size());
    // Compares with the last geometry sent, not with the last step: a move of x from 0 to 50 and
    // back to 0 within one turn sends nothing.
    if (current == m_geometryNotified) {
        return;
    }
    const QRectF previous = m_geometryNotified;
    // Stored before the signal, so that a handler which resizes the element gets a later
    // notification with this geometry as the old one.
    m_geometryNotified = current;
    Q_EMIT geometryChanged(previous, current);
}

void UIElement::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    event->accept();
}

void UIElement::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both the press and the release on this element; dragging out of its box before
    // letting go cancels it.
    const bool click = m_pressed && contains(event->position());
    m_pressed = false;
    event->accept();
    if (click) {
        UIEvent clickEvent(this, QStringLiteral("click"));
        dispatch(&UIElement::clicked, clickEvent);
    }
}

// When another item takes over the pointer, no release arrives here, so the press has to be
// forgotten.
void UIElement::mouseUngrabEvent() {
    m_pressed = false;
}

// Emits the signal on this element and then on each ancestor. Stopping takes effect between
// elements: the other handlers connected on the current one still run. An exception is caught per
// element, so a failing handler does not keep the ancestors from getting the event.
void UIElement::dispatch(void (UIElement::*signal)(platform::UIEvent*), UIEvent& event) {
    // The path is taken before any handler runs: a handler may move or delete elements on it.
    QList<QPointer<UIElement>> path;
    for (UIElement* element = this; element != nullptr; element = element->parentElement()) {
        path.append(element);
    }
    for (const QPointer<UIElement>& element : std::as_const(path)) {
        if (element.isNull()) {
            continue;
        }
        UIElement* current = element.data();
        event.setCurrentTarget(current);
        try {
            Q_EMIT(current->*signal)(&event);
        } catch (const std::exception& error) {
            qCWarning(elementLog) << "A handler on" << element->name() << "failed:" << error.what();
        }
        if (event.isPropagationStopped()) {
            return;
        }
    }
}

} // namespace platform
