/*
 * Replaces title, description and lines under one changed signal; the start flag signals only when
 * its value differs.
 */
#include "mdlTrainingTexts.h"

namespace pneumora {

void mdlTrainingTexts::set(const QString& title, const QString& description, const QStringList& lines) {
    Title = title;
    Description = description;
    Lines = lines;
    Q_EMIT changed();
}

void mdlTrainingTexts::showStart(bool shown) {
    if (StartShown != shown) {
        StartShown = shown;
        Q_EMIT changed();
    }
}

} // namespace pneumora
