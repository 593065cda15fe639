#pragma once

#include "Component.h"

#include <QList>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ContentLoader;
}

namespace pneumora {

class mdlVentilatorInfoPoints;

// Imports the devices' info-point tables when the showroom loads: each text asset reads its CSV table
// from the packaged content. A missing table leaves the asset's pages as they are, with a warning.
class mdlInfoPointsImporter : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoPointsImporter)
    Q_PROPERTY(QQmlListProperty<pneumora::mdlVentilatorInfoPoints> assets READ assetList)

public:
    using platform::Component::Component;

    QList<mdlVentilatorInfoPoints*> assets;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;

private:
    QQmlListProperty<mdlVentilatorInfoPoints> assetList() { return {this, &assets}; }

    platform::ContentLoader* m_Content = nullptr;
};

} // namespace pneumora
