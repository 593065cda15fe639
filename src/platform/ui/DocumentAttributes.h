#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace platform {

// Document attributes are lower-case words joined by hyphens ("show-extra-icon"); each is written
// through the property of the same name in camel case ("showExtraIcon").
QString attributePropertyName(const QString& attribute);

// Writes the attributes through the object's properties: first those named in order, in that order,
// then the others in the map's order. An attribute without a property, or whose value does not fit,
// is reported with its name and skipped. Returns the number of attributes written.
int applyDocumentAttributes(QObject& target, const QVariantMap& attributes, const QStringList& order);

} // namespace platform
