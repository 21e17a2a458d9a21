// Shared set-up of the secondary windows.
#include "ui/common/WindowLook.h"

#include "play/Words.h"
#include "ui/common/Layout.h"
#include "ui/common/Pictures.h"
#include "ui/game/QtWords.h"

#include <QDialog>
#include <QLabel>

namespace kazura {

// The fixed size turns twips into pixels through layout::Px, and the window cannot be resized
// afterwards.
void SetUpWindow(QDialog& window, const QString& caption, int widthTwips, int heightTwips, const QColor& background)
{
    window.setWindowFlags(kDialogFlags);
    window.setWindowTitle(caption);
    window.setWindowIcon(AppIcon());
    window.setFixedSize(layout::Px(widthTwips), layout::Px(heightTwips));
    // Without auto-fill, the dialog would not paint the palette's Window colour as its background.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    // Text and button captions are forced to black, so they keep the same ink against the chosen
    // background whatever the desktop palette is.
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    window.setPalette(palette);
}

// The name comes from the game's words, built with QtTranslate, and is turned into a QString by
// Text.
QString PlayerName(int player) { return Text(Words(QtTranslate).PlayerName(player)); }

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QColor& ink, const QColor& paper,
                  const QFont& font)
{
    // The parent owns the label through Qt's object tree, so the caller does not delete it.
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    // Auto-fill makes the label paint its own paper colour behind the text instead of showing the
    // parent's background.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Window, paper);
    label->setPalette(palette);
    return label;
}

} // namespace kazura
