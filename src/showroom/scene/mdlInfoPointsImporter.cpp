/*
 * Reads each asset's CSV file from the content folder at creation and hands the text to the asset,
 * which does the parsing.
 */
#include "mdlInfoPointsImporter.h"

#include "ContentFolder.h"
#include "ContentLoader.h"
#include "InfoPointTexts.h"
#include "Injector.h"

#include <QFile>
#include <QLoggingCategory>

namespace pneumora {

void mdlInfoPointsImporter::inject(platform::Injector& injector) {
    m_Content = injector.find<platform::ContentLoader>();
}

void mdlInfoPointsImporter::onCreated() {
    for (mdlVentilatorInfoPoints* asset : std::as_const(assets)) {
        // Entries without a source, or all of them when there is no content loader, are skipped
        // without a warning.
        if (asset == nullptr || asset->csvSource.isEmpty() || m_Content == nullptr) {
            continue;
        }
        const std::optional<QString> path = m_Content->folder().filePath(asset->csvSource);
        QFile file(path.value_or(QString()));
        // The path is tested before the file is opened; a failure skips this asset only.
        if (!path || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qWarning().noquote()
                << QStringLiteral("Content '%1' failed to load: no such file").arg(asset->csvSource);
            continue;
        }
        asset->Import(QString::fromUtf8(file.readAll()));
    }
}

} // namespace pneumora
