// Loads the generated pictures from the resources, both densities of each.
#include "ui/common/Pictures.h"

#include "ui/common/Language.h"

#include <QIcon>

namespace kazura {

const QPixmap& Picture::For(qreal devicePixelRatio) const
{
    if (devicePixelRatio > 1.0) {
        // Qt does not pick the @2x file for a QPixmap by itself.
        if (doubled_.isNull()) {
            doubled_ = QPixmap(stem_ + QStringLiteral("@2x.png"));
            doubled_.setDevicePixelRatio(2.0);
        }
        if (!doubled_.isNull())
            return doubled_;
    }
    if (normal_.isNull())
        normal_ = QPixmap(stem_ + QStringLiteral(".png"));
    return normal_;
}

Pictures::Pictures()
{
    for (int n = 1; n <= 7; ++n) {
        tiles_[n - 1] = Picture(QStringLiteral(":/tiles/tile%1").arg(n));
        bubbles_[n - 1] = Picture(WrittenPicture(QStringLiteral("bubbles/bubble%1").arg(n)));
        buttons_[n - 1] = Picture(QStringLiteral(":/buttons/button%1").arg(n));
    }
    tiles_[7] = Picture(QStringLiteral(":/tiles/blank"));
    bubbles_[7] = Picture(WrittenPicture(QStringLiteral("bubbles/hit")));
    bubbles_[8] = Picture(WrittenPicture(QStringLiteral("bubbles/miss")));
    for (int place = 1; place <= 5; ++place)
        badges_[place - 1] = Picture(WrittenPicture(QStringLiteral("badges/place%1").arg(place)));
}

const Pictures& Pictures::Get()
{
    // One set per language: the bubbles and badges carry writing.
    static const Pictures japanese;
    if (CurrentLanguage() == QStringLiteral("ja"))
        return japanese;
    static const Pictures english;
    return english;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/kazura%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kazura
