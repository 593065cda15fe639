#pragma once

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace platform {

class ScheduledCall;
class StyleTransition;
class UIEvent;

// An element of a UI document. Its look binds to its style classes; a class change moves the values of
// its UITransitions smoothly only while a class ending in "-transition" is on, and otherwise snaps
// them, even in the middle of a move. Classes are read at once, but what they mean for the look is
// settled once per call (at the next turn of the event loop), so adding the transition class in the
// same call as the change still animates it, and hiding and showing again in one call moves nothing.
//
// display: Unset and Flex lay the element out; None takes it out of layout and input. `invisible`
// keeps it laid out but draws nothing and takes no input (it owns the element's own opacity).
// `pickable` off lets the pointer through the element itself while its children still take it.
class UIElement : public QQuickItem {
    Q_OBJECT
    Q_MOC_INCLUDE("UIEvent.h")
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QStringList classes READ classes WRITE setClasses NOTIFY classesChanged)
    Q_PROPERTY(Display display READ display WRITE setDisplay NOTIFY displayChanged)
    Q_PROPERTY(bool displayed READ isDisplayed NOTIFY displayChanged)
    Q_PROPERTY(bool invisible READ isInvisible WRITE setInvisible NOTIFY invisibleChanged)
    Q_PROPERTY(bool pickable READ isPickable WRITE setPickable NOTIFY pickableChanged)
    Q_PROPERTY(bool transitionActive READ isTransitionActive NOTIFY transitionActiveChanged)
    Q_PROPERTY(QVariantMap attributes READ attributes WRITE setAttributes NOTIFY attributesChanged)
    Q_PROPERTY(bool attached READ isAttached NOTIFY attachedChanged)

public:
    enum class Display { Unset, Flex, None };
    Q_ENUM(Display)

    explicit UIElement(QQuickItem* parent = nullptr);
    ~UIElement() override;

    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    QStringList classes() const { return m_classes; }
    void setClasses(const QStringList& classes);
    Q_INVOKABLE void addClass(const QString& className);
    Q_INVOKABLE void removeClass(const QString& className);
    Q_INVOKABLE bool hasClass(const QString& className) const { return m_classes.contains(className); }
    Q_INVOKABLE void toggleClass(const QString& className);
    Q_INVOKABLE void enableClass(const QString& className, bool on);

    Display display() const { return m_display; }
    void setDisplay(Display display);
    // The display flag alone: true for Flex only, whatever the classes or transitions say.
    bool isDisplayed() const { return m_display == Display::Flex; }

    bool isInvisible() const { return m_invisible; }
    void setInvisible(bool invisible);

    bool isPickable() const { return m_pickable; }
    void setPickable(bool pickable);

    // Settled once per call from the classes; see the class comment.
    bool isTransitionActive() const { return m_transitionActive; }

    QVariantMap attributes() const { return m_attributes; }
    void setAttributes(const QVariantMap& attributes);

    // In a window, so that notifications reach a surface that shows the element.
    bool isAttached() const { return window() != nullptr; }

    // The document root: the outermost element above this one (this one when there is none).
    Q_INVOKABLE platform::UIElement* documentRoot();
    // The nearest element above this one, or none.
    Q_INVOKABLE platform::UIElement* parentElement() const;
    Q_INVOKABLE QPointF mapToRoot(QPointF point);
    // The element's box in the coordinates of its document root.
    Q_INVOKABLE QRectF boundsInRoot();
    // A screen point (origin at the bottom left, y up) in the coordinates of the document root; the
    // point itself when the element is in no window.
    Q_INVOKABLE QPointF screenToRoot(QPointF screenPoint);
    // A point of a 3D scene, as the view3D (a View3D) shows it, in the coordinates of the document root;
    // NaN coordinates when it is no view or the point is behind its camera.
    Q_INVOKABLE QPointF sceneToRoot(QQuickItem* view3D, QVector3D scenePosition);

    // The first item at or under this element, depth first, that has the name (when given), is or
    // inherits the C++ class typeName (when given) and carries the style class (when given).
    Q_INVOKABLE QQuickItem* find(const QString& name, const QString& typeName = {},
                                 const QString& styleClass = {});

    // Sends one geometry-change notification now, with the current geometry as old and new.
    Q_INVOKABLE void sendGeometryChanged();

    // Runs a call at the next tick of the animation clock, or after that many milliseconds of it. The
    // call dies with the element.
    ScheduledCall* schedule(std::function<void()> call, int delayMilliseconds = 0);
    Q_INVOKABLE void schedule(const QJSValue& callback, int delayMilliseconds = 0);

    // Takes the element out of its tree at once and deletes it later: a handler that is running on it
    // may still read it.
    Q_INVOKABLE void removeFromHierarchy();

    // Sends a notification of this element (a value change, for example) to it and then up through the
    // elements above it, until a handler stops it. Returns whether it went all the way.
    Q_INVOKABLE bool sendNotification(const QString& name, const QVariant& payload = {});

    // Panel units in pixels: the style's scale (a 2560 x 1440 reference), read through the element's QML
    // context; 1 for an element that QML did not make.
    Q_INVOKABLE double panelUnits(double units) const;

    // Called by a transition of this element when it ends on its own (not when it snapped).
    void notifyTransitionEnded(const QString& name);
    void registerTransition(StyleTransition* transition);
    void unregisterTransition(StyleTransition* transition);
    void requestStyleResolve();

Q_SIGNALS:
    void nameChanged();
    void classesChanged();
    void displayChanged();
    void invisibleChanged();
    void pickableChanged();
    void transitionActiveChanged();
    void attributesChanged();
    void attachedChanged();
    // A click on this element or one inside it. Connections run in the order they were made.
    void clicked(platform::UIEvent* event);
    // A transition of this element or of one inside it ran to its end.
    void transitionEnded(platform::UIEvent* event);
    // A notification sent by this element or one inside it.
    void notified(platform::UIEvent* event);
    // After layout: the geometry differs from what it was when the previous notification went out.
    void geometryChanged(QRectF oldGeometry, QRectF newGeometry);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

    // Attribute names of this type in the order they must be applied; derived types put their base's
    // list first. Attributes outside the list are applied after them.
    virtual QStringList attributeOrder() const { return {}; }

private:
    void resolveStyle();
    void flushGeometry();
    void updatePicking();
    void applyDisplay();
    void dispatch(void (UIElement::*signal)(platform::UIEvent*), UIEvent& event);

    QStringList m_classes;
    Display m_display = Display::Unset;
    bool m_invisible = false;
    qreal m_opacityBeforeInvisible = 1.0;
    bool m_enabledBeforeInvisible = true;
    bool m_pickable = true;
    bool m_transitionActive = false;
    bool m_styleResolvePending = false;
    bool m_geometryPending = false;
    bool m_pressed = false;
    QRectF m_geometryNotified;
    QVariantMap m_attributes;
    QList<QPointer<StyleTransition>> m_transitions;
};

} // namespace platform
