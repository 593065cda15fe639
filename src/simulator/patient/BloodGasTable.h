#pragma once

#include "Component.h"
#include "ImageWidget.h"
#include "TextWidget.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

namespace pneumora {

// One row of the older blood-gas table: date, time, PaO2 and PaCO2 with their units. The newest row is
// the first: it shows the circle and the bold line and takes the alternate colour; the rows below show
// the thin line. A row re-checks this whenever its position in the table changes.
class mdlBloodGasAnalysis_Row : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BloodGasAnalysisRow)
    Q_PROPERTY(platform::TextWidget* txtDate MEMBER txt_date)
    Q_PROPERTY(platform::TextWidget* txtTime MEMBER txt_time)
    Q_PROPERTY(platform::TextWidget* txtPaO2 MEMBER txt_PaO2)
    Q_PROPERTY(platform::TextWidget* txtPaO2Unit MEMBER txt_PaO2_unit)
    Q_PROPERTY(platform::TextWidget* txtPaCO2 MEMBER txt_PaCO2)
    Q_PROPERTY(platform::TextWidget* txtPaCO2Unit MEMBER txt_PaCO2_unit)
    Q_PROPERTY(platform::ImageWidget* imgBackground MEMBER img_background)
    Q_PROPERTY(QQuickItem* circleIndicator MEMBER go_circleIndicator)
    Q_PROPERTY(QQuickItem* line MEMBER go_line)
    Q_PROPERTY(QQuickItem* lineBold MEMBER go_lineBold)
    Q_PROPERTY(QColor rowColor MEMBER RowColor)
    Q_PROPERTY(QColor altRowColor MEMBER AltRowColor)

public:
    using platform::Component::Component;

    QPointer<platform::TextWidget> txt_date;
    QPointer<platform::TextWidget> txt_time;
    QPointer<platform::TextWidget> txt_PaO2;
    QPointer<platform::TextWidget> txt_PaO2_unit;
    QPointer<platform::TextWidget> txt_PaCO2;
    QPointer<platform::TextWidget> txt_PaCO2_unit;
    QPointer<platform::ImageWidget> img_background;
    QPointer<QQuickItem> go_circleIndicator;
    QPointer<QQuickItem> go_line;
    QPointer<QQuickItem> go_lineBold;
    QColor RowColor = Qt::white;
    QColor AltRowColor = Qt::white;

    void Fill(const QString& date, const QString& time, const QString& paO2, const QString& paCO2,
              const QString& unit);
    bool IsFirstRow() const;

protected:
    void onUpdate(double seconds) override;

private:
    void ShowRowState(bool first);

    int lastIndex_ = -1;
};

// The table's header: its right padding leaves room for the scroll bar while the bar is visible.
class mdlBloodGasAnalysis_Header : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BloodGasAnalysisHeader)
    Q_PROPERTY(QQuickItem* scrollbar MEMBER scrollbar)
    Q_PROPERTY(QQuickItem* layoutgroup MEMBER layoutgroup)
    Q_PROPERTY(int rightPadding MEMBER RightPadding)

public:
    using platform::Component::Component;

    QPointer<QQuickItem> scrollbar;
    QPointer<QQuickItem> layoutgroup;
    int RightPadding = 30;

protected:
    void onUpdate(double seconds) override;

private:
    int lastVisible_ = -1;
};

} // namespace pneumora
