#pragma once

#include <QString>
#include <stdexcept>

namespace pneumora {

// The one error of the patient model that travels as an exception: the patient library could not be
// loaded, lacks an entry point, or refused to initialise. The model start catches it, logs it and
// leaves the ventilator in standby.
class mdlAPIException : public std::runtime_error {
public:
    explicit mdlAPIException(const QString& message)
        : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromStdString(what()); }
};

} // namespace pneumora
