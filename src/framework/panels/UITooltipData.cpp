/*
 * Passes the layout fields to a tooltip through its setters; the content template, labels and
 * button actions are not touched here.
 */
#include "UITooltipData.h"

namespace pneumora {

void UIShowroomTooltipData::ApplyLayout(PneumoraTooltip& tooltip) const {
    tooltip.setBoardWidth(BoardWidth);
    tooltip.setArrowWidth(ArrowWidth);
    tooltip.setArrowHeight(ArrowHeight);
    tooltip.setPivotPosition(PivotPosition);
    tooltip.setPivotOffset(PivotOffset);
    tooltip.setTooltipScale(Scale);
    tooltip.setPositionOffset(PositionOffset);
}

} // namespace pneumora
