#include "event_properties.h"

#include "icons.h"
#include "log.h"
#include "shown_text.h"
#include "stream_opener.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfmEventProperties::TfmEventProperties(TOnStatusChange listener, QWidget *parent)
    : QDialog(parent), Fields(new TEventFields(this)), fListener(std::move(listener))
{
    setObjectName(QStringLiteral("EventProperties"));
    setWindowTitle(tr("Event Properties"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    btCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    btPreview = new QPushButton(TavolinImage(Img::Play), tr("Preview"), this);
    btStop = new QPushButton(TavolinImage(Img::StopPreview), tr("Stop"), this);
    btOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btPreview->setObjectName(QStringLiteral("btPreview"));
    btStop->setObjectName(QStringLiteral("btStop"));
    btOK->setObjectName(QStringLiteral("btOK"));
    for (QPushButton *b : {btCancel, btPreview, btStop})
        b->setAutoDefault(false);
    btOK->setDefault(true);

    // Why the last preview could not play, until the file changes or one plays.
    lbPreviewProblem = new QLabel(this);
    lbPreviewProblem->setObjectName(QStringLiteral("PreviewProblem"));
    lbPreviewProblem->setWordWrap(true);
    lbPreviewProblem->setTextFormat(Qt::PlainText);
    lbPreviewProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbPreviewProblem->hide();

    connect(Fields, &TEventFields::AudioFileChanged, this, [this](const QString &text) {
        fItem.AudioFile = text; // the preview always plays what the edit names
        lbPreviewProblem->hide();
        UpdateButtons();
    });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btOK, &QPushButton::clicked, this, [this] {
        Fields->Store(fItem);
        accept();
    });
    // The file opens off the window's thread; a failure comes back as the
    // status returns to stopped, with its reason.
    connect(btPreview, &QPushButton::clicked, this, [this] {
        fItem.SetOnStatusChange([this](int32_t uid, TCueStatus status) {
            if (status == csStopped && !fItem.LastError().isEmpty())
                ShowPreviewProblem();
            if (fListener)
                fListener(uid, status);
        });
        lbPreviewProblem->hide();
        if (!fItem.PlayOpenedOn(StreamOpener::pool()) && !fItem.LastError().isEmpty())
            ShowPreviewProblem();
    });
    connect(btStop, &QPushButton::clicked, this, [this] { fItem.Stop(); });

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // not resizable
    layout->addWidget(Fields);
    layout->addWidget(lbPreviewProblem);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btPreview);
    buttons->addWidget(btStop);
    buttons->addStretch(1);
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);

    setTabOrder(btCancel, Fields->First());
    setTabOrder(Fields->Last(), btPreview);
    setTabOrder(btPreview, btStop);
    setTabOrder(btStop, btOK);
    btCancel->setFocus();
}

void TfmEventProperties::SetItem(const TEvent &e, std::optional<int32_t> Device)
{
    fItem.Assign(e);
    if (Device)
        fItem.AudioDevice = *Device;
}

void TfmEventProperties::showEvent(QShowEvent *event)
{
    Fields->Load(fItem);
    UpdateButtons();
    QDialog::showEvent(event);
}

void TfmEventProperties::UpdateButtons()
{
    btPreview->setEnabled(fItem.Status() == csStopped && QFileInfo(fItem.AudioFile).isFile());
    btStop->setEnabled(fItem.Status() == csPlaying);
}

void TfmEventProperties::ShowPreviewProblem()
{
    lbPreviewProblem->setText(tr("Cannot play it: %1").arg(ShownText(fItem.LastError())));
    lbPreviewProblem->show();
    qCWarning(lcSchedule).noquote() << "Could not preview" << fItem.AudioFile << "-" << fItem.LastError();
}

void TfmEventProperties::done(int result)
{
    fItem.Stop();
    QDialog::done(result);
}
