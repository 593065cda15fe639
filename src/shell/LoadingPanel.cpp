/*
 * Finds the parts of the loading screen by type or name on first use and shows the chosen picture
 * by switching style classes.
 */
#include "LoadingPanel.h"

#include "ElementQuery.h"
#include "PneumoraProgressBar.h"

#include <array>

namespace pneumora {

namespace {

// A failed search is not remembered, so a call made before the parts exist simply searches again
// later. The QPointer turns null when its element is destroyed, which also leads to a new search.
template <typename T> T* cached(QPointer<T>& cache, QQuickItem* root, const QString& name = {}) {
    if (cache.isNull()) {
        cache = platform::findFirst<T>(root, name);
    }
    return cache.data();
}

} // namespace

LoadingPanel::LoadingPanel(QQuickItem* parent)
    : SafeAreaPanel(parent) {
    // The look's parts exist only once the document is built.
    schedule([this] { UpdateImage(); });
}

void LoadingPanel::setLoadingImage(LoadingImage image) {
    const bool changed = image != m_LoadingImage;
    m_LoadingImage = image;
    // Runs even for an unchanged picture, so the class also reaches an "Image" element that
    // appeared after the last call.
    UpdateImage();
    if (changed) {
        Q_EMIT loadingImageChanged();
    }
}

QStringList LoadingPanel::attributeOrder() const {
    return SafeAreaPanel::attributeOrder() + QStringList{QStringLiteral("loading-image")};
}

PneumoraProgressBar* LoadingPanel::ProgressBar() {
    return cached(m_ProgressBar, this);
}

QQuickItem* LoadingPanel::Image() {
    return cached(m_Image, this, QStringLiteral("Image"));
}

QQuickItem* LoadingPanel::Title() {
    return cached(m_Title, this, QStringLiteral("Title"));
}

QQuickItem* LoadingPanel::Status() {
    return cached(m_Status, this, QStringLiteral("Status"));
}

void LoadingPanel::UpdateImage() {
    // The cast gives null both for a missing element and for one that is not a UIElement;
    // m_LoadingImage still holds the choice for the next call.
    auto* image = qobject_cast<platform::UIElement*>(Image());
    if (image == nullptr) {
        return;
    }
    // The order must follow the values of LoadingImage, because the index is compared with them:
    // Simulator is 2 and selects the third class.
    const std::array classes{onboardingUssClassName, showroomUssClassName, simulatorUssClassName,
                             trainingUssClassName};
    for (std::size_t index = 0; index < classes.size(); ++index) {
        image->enableClass(classes.at(index), static_cast<int>(index) == static_cast<int>(m_LoadingImage));
    }
}

} // namespace pneumora
