/*
 * Fills blood-gas table rows and keeps their look, and the header's padding, in step with the
 * scene. Both components poll in onUpdate and compare with a remembered state, so they touch the
 * items only after a change. Widgets that are not wired are skipped.
 */
#include "BloodGasTable.h"

#include "SceneObject.h"

namespace pneumora {

void mdlBloodGasAnalysis_Row::Fill(const QString& date, const QString& time, const QString& paO2,
                                   const QString& paCO2, const QString& unit) {
    const auto set = [](platform::TextWidget* text, const QString& value) {
        if (text != nullptr) {
            text->setText(value);
        }
    };
    set(txt_date, date);
    set(txt_time, time);
    set(txt_PaO2, paO2);
    set(txt_PaO2_unit, unit);
    set(txt_PaCO2, paCO2);
    set(txt_PaCO2_unit, unit);
    // Forgetting the position makes the next update apply the row's look again, even if the row
    // has not moved.
    lastIndex_ = -1;
}

bool mdlBloodGasAnalysis_Row::IsFirstRow() const {
    const QQuickItem* row = item();
    // First means first among all child items of the parent, so another kind of item placed before
    // the rows would take that place.
    return row != nullptr && row->parentItem() != nullptr && !row->parentItem()->childItems().isEmpty() &&
           row->parentItem()->childItems().first() == row;
}

void mdlBloodGasAnalysis_Row::onUpdate(double) {
    const QQuickItem* row = item();
    const int index = row != nullptr && row->parentItem() != nullptr
                          ? static_cast<int>(row->parentItem()->childItems().indexOf(row))
                          : -1;
    if (index != lastIndex_) {
        lastIndex_ = index;
        ShowRowState(index == 0);
    }
}

void mdlBloodGasAnalysis_Row::ShowRowState(bool first) {
    const auto show = [](QQuickItem* object, bool active) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, active);
        }
    };
    show(go_circleIndicator, first);
    show(go_lineBold, first);
    show(go_line, !first);
    if (img_background) {
        img_background->setColor(first ? AltRowColor : RowColor);
    }
}

void mdlBloodGasAnalysis_Header::onUpdate(double) {
    const int visible = scrollbar && scrollbar->isVisible() ? 1 : 0;
    // Without a layout group nothing is remembered, so the padding is still set once the group is
    // wired.
    if (visible == lastVisible_ || !layoutgroup) {
        return;
    }
    lastVisible_ = visible;
    // With the default 30 and a visible bar 12 wide, the padding becomes 42.
    const qreal padding = RightPadding + (visible == 1 ? scrollbar->width() : 0.0);
    layoutgroup->setProperty("rightPadding", padding);
}

} // namespace pneumora
