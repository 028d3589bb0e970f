/*
 * Builds a QIcon from the PNG resource of each size in kIconSizes.
 */
#include "qt/app_icon.h"

#include <QString>

namespace qtui {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/sporenie-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace qtui
