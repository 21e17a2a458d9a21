// Every sentence of play in the window's language, composed once from the catalogue's texts: the steps as they
// are told and written in the game log, the names of what the board shows, the notes, the hint and the answers
// to the player's questions. The face hands in how to look a text up.
#pragma once

#include "play/Shown.h"
#include "play/Translate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kazura {

class Words {
public:
    explicit Words(Translate translate = SourceText) : translate_(std::move(translate)) {}

    // A text of the catalogue in the window's language.
    std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                          int n = -1) const
    {
        return translate_(context, source, disambiguation, n);
    }

    // Player p's name, as every window writes it: "ＹＯＵ", "Ａ".
    std::string PlayerName(int player) const;

    // A step as it is told to a screen reader, one sentence for the ear: who, which number, hit or miss, which
    // tile goes to the table, places, points, whose turn, in few syllables and without a mark that a screen
    // reader names aloud ("Ａは6", "A, 6"); empty for a step that is not told.
    std::string Told(const ShownStep& step) const;
    // Sentences told together, as one notification.
    std::string Joined(const std::vector<std::string>& sentences) const;
    // Words as handed to a screen reader in a notification of their own: they end with a space, since a screen
    // reader puts a full stop after a final letter or digit to pause on, which a Japanese voice says aloud.
    static std::string Notice(std::string words) { return words.empty() ? words : words + ' '; }
    // A step as the game log writes it on a line of its own (the deal, a place, the end): "Ａが1位で上がり".
    std::string Written(const ShownStep& step) const;

    // A number as the declaration bubbles write it: "ろく".
    std::string Reading(int number) const;
    // A declaration, as told and as its bubble is named: "Ｄ: ろく".
    std::string Declared(int player, int number) const;
    // A declaration as the log writes it, the number in digits: "Ｄ: 6".
    std::string DeclaredWritten(int player, int number) const;
    // "当たり、Ｄの3枚目（7）が場へ" or "はずれ", without the player.
    std::string Outcome(const step::Hit& hit) const;
    std::string Outcome(const step::Miss& miss) const;
    // "Ｄの3枚目（7）が場へ".
    std::string TileToTable(int player, int slot, int number) const;
    // The hit or miss bubble's name.
    std::string Bubble(bool hit) const;
    // A tile in a hand, number 0 when face down: "Ｄ 3枚目 7".
    std::string TileName(int player, int slot, int number) const;
    // The front tile of a table column: "場 5: 3枚".
    std::string ColumnName(int number, int count) const;
    // Every number on the table with its count, in one sentence: "場: 1が1枚、5が3枚".
    std::string TableContents(const NumberTable& faceUpPerNumber) const;
    // A place 1 to 5: "1位", "1st place".
    std::string Place(int place) const;
    // A player's place badge, as named: "Ｄ 1位".
    std::string Badge(int player, int place) const;
    // A points label, two characters right-aligned: " 7点".
    std::string PointsText(int points) const;
    // A player's points, as named: "Ｄ 7点".
    std::string PlayerPoints(int player, int points) const;

    // The game log: the heading of game `gameNumber` of a series of `gamesPerSeries` (a single game is just its
    // number) with the number of its deal, and a declaration's line once its outcome is shown.
    std::string Heading(int gameNumber, int gamesPerSeries, std::uint64_t deal) const;
    std::string DeclarationLine(const step::Declaration& declaration, const std::string& outcome) const;

    // The deduction notes: their column headers, a missed number's cell, the line below the table, the hint.
    std::string NotesHeader(int column) const;
    std::string MissedCell() const;
    std::string NotesNotDealt() const;
    std::string NotesSummary(int hiddenTiles, const std::vector<int>& possible) const;
    std::string Hint(int number, int unseen) const;
    std::string NoHint() const;
    std::string HintOnYourTurn() const;
    std::string HintAfterEnd() const;
    // "3 fives still unseen", the number in digits.
    std::string UnseenText(int number, int count) const;

    // What the human hears as his name: "あなた", "You"; the others' names as written.
    std::string SpokenName(int player) const;
    // Every number on the table with its count, for the ear: "場に　1が1枚　5が3枚".
    std::string TableSpoken(const NumberTable& faceUpPerNumber) const;
    // The hint, or why there is none, for the ear: "ヒントは7　見えていない7が3枚", "Hint, 7. 3 still unseen".
    std::string HintSpoken(int number, int unseen) const;
    std::string NoHintSpoken() const;
    std::string HintOnYourTurnSpoken() const;
    std::string HintAfterEndSpoken() const;
    // A cell of the notes as a screen reader reads it in its row, with its column: "見えていない2枚"; empty for
    // an empty cell.
    std::string NotesCellSpoken(int column, int count, bool missed) const;

    // What was typed for a deal number and is none; the typed text is quoted as it was.
    std::string NotADealNumber(const std::string& typed) const;

    // The answers to the player's questions, for the ear.
    std::string NoGameYet() const;
    std::string NothingYet() const;
    std::string TurnAnswer(const std::string& turn, int hiddenTiles, const std::vector<std::string>& finished) const;
    std::string GameOver() const;
    std::string TurnOf(int player) const;
    std::string ShowingYourDeclaration() const;
    std::string Finished(int player, int place) const;

private:
    std::string List(const std::vector<std::string>& items) const;
    std::string WrittenJoined(const std::vector<std::string>& sentences) const;
    std::string SpokenList(const std::vector<std::string>& items) const;

    Translate translate_;
};

} // namespace kazura
