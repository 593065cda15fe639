/*
 * Writes the formatted clock time on enabling and, when looping is on, again after each wait of a
 * coroutine.
 */
#include "DisplayCurrentDate.h"

#include "ItemWrites.h"
#include "Routine.h"

#include <QDateTime>
#include <QLocale>

namespace pneumora {

using controls::setText;

QString DisplayCurrentDate::GetText() const {
    return txt_target != nullptr ? txt_target->property("text").toString() : QString();
}

void DisplayCurrentDate::SetText(const QString& text) {
    setText(txt_target, text);
}

void DisplayCurrentDate::Show() {
    SetText(QLocale().toString(QDateTime::currentDateTime(), format));
}

void DisplayCurrentDate::onEnabled() {
    Show();
    if (b_onUpdateLoop) {
        startRoutine(Loop());
    }
}

platform::Routine DisplayCurrentDate::Loop() {
    // Clearing the flag ends the loop at its next check; setting it later starts nothing, since
    // only onEnabled launches the routine.
    while (b_onUpdateLoop) {
        co_await platform::waitSeconds(f_updateEveryXSeconds);
        // The flag can change during the wait, so it is checked again before writing.
        if (b_onUpdateLoop) {
            Show();
        }
    }
}

} // namespace pneumora
