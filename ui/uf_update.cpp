// The update dialog's controls and handlers.
#include "ui/uf_update.h"

#include <QLabel>
#include <QShowEvent>
#include <QStyle>

#include "ui/artwork.h"
#include "ui/failure_box.h"
#include "ui/fonts.h"
#include "ui/image.h"
#include "ui/panel_fill.h"
#include "ui/placeholder_text.h"
#include "ui/speed_button.h"
#include "update/app_identity.h"
#include "update/version_check.h"

namespace pixmora {

namespace {

// The dark face fills the panel and both answer buttons; silver is the buttons' caption colour
// until hovered.
const QColor kDarkFace(37, 37, 37);
const QColor kSilver(192, 192, 192);

// Both answers share this look and differ only in caption, glyph and hover colour. The parent
// widget owns the returned button.
TSpeedButton* MakeAnswerButton(QWidget* parent, const char* name, const QString& caption,
                               const QPixmap& glyph, const QColor& hover) {
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->SetImage(glyph);
    button->setFont(ArialFont(9, true));
    button->SetRounding(50);
    button->SetFaceColor(kDarkFace);
    button->SetHoverColor(hover);
    button->SetCaptionColor(kSilver);
    button->SetHoverCaptionColor(Qt::white);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

// The flags ask for a title bar with the default window hints turned off, and the dialog is modal
// over its owner.
TF_Update::TF_Update(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("F_Update"));
    setWindowTitle(tr("Update ..."));
    setModal(true);
    // The style's standard palette is set explicitly, so the dialog does not take the palette its
    // owner would pass down.
    setPalette(style()->standardPalette());
    setFont(TahomaFont(8));
    // Every geometry below is an absolute position inside this fixed client size.
    setFixedSize(kClientWidth, kClientHeight);

    // The panel covers the whole client area and parents every other control.
    PNL_Global = new TPanelFill(this);
    PNL_Global->setObjectName(QStringLiteral("PNL_Global"));
    PNL_Global->SetFill(TPanelFill::Fill::kDiagonal);
    PNL_Global->SetColor(kDarkFace);
    PNL_Global->SetEdge(TPanelFill::Edge::kNone);
    PNL_Global->setGeometry(0, 0, kClientWidth, kClientHeight);

    LBL_Update1 = new QLabel(PNL_Global);
    LBL_Update1->setObjectName(QStringLiteral("LBL_Update1"));
    LBL_Update1->setGeometry(67, 8, 329, 117);
    LBL_Update1->setAutoFillBackground(true);
    // The same white palette goes to the icon box, which runs from x 10 with width 57 and so ends
    // at x 67, where this label starts. At the same top 8 and height 117, the two read as one
    // white block.
    QPalette white = LBL_Update1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    LBL_Update1->setPalette(white);
    LBL_Update1->setFont(ArialFont(9));
    LBL_Update1->setAlignment(Qt::AlignCenter);
    LBL_Update1->setWordWrap(true);
    LBL_Update1->setTextFormat(Qt::PlainText);

    IMG_Update = new TImage(PNL_Global);
    IMG_Update->setObjectName(QStringLiteral("IMG_Update"));
    IMG_Update->setGeometry(10, 8, 57, 117);
    IMG_Update->setAutoFillBackground(true);
    IMG_Update->setPalette(white);
    IMG_Update->SetScaling(TImage::Scaling::kCentred);
    // The icon is rendered at 48 by 48 and centred in its 57 by 117 box.
    IMG_Update->SetPicture(AppIcon().pixmap(48, 48).toImage());

    BTN_Yes = MakeAnswerButton(PNL_Global, "BTN_Yes", tr("Check update now ..."), TickImage(),
                               QColor(170, 0, 255));
    BTN_Yes->setGeometry(10, 131, 191, 37);
    BTN_No =
        MakeAnswerButton(PNL_Global, "BTN_No", tr("No, I will do it later..."),
                         CrossImage().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                         QColor(250, 104, 0));
    BTN_No->setGeometry(200, 131, 196, 37);

    // The answers take the focus from Tab and press with Enter or the space bar; the focus
    // starts on the one that changes nothing, so that a key meant for the main window when
    // the dialog comes up does not end the program.
    for (TSpeedButton* answer : {BTN_Yes, BTN_No}) answer->setFocusPolicy(Qt::StrongFocus);
    // Tab moves from the download answer to the later answer.
    setTabOrder(BTN_Yes, BTN_No);
    BTN_Yes->setAccessibleDescription(tr("Opens the download page and closes Pixmora"));
    BTN_No->setAccessibleDescription(tr("Closes this message; Pixmora goes on"));
    IMG_Update->setAccessibleName(QString::fromLatin1(kAppName));

    // Clicks run through RunGuarded, as the main window's handlers do.
    connect(BTN_Yes, &TSpeedButton::clicked, this,
            [this] { RunGuarded(this, [this] { BTN_YesClick(); }); });
    connect(BTN_No, &TSpeedButton::clicked, this,
            [this] { RunGuarded(this, [this] { BTN_NoClick(); }); });
}

// The dialog is moved before it is shown so it first appears in place. The owner's frame geometry
// includes its frame, so with a centre of (500, 400) the dialog's top-left is (500 - width/2, 400
// - height/2).
void TF_Update::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        // Centred on the main window.
        const QRect frame = owner->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
    // Only a show made by the program sets the focus and rebuilds the text; a show from the window
    // system keeps them.
    if (!event->spontaneous()) BTN_No->setFocus(Qt::OtherFocusReason);
    if (!event->spontaneous()) RunGuarded(this, [this] { FormShow(); });
}

// Two messages are possible. When VersionsDiffer reports the latest and current versions differ,
// both versions are named; otherwise the message only asks whether to check.
QString TF_Update::MessageText() const {
    const QString name = QString::fromStdString(AppName);
    QStringList lines;
    if (VersionsDiffer(LatestVersion, CurrentVersion)) {
        lines << FilledText(tr("Your version %1 of %2 is out of date !",
                               "%1 the running version, %2 the program's name"),
                            {QString::fromStdString(CurrentVersion), name})
              << FilledText(tr("Actual version available : %1", "%1 the published version"),
                            {QString::fromStdString(LatestVersion)})
              << tr("You could miss the benefit of new functions and fixed issues !")
              << tr("Proceed to download this new application version ...");
    } else {
        lines << tr("Your application :") << name
              << tr(" may be out of date and you could miss the benefit of new functions !")
              << tr("Do you want to proceed to check the latest version of this application ?");
    }
    // Lines are joined with CR, which FormShow turns into line feeds for the label.
    return lines.join(QLatin1Char('\r'));
}

void TF_Update::FormShow() {
    // The message is built at each show from AppName, CurrentVersion and LatestVersion, which the
    // caller sets before exec.
    message_ = MessageText().toStdString();
    // The label breaks lines at each CR; Qt breaks them at line feeds.
    const QString text = QString::fromStdString(message_).replace(QLatin1Char('\r'), '\n');
    LBL_Update1->setText(text);
    // A screen reader reads the dialog's description when the dialog comes up.
    setAccessibleDescription(text);
}

// The answer codes are what exec returns; the main window ends the program for the download only
// on kAnswerDownload.
void TF_Update::BTN_YesClick() { done(kAnswerDownload); }
void TF_Update::BTN_NoClick() { done(kAnswerLater); }

}  // namespace pixmora
