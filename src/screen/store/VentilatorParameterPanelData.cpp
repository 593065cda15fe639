/*
 * Compares setting records and writes them as text, giving NaN fields special care in both.
 */
#include "VentilatorParameterPanelData.h"

#include "StoreValueEquality.h"

#include <array>
#include <charconv>

namespace pneumora {

namespace {

// The shortest text that reads back as the same float ("5", "0.5", "NaN").
QString floatText(float value) {
    // Handled first because to_chars would write a NaN in lower case, possibly with a sign.
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating null, so the length comes from the end pointer it returns.
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString nameText(mdlVentilatorParameterType type) {
    const std::string_view name = enumName(type);
    // A value without a name is shown as its number, so the text still identifies it.
    return name.empty() ? QString::number(static_cast<int>(type))
                        : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

bool operator==(const VentilatorParameterPanelData& left, const VentilatorParameterPanelData& right) {
    return left.VentilatorParameterType == right.VentilatorParameterType &&
           storeValuesEqual(left.Value, right.Value) && storeValuesEqual(left.MinValue, right.MinValue) &&
           storeValuesEqual(left.MaxValue, right.MaxValue) && left.Decimals == right.Decimals &&
           storeValuesEqual(left.Resolution, right.Resolution);
}

// The texts go into one arg call, which fills the placeholders in a single pass; chained calls
// would rescan text already inserted.
QString VentilatorParameterPanelData::toString() const {
    return QStringLiteral("VentilatorParameterType: %1, Value: %2, MinValue: %3, MaxValue: %4, Decimals: %5, "
                          "Resolution: %6")
        .arg(nameText(VentilatorParameterType), floatText(Value), floatText(MinValue), floatText(MaxValue),
             QString::number(Decimals), floatText(Resolution));
}

} // namespace pneumora
