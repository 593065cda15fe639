/*
 * Turns attribute names into property names and writes the values through Qt's meta-object system,
 * so a target needs only declared, writable properties. Each write stands alone: a failed one logs
 * a warning and is left out of the count, and the rest go on.
 */
#include "DocumentAttributes.h"

#include <QLoggingCategory>
#include <QMetaProperty>

namespace platform {

Q_LOGGING_CATEGORY(attributeLog, "pneumora.ui.attributes")

QString attributePropertyName(const QString& attribute) {
    QString name;
    name.reserve(attribute.size());
    bool upperNext = false;
    for (const QChar character : attribute) {
        if (character == QLatin1Char('-')) {
            // A hyphen is dropped and raises the next letter, except before the name has begun:
            // "-show" gives "show", and "show--icon" gives "showIcon".
            upperNext = !name.isEmpty();
            continue;
        }
        name.append(upperNext ? character.toUpper() : character);
        upperNext = false;
    }
    return name;
}

namespace {

bool writeAttribute(QObject& target, const QString& attribute, const QVariant& value) {
    const QByteArray propertyName = attributePropertyName(attribute).toLatin1();
    const QMetaObject* meta = target.metaObject();
    // This finds inherited properties too, but not dynamic ones added to the object with
    // setProperty.
    const int index = meta->indexOfProperty(propertyName.constData());
    if (index < 0) {
        qCWarning(attributeLog) << "Unknown attribute" << attribute << "on" << meta->className()
                                << target.objectName();
        return false;
    }
    const QMetaProperty property = meta->property(index);
    // write converts the value to the property's type where it can and returns false where it
    // cannot.
    if (!property.isWritable() || !property.write(&target, value)) {
        qCWarning(attributeLog) << "Attribute" << attribute << "on" << meta->className()
                                << target.objectName() << "does not take" << value;
        return false;
    }
    return true;
}

} // namespace

int applyDocumentAttributes(QObject& target, const QVariantMap& attributes, const QStringList& order) {
    int written = 0;
    for (const QString& attribute : order) {
        const auto found = attributes.constFind(attribute);
        if (found != attributes.constEnd() && writeAttribute(target, attribute, found.value())) {
            ++written;
        }
    }
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
        // Skipping each name listed in order also keeps one that failed above from being tried and
        // logged again.
        if (!order.contains(it.key()) && writeAttribute(target, it.key(), it.value())) {
            ++written;
        }
    }
    return written;
}

} // namespace platform
