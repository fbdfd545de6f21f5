// The ball looks ("Вид шариков") and skins ("Скин"): showing one at once and
// storing the choice in options.ini.
#include "ui/window/main_window.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

#include <algorithm>
#include <utility>

#include "assets/pictures.h"
#include "media/options.h"
#include "ui/render/paint_box.h"
#include "ui/render/shadow_label.h"
#include "ui/window/chrome.h"
#include "ui/window/chrome_captions.h"
#include "ui/window/flat_menu_style.h"
#include "ui/window/help_window.h"

namespace pelm {
namespace {

QColor ToColour(Rgb8 c) { return QColor(c.r, c.g, c.b); }

// The menus' icons are the same at every zoom.
QImage LoadNamed(const std::string& name) { return LoadPicture(QString::fromStdString(name)); }

}  // namespace

void MainWindow::SetBallLook(BallLook look) { SetOption(Option::BallLook, static_cast<int>(look)); }

void MainWindow::SetSkin(Skin skin) { SetOption(Option::Skin, static_cast<int>(skin)); }

QImage MainWindow::SheetOf(BallLook look) const { return LoadZoomed(BallSheetName(look)); }

void MainWindow::ApplyBallLook(BallLook look) {
    const QImage sheet = SheetOf(look);
    ballLook_ = look;
    // Every look's sheet has the same grid, so the cell size and the layout
    // stay; the painter is made again over the new sheet and paints anew.
    const QImage backdrop = painter_->Backdrop();  // the part of it the painter keeps
    painter_.emplace(sheet, backdrop, zoom_);
    painter_->SetLandingGuide(options_->Get<bool>(Option::LandingGuide));
    ColourPausePlate();
    screen_.playfield->SetImage(&painter_->FieldBuffer());
    screen_.preview->SetImage(&painter_->PreviewBuffer());
    screen_.ballKey->SetPicture(LoadZoomed(BallKeyName(ballLook_, skin_)));
    screen_.playfield->ShowNow();
    screen_.preview->ShowNow();
    if (help_ != nullptr) help_->ShowBallsOf(sheet);
    ShowMatchLooks();
}

void MainWindow::ApplySkin(Skin skin) {
    skin_ = skin;
    const std::pair<PictureBox*, ChromePicture> boxes[] = {
        {screen_.badge, ChromePicture::TitleBadge},    {screen_.titleFillerLeft, ChromePicture::TitleFiller},
        {screen_.caption, ChromePicture::TitleCaption},  {screen_.titleFillerRight, ChromePicture::TitleFiller},
        {screen_.titleEnd, ChromePicture::TitleEnd},      {screen_.minimiseButton, ChromePicture::MinimiseButton},
        {screen_.closeButton, ChromePicture::CloseButton},   {screen_.leftBorder, ChromePicture::LeftBorder},
        {screen_.counterPlates, ChromePicture::CounterPlates}, {screen_.sideFiller, ChromePicture::PanelFiller},
        {screen_.nextRail, ChromePicture::PanelRail},    {screen_.nextFrame, ChromePicture::NextFigure},
        {screen_.sideFoot, ChromePicture::PanelFoot},    {screen_.bottomEnd, ChromePicture::BottomLeftEnd},
        {screen_.bottomFiller, ChromePicture::BottomFiller}, {screen_.nameplate, ChromePicture::BottomNameplate},
        {screen_.pauseButton, ChromePicture::PauseButton},  {screen_.optionsMenuButton, ChromePicture::OptionsButton},
        {screen_.helpMenuButton, ChromePicture::HelpButton},
    };
    // The plates with their words painted over them in the language in use.
    for (const auto& [box, picture] : boxes) box->SetPicture(CaptionedPicture(picture, skin, zoom_));
    screen_.ballKey->SetPicture(LoadZoomed(BallKeyName(ballLook_, skin)));
    // The game button shows one of its two lamps, as the game's state says.
    lampGreen_ = CaptionedPicture(ChromePicture::LampGreen, skin, zoom_);
    lampRed_ = CaptionedPicture(ChromePicture::LampRed, skin, zoom_);
    screen_.gameMenuButton->SetPicture(lampRedShown_ ? lampRed_ : lampGreen_);

    const SkinColours colours = ColoursOf(skin);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToColour(colours.window));
    setPalette(palette);
    for (ShadowLabel* counter : counters_)
        counter->setColours(ToColour(colours.counterText), ToColour(colours.counterShadow));
    if (painter_) {
        ColourPausePlate();
        screen_.playfield->ShowNow();
    }

    // The menus: their icon column, their face, and each item's icon (found
    // by the name of the item that the table of chrome pictures gives).
    menus_->style->SetIconColumnColour(ToColour(colours.menuColumn));
    for (QMenu* menu : findChildren<QMenu*>()) {
        // back to the desktop's own face first, then the skin's colours over it
        menu->setPalette(QPalette());
        if (!colours.systemMenuFace) {
            QPalette face = menu->palette();
            face.setColor(QPalette::Button, ToColour(colours.menuFace));
            face.setColor(QPalette::WindowText, ToColour(colours.menuText));
            face.setColor(QPalette::Highlight, ToColour(colours.menuHighlight));
            face.setColor(QPalette::Dark, ToColour(colours.menuHighlight));
            menu->setPalette(face);
        }
        for (QAction* action : menu->actions()) {
            for (const ChromePictureEntry& entry : kChromePictures) {
                if (entry.kind != ChromeKind::MenuIcon) continue;
                if (action->objectName().toStdString() != entry.widget) continue;
                action->setIcon(QIcon(QPixmap::fromImage(LoadNamed(ChromePictureName(entry.picture, skin)))));
            }
        }
        menu->update();
    }
    ShowMatchLooks();
    update();
}

// The plate on the skin's window ground, its rim and word in the counters' colour.
void MainWindow::ColourPausePlate() {
    const SkinColours colours = ColoursOf(skin_);
    painter_->SetPauseColours(ToColour(colours.window), ToColour(colours.counterText));
}

void MainWindow::TickLookAndSkin() {
    for (size_t i = 0; i < kBallLooks.size(); ++i) menus_->lookItems[i]->setChecked(kBallLooks[i] == ballLook_);
    for (size_t i = 0; i < kSkins.size(); ++i) menus_->skinItems[i]->setChecked(kSkins[i] == skin_);
}

}  // namespace pelm
