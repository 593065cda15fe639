#pragma once

#include "SafeAreaPanel.h"

#include <QPointer>

namespace pneumora {

class PneumoraButtonGroup;

// The one popup of the application: a box (the content container) over a background that closes it
// when a button action wires "ButtonBackgroundClose". The look (PopupPanel.qml) builds the two, in that
// order; the document's own parts ("Header", "Title", "Content", and "Footer" with a button group) go
// into the box.
//
// The box size is in panel units; boxWidth and boxHeight stand for the document's width and height,
// which would clash with the item's own size.
class PopupPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupPanelElement)
    Q_PROPERTY(int boxWidth READ boxWidth WRITE setBoxWidth NOTIFY boxChanged)
    Q_PROPERTY(int boxHeight READ boxHeight WRITE setBoxHeight NOTIFY boxChanged)
    Q_PROPERTY(bool flexHeight READ flexHeight WRITE setFlexHeight NOTIFY boxChanged)

public:
    static inline const QString ussClassName = QStringLiteral("pneumora-popup");
    static inline const QString backgroundButtonUssClassName = QStringLiteral("background-button");
    static inline const QString containerUssClassName = QStringLiteral("container");
    static inline const QString backgroundButtonName = QStringLiteral("ButtonBackgroundClose");
    static inline const QString containerName = QStringLiteral("pneumora-popup-container");

    explicit PopupPanel(QQuickItem* parent = nullptr);

    int boxWidth() const { return m_Width; }
    void setBoxWidth(int width);
    int boxHeight() const { return m_Height; }
    void setBoxHeight(int height);
    bool flexHeight() const { return m_FlexHeight; }
    void setFlexHeight(bool flexHeight);

    // Sizes the box: width in panel units; height auto (the content's) with flexHeight, else boxHeight.
    Q_INVOKABLE void UpdateBoxSize();

    platform::UIElement* BackgroundButton();
    platform::UIElement* ContentContainer();
    QQuickItem* TitleLabel();
    platform::UIElement* HeaderContainer();
    platform::UIElement* PopupContentContainer();
    PneumoraButtonGroup* ButtonsGroup();

Q_SIGNALS:
    void boxChanged();

protected:
    QStringList attributeOrder() const override;
    // Moves what the document put into the popup into the box.
    void componentComplete() override;

private:
    QPointer<platform::UIElement> m_backgroundButton;
    QPointer<platform::UIElement> m_contentContainer;
    QPointer<QQuickItem> m_titleLabel;
    QPointer<platform::UIElement> m_headerContainer;
    QPointer<platform::UIElement> m_popupContentContainer;
    QPointer<PneumoraButtonGroup> m_buttonsGroup;
    int m_Width = 800;
    int m_Height = 600;
    bool m_FlexHeight = false;
};

} // namespace pneumora
