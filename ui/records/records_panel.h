// The records table laid over the playfield, the name field and the one
// button whose caption is its mode.
//
// The panel only shows; the table lives in a pelm::RecordsTable and the window
// owns both. The window's handlers are then a few lines each:
//
//   game over:        paint; stop the timer;
//                     panel.ShowAfterGameOver();        // "Новая игра", show, colours, focus
//                     if (table.EnterScore(score, panel.NameText()))
//                         table.SaveMerged(dir + "scores.ini");    // stored at once
//                     panel.ShowTable(table); panel.HighlightRow(table.RecordSlot());
//   "Рекорды...":     game.Suspend(Suspension::RecordsShown); panel.ShowOnDemand();
//   name edited:      connect(&panel, &RecordsPanel::nameTextChanged, ...):
//                     table.Rename(text); panel.ShowTable(table);
//   name confirmed:   connect(&panel, &RecordsPanel::buttonActivated, ...) (click or Enter):
//                     if (panel.IsNewGameMode()) {
//                         table.ApplyNameBeforeNewGame(panel.NameText());
//                         table.SaveMerged(dir + "scores.ini"); panel.hide();
//                         game.NewGame(); music from track 0;
//                     } else panel.hide();
//                     game.Resume(Suspension::RecordsShown);
//   "Новая":          table.SaveMerged(...); panel.hide(); ...
//                     (a failed save is reported once and the game starts all the same)
//   a row clicked:    connect(&panel, &RecordsPanel::replayRequested, ...):
//                     the row's replay in the viewer, the panel hidden until it ends
//   start-up:         table.LoadRecords(...); panel.ShowTable(table);
//                     panel.setGeometry(<the playfield's geometry>);
#pragma once

#include <array>
#include <string>

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "storage/records_table.h"

namespace pelm {

class ShadowLabel;
class FlatButton;

// The name field: flat, orange, amber while focused or under the mouse; its
// whole text is selected whenever it receives the focus (mouse included).
class NameField : public QLineEdit {
    Q_OBJECT
public:
    explicit NameField(QWidget* parent = nullptr);
    // Orange, or amber while focused or under the mouse.
    QColor Fill() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UpdateFill();
    bool focused_ = false;
    bool hovered_ = false;
    bool selectOnPress_ = false;
};

class RecordsPanel : public QWidget {
    Q_OBJECT
public:
    // The button's two captions and the name field's first text, in the
    // language in use ("Новая игра", "Вернуться к игре", "Ваше имя").
    static QString NewGameCaption();
    static QString BackToGameCaption();
    static QString DefaultName();

    explicit RecordsPanel(QWidget* parent = nullptr);

    // The 22 captions from the table (row 10 stays hidden).
    void ShowTable(const RecordsTable& table);
    // Places the rows, the name field and the button, and sizes their fonts,
    // for the window's zoom in percent (100: the design's own).
    void SetZoom(int percent);
    // All rows lime on green.
    void ResetRecordColours();
    // One row red on maroon: the newest record.
    void HighlightRow(int row);

    // Caption "Новая игра", show on top, normal colours, focus to the name field.
    void ShowAfterGameOver();
    // Caption "Вернуться к игре", show on top (again), normal colours, focus.
    void ShowOnDemand();
    // The row keeps its game's replay: a click on it asks for that replay.
    bool HasReplay(int row) const;

    // The button's mode: true while its caption is "Новая игра".
    bool IsNewGameMode() const;

    // The name field's text as UTF-8.
    std::string NameText() const;

    ShadowLabel* NameLabel(int row) const { return nameLabels_.at(static_cast<size_t>(row)); }
    ShadowLabel* ScoreLabel(int row) const { return scoreLabels_.at(static_cast<size_t>(row)); }
    NameField* Name() const { return name_; }
    FlatButton* Button() const { return button_; }

signals:
    // Every change of the name field's text (typing, emptying, setText).
    void nameTextChanged(const QString& text);
    // The button was clicked, or Enter was pressed in the name field.
    void buttonActivated();
    // A row that keeps a replay was clicked ("Повтор"): its name or its score.
    void replayRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Present(const QString& caption);

    std::array<ShadowLabel*, RecordRowCount> nameLabels_{};   // RxLabel1 .. RxLabel11
    std::array<ShadowLabel*, RecordRowCount> scoreLabels_{};  // RxLabel12 .. RxLabel22
    NameField* name_ = nullptr;
    FlatButton* button_ = nullptr;
    std::array<bool, RecordRowCount> hasReplay_{};
};

}  // namespace pelm
