/*
 * Turns scenario text into a sorted list of events and writes such a list back as text. The two
 * factories build the object and pass source text to LoadSourceFile, which takes the name and
 * description from the first two lines and gives the remaining ones to ImportLine. A line of
 * asterisks divides the initial values from the timed events, and CreateExportText writes the same
 * layout. The stream and the text resource are both made from that export text.
 */
#include "ScenarioData.h"

#include "AssetLoad.h"
#include "ScenarioNumbers.h"
#include "SortedListInsert.h"

#include <QDebug>

namespace pneumora {

namespace {

const QString separatorLine = QStringLiteral("*************");

// Splits at either separator and keeps empty fields and spaces: "a = 5 * b" with '=' and '*' gives
// "a ", " 5 " and " b". The fields are views, valid only while the line's text exists.
QList<QStringView> Fields(QStringView line, QChar first, QChar second) {
    QList<QStringView> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == first || line[i] == second) {
            fields.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    fields.append(line.mid(start));
    return fields;
}

} // namespace

std::shared_ptr<mdlScenarioData> mdlScenarioData::FromSourceText(const QString& assetName,
                                                                 const QString& text) {
    auto asset = std::make_shared<mdlScenarioData>();
    asset->name = assetName;
    asset->SourceScenarioFile = text;
    asset->LoadSourceFile();
    return asset;
}

std::shared_ptr<mdlScenarioData> mdlScenarioData::FromAsset(const platform::AssetLoad& asset) {
    if (!asset.isJson()) {
        return FromSourceText(asset.address(), QString::fromUtf8(asset.bytes()));
    }
    const nlohmann::ordered_json& record = asset.json();
    if (!record.is_object()) {
        qWarning().noquote()
            << QStringLiteral("Content '%1': a scenario should be an object").arg(asset.address());
        return nullptr;
    }
    // A field that is missing or not a string gives nullopt; the type is tested first because get
    // would throw on another type.
    const auto text = [&record](const char* field) {
        const auto found = record.find(field);
        return found != record.end() && found->is_string()
                   ? std::optional(QString::fromStdString(found->get<std::string>()))
                   : std::nullopt;
    };
    auto data = std::make_shared<mdlScenarioData>();
    data->name = asset.address();
    data->ScenarioName = text("ScenarioName").value_or(QString());
    data->Description = text("Description").value_or(QString());
    data->SourceScenarioFile = text("SourceScenarioFile");
    // Source text of three lines or more replaces the name and description just read from the
    // record.
    if (data->SourceScenarioFile) {
        data->LoadSourceFile();
    }
    return data;
}

QString mdlScenarioData::CreateExportText() const {
    QString text;
    const auto writeLine = [&text](const QString& line) { text += line + QLatin1Char('\n'); };
    writeLine(ScenarioName);
    writeLine(Description);
    const auto writable = [this](const mdlScenarioEvent& event) {
        if (event.MdlModelProperty.ValueType() != mdlModelPropertyValueType::Unknown) {
            return true;
        }
        // A damaged file's name line may be anything: the file comes first when known.
        const QString file = name.isEmpty() ? QString() : name + QStringLiteral(": ");
        qWarning().noquote() << file + ScenarioNumbers::Quoted(ScenarioName) + QStringLiteral(" parameter ") +
                                    ScenarioNumbers::Quoted(event.MdlModelProperty.PropertyName) +
                                    QStringLiteral(" has unknown type !!!");
        return false;
    };
    // Two passes put the events of time 0 above the separator, where the reader expects lines
    // without a time. An event read from a timed line with time 0 is therefore written as an
    // initial value.
    for (const mdlScenarioEvent& event : ScenarioEventList) {
        if (event.Time == 0 && writable(event)) {
            writeLine(event.MdlModelProperty.PropertyName + QStringLiteral(" = ") + event.ValueText() +
                      QStringLiteral(" * ") + event.MdlModelProperty.Comment);
        }
    }
    writeLine(separatorLine);
    // A negative time only comes from an authored asset; it stays a timed line, as the reader reads it.
    for (const mdlScenarioEvent& event : ScenarioEventList) {
        if (event.Time != 0 && writable(event)) {
            writeLine(QString::number(event.Time) + QLatin1Char(';') + event.MdlModelProperty.PropertyName +
                      QLatin1Char(';') + event.ValueText() + QStringLiteral(" * ") +
                      event.MdlModelProperty.Comment);
        }
    }
    return text;
}

std::unique_ptr<QBuffer> mdlScenarioData::CreateExportStream() const {
    auto stream = std::make_unique<QBuffer>();
    // QBuffer ignores setData while it is open, so the data goes in first. The buffer holds its
    // own bytes and does not depend on this object.
    stream->setData(CreateExportText().toUtf8());
    stream->open(QIODevice::ReadOnly);
    return stream;
}

mdlTextResource mdlScenarioData::CreateExportTextResource() const {
    // The asset name goes along as the source, by which the scenario can later be found in the
    // library.
    return {ScenarioName, CreateExportText(), name};
}

void mdlScenarioData::LoadSourceFile() {
    if (!SourceScenarioFile) {
        qInfo().noquote() << QStringLiteral("No scenario file found: ") + name;
        return;
    }
    qInfo().noquote() << QStringLiteral("Imported scenario data: ") + name;
    // Cleared before the length test, so text of fewer than three lines leaves no events but keeps
    // the earlier name and description.
    ScenarioEventList.clear();
    // The lines are views into this string, which has to stay alive until the last one is
    // imported.
    const QString text = *SourceScenarioFile;
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    if (lines.size() < 3) {
        return;
    }
    ScenarioName = lines[0].toString();
    Description = lines[1].toString();
    bool timed = false;
    for (int index = 2; index < lines.size(); ++index) {
        if (lines[index].contains(QLatin1String("***"))) {
            timed = true;
            continue;
        }
        ImportLine(lines[index], index, timed);
    }
}

void mdlScenarioData::ImportLine(QStringView line, int index, bool timed) {
    const QList<QStringView> fields = timed ? Fields(line, QLatin1Char(';'), QLatin1Char('*'))
                                            : Fields(line, QLatin1Char('='), QLatin1Char('*'));
    // "120;x;8 * note" splits into four fields, with the time at 0, the name at 1, the value at 2
    // and the comment at 3. An initial line has no time field, so its positions are one lower.
    // Lines without both a name and a value field, such as blank ones, are skipped.
    const int first = timed ? 1 : 0; // the name's field
    if (fields.size() < first + 2) {
        return;
    }
    mdlScenarioEvent event(fields[first].toString());
    if (timed) {
        event.Time = ScenarioNumbers::ReadInt(fields[0]);
    }
    // An unknown parameter is only logged here and still joins the list; the export is where it is
    // left out.
    if (event.MdlModelProperty.ValueType() == mdlModelPropertyValueType::Unknown) {
        qInfo().noquote() << ScenarioNumbers::Quoted(fields[first]);
    }
    event.ReadValue(fields[first + 1]);
    if (fields.size() == first + 3) {
        event.MdlModelProperty.Comment = fields[first + 2].toString();
    }
    // Set before the insertion, which moves the event away. The number is the line's index in the
    // text, so the first line after the description gets 2.
    event.SortOrder = index;
    IListInsertIntoSortedListExtensions::InsertIntoSortedList(ScenarioEventList, std::move(event));
}

} // namespace pneumora
