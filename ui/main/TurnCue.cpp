// Follows the playback: every pause and the end of every sequence may change who is to declare.
#include "ui/main/TurnCue.h"

#include "ui/main/BoardView.h"
#include "ui/main/TurnPlayback.h"

namespace kazura {

namespace {

// The title's colours: black on yellow stands out on the dark green board.
const QColor kHighlightInk = Qt::black;
const QColor kHighlightPaper(255, 255, 0);

} // namespace

TurnCue::TurnCue(BoardView& board, TurnPlayback& playback, std::function<bool()> mayDeclare, QObject* parent)
    : QObject(parent), board_(board), playback_(playback), mayDeclare_(std::move(mayDeclare))
{
    // The cue is worked out again at every pause and when the sequence ends, the moments when the
    // human's chance to declare can change.
    connect(&playback_, &TurnPlayback::paused, this, &TurnCue::Update);
    connect(&playback_, &TurnPlayback::finished, this, &TurnCue::Update);
}

void TurnCue::Show(const ShownStep& step)
{
    // Only declarations, new games and ends move the declarer; every other step keeps the last
    // one.
    if (const auto* declaration = std::get_if<shown::Declaration>(&step))
        declaringPlayer_ = declaration->player;
    else if (std::holds_alternative<shown::NewGame>(step) || std::holds_alternative<shown::End>(step))
        declaringPlayer_ = 0;
}

void TurnCue::setShown(bool shown)
{
    shown_ = shown;
    Update();
}

void TurnCue::Update()
{
    const bool mayDeclare = mayDeclare_();
    // Buttons are dimmed only while the cue is shown and a click would be ignored; hiding the cue
    // undims them.
    for (PictureBox* button : board_.numberButtons)
        button->setDimmed(shown_ && !mayDeclare);
    // With the cue hidden nothing is lit; while the human may declare, player 1 is lit; otherwise
    // the last declarer is lit, or no one before the first.
    Highlight(!shown_ ? 0 : mayDeclare ? 1 : declaringPlayer_);
}

void TurnCue::Highlight(int player)
{
    // An early return keeps namePalette_ from being overwritten with the lit palette.
    if (player == highlighted_)
        return;
    // The old label gets its saved colours back before the new label's colours are saved over
    // them; labels are indexed from player 1.
    if (highlighted_ != 0)
        board_.nameLabels[highlighted_ - 1]->setPalette(namePalette_);
    if (player != 0) {
        QLabel* name = board_.nameLabels[player - 1];
        namePalette_ = name->palette();
        QPalette lit = namePalette_;
        lit.setColor(QPalette::WindowText, kHighlightInk);
        lit.setColor(QPalette::Window, kHighlightPaper);
        name->setPalette(lit);
    }
    highlighted_ = player;
}

} // namespace kazura
