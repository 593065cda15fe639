/*
 * Derives the tile's counter, marks and ring angle from its public fields. Refresh runs at the
 * start and on each update, so it compares with the last results and signals only a difference.
 */
#include "mdlTrainingModule.h"

#include <algorithm>

namespace pneumora {

void mdlTrainingModule::setCompletedTasks(int tasks) {
    if (CompletedTasks != tasks) {
        CompletedTasks = tasks;
        Q_EMIT changed();
    }
}

void mdlTrainingModule::ToggleContent() {
    ShowContent = !ShowContent;
    Q_EMIT changed();
}

void mdlTrainingModule::Refresh() {
    // A negative count becomes 0, because std::clamp needs its lower bound not above the upper
    // one.
    const int tasks = std::max(NumberOfTasks, 0);
    setCompletedTasks(std::clamp(CompletedTasks, 0, tasks));
    const QString counter = QStringLiteral("%1/%2").arg(CompletedTasks).arg(tasks);
    // With no tasks 0 >= 0 holds, so an empty module counts as done although its angle stays 0.
    const bool done = CompletedTasks >= tasks;
    const bool completeShown = done && ShowTaskProgress;
    const bool incompleteShown = !done && CompletedTasks > 0 && ShowTaskProgress;
    // A full turn at completion: the ring's angle follows the share of tasks done.
    const double angle =
        tasks == 0 ? 0.0 : static_cast<double>(CompletedTasks) / static_cast<double>(tasks) * -3.6 * 100.0;
    for (mdlTrainingModuleVideoPreview* preview : {VideoPreview.data(), VideoSelectorPreview.data()}) {
        if (preview != nullptr && ShowVideo) {
            preview->set(done);
        }
    }
    if (counter == m_TaskCounter && completeShown == m_CompleteShown &&
        incompleteShown == m_IncompleteShown && angle == m_ProgressAngle) {
        return;
    }
    m_TaskCounter = counter;
    m_CompleteShown = completeShown;
    m_IncompleteShown = incompleteShown;
    // Negative degrees: 3 of 4 tasks give 0.75 * -3.6 * 100 = -270.
    m_ProgressAngle = angle;
    Q_EMIT refreshed();
}

} // namespace pneumora
