#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

// The state of a text of the widget screens, which the application reads and sets; its look is
// UIText.qml. Sizes are panel units of the style (a 2560 x 1440 reference).
class TextWidget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int sizeUnits READ sizeUnits WRITE setSizeUnits NOTIFY sizeUnitsChanged)
    Q_PROPERTY(bool bold READ isBold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool richText READ isRichText WRITE setRichText NOTIFY richTextChanged)

public:
    explicit TextWidget(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int sizeUnits() const { return m_sizeUnits; }
    void setSizeUnits(int units);
    bool isBold() const { return m_bold; }
    void setBold(bool bold);
    bool isRichText() const { return m_richText; }
    void setRichText(bool richText);

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void sizeUnitsChanged();
    void boldChanged();
    void richTextChanged();

private:
    QString m_text;
    QColor m_color;
    int m_sizeUnits = 36;
    bool m_bold = false;
    bool m_richText = false;
};

} // namespace platform
