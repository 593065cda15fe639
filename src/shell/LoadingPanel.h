#pragma once

#include "SafeAreaPanel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class PneumoraProgressBar;

// The loading screen: a title, a status line, a progress bar and a picture of the scene being loaded.
// The picture is a style class of the "Image" element, one per scene; the style sheets give each class
// its picture.
class LoadingPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingPanelElement)
    Q_PROPERTY(LoadingImage loadingImage READ loadingImage WRITE setLoadingImage NOTIFY loadingImageChanged)

public:
    enum class LoadingImage { Onboarding = 0, Showroom = 1, Simulator = 2, Training = 3 };
    Q_ENUM(LoadingImage)

    static inline const QString onboardingUssClassName = QStringLiteral("onboarding");
    static inline const QString showroomUssClassName = QStringLiteral("showroom");
    static inline const QString simulatorUssClassName = QStringLiteral("simulator");
    static inline const QString trainingUssClassName = QStringLiteral("training");

    explicit LoadingPanel(QQuickItem* parent = nullptr);

    LoadingImage loadingImage() const { return m_LoadingImage; }
    void setLoadingImage(LoadingImage image);

    PneumoraProgressBar* ProgressBar();
    QQuickItem* Image();
    QQuickItem* Title();
    QQuickItem* Status();

    // Puts the class of the current picture on "Image" and takes the other three off.
    void UpdateImage();

Q_SIGNALS:
    void loadingImageChanged();

protected:
    QStringList attributeOrder() const override;

private:
    LoadingImage m_LoadingImage = LoadingImage::Onboarding;
    QPointer<PneumoraProgressBar> m_ProgressBar;
    QPointer<QQuickItem> m_Image;
    QPointer<QQuickItem> m_Title;
    QPointer<QQuickItem> m_Status;
};

} // namespace pneumora
