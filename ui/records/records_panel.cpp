/*
 * Builds the rows of name and score labels, the name field and the button once, then only refills,
 * recolours and rescales them. ShowTable copies the texts out of a RecordsTable and notes in
 * hasReplay_ which rows can be replayed; the event filter on the labels reads that to turn a left
 * click into replayRequested. Editing, Enter and the button leave as signals, so the table is
 * never changed from here. Both ways of showing the panel go through Present, and the button's
 * caption is the only record of the mode.
 */
#include "ui/records/records_panel.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <limits>

#include "assets/zooms.h"
#include "ui/records/flat_button.h"
#include "ui/render/shadow_label.h"

namespace pelm {
namespace {

// Top left corners of the rows; they step to the left as they go down.
constexpr std::array<QPoint, RecordRowCount> NamePositions{{{68, 12},
                                                            {60, 36},
                                                            {56, 60},
                                                            {48, 80},
                                                            {44, 104},
                                                            {40, 128},
                                                            {36, 152},
                                                            {32, 176},
                                                            {28, 200},
                                                            {24, 224},
                                                            {16, 248}}};
// Paired by index with NamePositions: the distance between the two x values limits how wide a
// row's name may be.
constexpr std::array<QPoint, RecordRowCount> ScorePositions{{{216, 12},
                                                             {208, 36},
                                                             {204, 60},
                                                             {196, 80},
                                                             {192, 104},
                                                             {188, 128},
                                                             {184, 152},
                                                             {180, 176},
                                                             {176, 200},
                                                             {168, 224},
                                                             {164, 248}}};
// A name ends (its shadow included) this far before its score begins; a
// longer name is shown cut with "…", and kept whole in the table and the file.
constexpr int NameScoreGap = 6;
// In pixels at 100 percent; it is both the shadow's offset and part of the width taken from a
// name.
constexpr int RecordShadow = 5;

const QColor Lime(0, 255, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Orange(255, 104, 0);
const QColor Amber(255, 200, 0);
const QColor Silver(192, 192, 192);
const QColor White(255, 255, 255);

// Sized in pixels, not points, so the text keeps its proportion to the fixed pixel layout whatever
// the screen's DPI. The style hint lets Qt pick another sans serif when the family is not
// installed.
QFont PixelFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

ShadowLabel* MakeRecordLabel(QWidget* parent, const QString& name, QPoint position) {
    auto* label = new ShadowLabel(parent);
    label->setObjectName(name);
    label->setFont(PixelFont(19));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setShadowOffset(RecordShadow, RecordShadow);
    label->setAutoSize(true);
    label->setColours(Lime, Green);
    label->move(position);
    return label;
}

}  // namespace

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
    setAttribute(Qt::WA_Hover);
    setFrame(false);
    setAutoFillBackground(true);
    UpdateFill();
}

// The base class runs first because it may set a selection of its own; selectAll then has the last
// word.
void NameField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    focused_ = true;
    selectAll();
    // A click that brings the focus would put the cursor where it landed
    // and drop the selection: select again after that press.
    selectOnPress_ = event->reason() == Qt::MouseFocusReason;
    UpdateFill();
}

// Dropping selectOnPress_ here keeps a mouse focus that saw no press from affecting a later click.
void NameField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focused_ = false;
    selectOnPress_ = false;
    UpdateFill();
}

// The base class places the cursor, then the whole text is selected again. The flag is used up by
// this first press, so the next click places the cursor as usual.
void NameField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnPress_) {
        selectOnPress_ = false;
        selectAll();
    }
}

void NameField::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    hovered_ = true;
    UpdateFill();
}

// Hover and focus are kept apart so that a focused field stays amber when the mouse leaves it.
void NameField::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    hovered_ = false;
    UpdateFill();
}

QColor NameField::Fill() const { return palette().color(QPalette::Base); }

// Called after each change of focused_ or hovered_. Base and Window get the same colour, so the
// line edit's own background and the auto-filled one cannot differ.
void NameField::UpdateFill() {
    QPalette colours = palette();
    const QColor fill = focused_ || hovered_ ? Amber : Orange;
    colours.setColor(QPalette::Base, fill);
    colours.setColor(QPalette::Window, fill);
    setPalette(colours);
}

