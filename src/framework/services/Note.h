#pragma once

#include <QObject>
#include <QString>

namespace pneumora {

// One line of a version's release notes.
class Note {
    Q_GADGET

public:
    enum class Category : int {
        Hidden = 0,
        Features = 1,
        Improvements = 2,
        Fixes = 3,
        Changes = 4,
        KnownIssues = 5,
        General = 6
    };
    Q_ENUM(Category)

    Category category = Category::General;
    QString description;
};

} // namespace pneumora
