#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <memory>

namespace pneumora {

// Base of the records that the build tooling writes to and reads from XML. T writes its elements in
// WriteXml and reads them back in ReadXml; elements that T does not declare go to OnUnknownElement
// and are otherwise ignored.
template <typename T> class XmlSerializableData {
public:
    virtual ~XmlSerializableData() = default;

    virtual void PreSerialize() {}
    virtual void PostDeserialize() {}
    virtual void OnUnknownElement(const QString&) {}
    virtual void OnUnknownNode(const QString&) {}

    // Indented XML without a declaration, in a buffer rewound to its start.
    std::unique_ptr<QBuffer> ToXMLStream() {
        PreSerialize();
        auto stream = std::make_unique<QBuffer>();
        stream->open(QIODevice::ReadWrite);
        QXmlStreamWriter writer(stream.get());
        writer.setAutoFormatting(true);
        static_cast<const T&>(*this).WriteXml(writer);
        stream->seek(0);
        return stream;
    }

    QString ToXML() { return QString::fromUtf8(ToXMLStream()->readAll()); }

    static T FromXML(const QString& text) {
        QByteArray bytes = text.toUtf8();
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        return FromXML(stream);
    }

    static T FromXML(QIODevice& stream) {
        stream.seek(0);
        QXmlStreamReader reader(&stream);
        return FromXML(reader);
    }

    static T FromXML(QXmlStreamReader& reader) {
        T record;
        if (reader.readNextStartElement()) {
            record.ReadXml(reader);
        }
        record.PostDeserialize();
        return record;
    }

protected:
    // Reads the children of the current element, handing each to read by name; read returns false
    // for a name it does not know.
    void ReadChildren(QXmlStreamReader& reader, const std::function<bool(const QString&)>& read) {
        while (reader.readNextStartElement()) {
            const QString name = reader.name().toString();
            if (!read(name)) {
                OnUnknownElement(name);
                reader.skipCurrentElement();
            }
        }
    }
};

} // namespace pneumora