RecordsPanel::RecordsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recordsPanel"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);

    for (int row = 0; row < RecordRowCount; ++row) {
        const auto i = static_cast<size_t>(row);
        nameLabels_[i] = MakeRecordLabel(this, QStringLiteral("RxLabel%1").arg(row + 1), NamePositions[i]);
        // Names and scores are numbered in two runs: row 0 has RxLabel1 and RxLabel12, row 10 has
        // RxLabel11 and RxLabel22.
        scoreLabels_[i] = MakeRecordLabel(this, QStringLiteral("RxLabel%1").arg(row + 12), ScorePositions[i]);
        // For row 0 this is 216 - 68 - 5 - 6 = 137 pixels; row 9, whose score stands closer, gets
        // 168 - 24 - 5 - 6 = 133.
        nameLabels_[i]->setMaxTextWidth(ScorePositions[i].x() - NamePositions[i].x() - RecordShadow - NameScoreGap);
        // The rows take the mouse (a click plays a row's replay), where the
        // labels elsewhere let it through.
        for (ShadowLabel* label : {nameLabels_[i], scoreLabels_[i]}) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            label->installEventFilter(this);
        }
    }
    // The hidden row only catches the row an insertion pushes out.
    nameLabels_[NoRecordSlot]->hide();
    scoreLabels_[NoRecordSlot]->hide();
    // Gives the labels their texts from a default table until the owner passes a loaded one.
    ShowTable(RecordsTable{});

    name_ = new NameField(this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setGeometry(100, 292, 121, 19);
    name_->setFont(PixelFont(11));
    // QLineEdit cuts text at 32767 characters by default; this lifts that limit.
    name_->setMaxLength(std::numeric_limits<int>::max());
    // Set before textChanged is connected, so the first text is not reported as an edit of the
    // name.
    name_->setText(DefaultName());
    name_->setAccessibleName(tr("Имя"));
    name_->setAccessibleDescription(tr("Имя для таблицы рекордов"));
    connect(name_, &QLineEdit::textChanged, this, &RecordsPanel::nameTextChanged);
    connect(name_, &QLineEdit::returnPressed, this, &RecordsPanel::buttonActivated);

    button_ = new FlatButton(this);
    button_->setObjectName(QStringLiteral("confirmName"));
    button_->setGeometry(108, 326, 101, 17);
    button_->setFont(PixelFont(11));
    button_->setColours(Silver, Green, White);
    // The panel thus starts in new-game mode, as IsNewGameMode reads this caption.
    button_->setText(NewGameCaption());
    button_->setAccessibleDescription(tr("Новая игра или возврат к игре"));
    connect(button_, &QAbstractButton::clicked, this, &RecordsPanel::buttonActivated);

    // A child not hidden explicitly would appear together with its parent window.
    hide();
}

// Works from the 100 percent lengths each time, not from the current geometry, so repeated zooming
// adds up no rounding errors.
void RecordsPanel::SetZoom(int percent) {
    const auto z = [percent](int length) { return ZoomedLength(length, percent); };
    // Scales the edges rather than the width. QRect's right() is the last pixel inside, hence the
    // + 1 before scaling and the - 1 after: doubled, the name field's 100..220 becomes 200..441,
    // which is 242 wide. Edges that meet at 100 percent still meet at other zooms.
    const auto zoomed = [&z](QRect r) {
        return QRect(QPoint(z(r.left()), z(r.top())), QPoint(z(r.right() + 1) - 1, z(r.bottom() + 1) - 1));
    };
    for (size_t i = 0; i < RecordRowCount; ++i) {
        for (ShadowLabel* label : {nameLabels_[i], scoreLabels_[i]}) {
            label->setFont(PixelFont(z(19)));
            label->setShadowOffset(z(RecordShadow), z(RecordShadow));
        }
        nameLabels_[i]->move(z(NamePositions[i].x()), z(NamePositions[i].y()));
        scoreLabels_[i]->move(z(ScorePositions[i].x()), z(ScorePositions[i].y()));
        // Each term is scaled by itself, as the label positions and shadow are, so the limit
        // matches the rounded places actually used.
        nameLabels_[i]->setMaxTextWidth(z(ScorePositions[i].x()) - z(NamePositions[i].x()) - z(RecordShadow) -
                                        z(NameScoreGap));
    }
    name_->setGeometry(zoomed(QRect(100, 292, 121, 19)));
    name_->setFont(PixelFont(z(11)));
    button_->setGeometry(zoomed(QRect(108, 326, 101, 17)));
    button_->setFont(PixelFont(z(11)));
}

void RecordsPanel::ShowTable(const RecordsTable& table) {
    for (int row = 0; row < RecordRowCount; ++row) {
        const RecordRow& record = table.Row(row);
        // A game that started above level 1 says so after the name.
        const QString name = QString::fromStdString(record.name);
        // A name "Ann" with start level 5 reads "Ann (ур. 5)"; the suffix exists only in the
        // label, not in the record.
        NameLabel(row)->setText(record.startLevel == 1 ? name : tr("%1 (ур. %2)").arg(name).arg(record.startLevel));
        ScoreLabel(row)->setText(QString::fromStdString(record.score));
        // What a screen reader says for the row's two labels.
        NameLabel(row)->setAccessibleName(tr("Место %1: %2").arg(row + 1).arg(NameLabel(row)->text()));
        // Reads the label's text back, so it has to follow the setText above.
        ScoreLabel(row)->setAccessibleName(tr("Очки: %1").arg(ScoreLabel(row)->text()));
        // A row that keeps its game's replay plays it when clicked: the hand
        // and the tip say so over its name and its score.
        const auto i = static_cast<size_t>(row);
        // Rows from StoredRecordRows on offer no replay, even if their record holds one.
        hasReplay_[i] = row < StoredRecordRows && !record.replay.empty();
        for (ShadowLabel* label : {NameLabel(row), ScoreLabel(row)}) {
            if (hasReplay_[i]) {
                label->setCursor(Qt::PointingHandCursor);
                label->setToolTip(tr("Повтор: посмотреть эту игру"));
                label->setAccessibleDescription(tr("Щелчок показывает повтор этой игры"));
            } else {
                // The labels are reused, so a row that had a replay at the last call must lose its
                // hand, tip and description.
                label->unsetCursor();
                label->setToolTip({});
                label->setAccessibleDescription({});
            }
        }
    }
}

// The range is checked before at(), so a row outside the table answers false instead of throwing.
bool RecordsPanel::HasReplay(int row) const {
    return row >= 0 && row < RecordRowCount && hasReplay_.at(static_cast<size_t>(row));
}

bool RecordsPanel::eventFilter(QObject* watched, QEvent* event) {
    // A left click ends on the row it began on, as a button's does.
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast relies on the event type checked just above.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        for (int row = 0; row < RecordRowCount; ++row) {
            if (watched != NameLabel(row) && watched != ScoreLabel(row)) continue;
            // Qt sends the release to the widget that took the press, even when the mouse has
            // moved off it; the rect test drops such a click.
            if (mouse->button() == Qt::LeftButton && HasReplay(row) &&
                label->rect().contains(mouse->position().toPoint())) {
                emit replayRequested(row);
                // The release is consumed here and does not reach the label; other releases go on
                // to it through the base class.
                return true;
            }
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RecordsPanel::ResetRecordColours() {
    for (int row = 0; row < RecordRowCount; ++row) {
        NameLabel(row)->setColours(Lime, Green);
        ScoreLabel(row)->setColours(Lime, Green);
    }
}

// The colour belongs to the row's labels, not to the record: ShowTable leaves it alone, and an
// earlier highlight stays until ResetRecordColours. An index outside the rows is ignored, and
// NoRecordSlot colours labels that are hidden.
void RecordsPanel::HighlightRow(int row) {
    if (row < 0 || row >= RecordRowCount) return;
    NameLabel(row)->setColours(Red, Maroon);
    ScoreLabel(row)->setColours(Red, Maroon);
}

// Setting the caption also sets the mode. The colours are reset here, so a row has to be
// highlighted after this call, not before. The panel is shown before it asks for the focus, and
// the reason given is not the mouse, so selectOnPress_ stays off.
void RecordsPanel::Present(const QString& caption) {
    button_->setText(caption);
    show();
    raise();
    ResetRecordColours();
    name_->setFocus(Qt::OtherFocusReason);
    // The focus-in that selects the text only comes while the window is
    // active; typing must replace the text even when it is not.
    name_->selectAll();
}

QString RecordsPanel::NewGameCaption() { return tr("Новая игра"); }

QString RecordsPanel::BackToGameCaption() { return tr("Вернуться к игре"); }

// Russian: the same text as storage's DefaultPlayerName.
QString RecordsPanel::DefaultName() { return tr("Ваше имя"); }

void RecordsPanel::ShowAfterGameOver() { Present(NewGameCaption()); }

// Works on a panel that is already visible too: it comes to the front, and its mode and colours
// are set anew.
void RecordsPanel::ShowOnDemand() { Present(BackToGameCaption()); }

// Compares texts, so any caption put on the button has to come from NewGameCaption or
// BackToGameCaption for the mode to be read correctly.
bool RecordsPanel::IsNewGameMode() const { return button_->text() == NewGameCaption(); }

std::string RecordsPanel::NameText() const { return name_->text().toStdString(); }

}  // namespace pelm
