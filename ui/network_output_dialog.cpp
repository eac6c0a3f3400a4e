/*
 * Shows one network output as a modal form and gives the caller back a changed copy. Each text
 * field records what it showed at first, the codec box does so by itself, and the OK handler
 * compares against both to decide which attributes to write. The handler works on `edited`, a
 * local it shares by reference with the rest of the function, and closes the dialog only when no
 * check objects. `Output` is assigned after exec() has returned Accepted, so cancelling leaves it
 * untouched.
 */
#include "ui/network_output_dialog.h"

#include "core/shown_text.h"
#include "texts/texts.h"
#include "ui/ui_log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <vector>

namespace {

// One attribute's field, with what it showed when the dialog opened: only
// a field the user changed is written back.
struct TAttributeField {
    // Holds the pointer and no copy, so it must be a string that outlives the dialog; the callers
    // below pass literals.
    const char *Attribute;
    QLineEdit *Edit;
    // Read back from the edit and not taken from the output, so that whatever the edit does to a
    // value on taking it in does not count as a change by the user.
    QString Shown;
};

// In the order the box lists them. The first is also the one shown when the output writes no
// codec, so moving it changes what a new output gets by default.
const char *const kCodecs[] = {"PCMU", "PCMA", "G722", "L16"};

} // namespace

bool AskForNetworkOutput(QWidget *parent, TNetworkOutput &Output, const QStringList &OtherNames)
{
    const bool adding = Output.Attributes.empty();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("NetworkOutput"));
    dialog.setWindowTitle(adding ? QCoreApplication::translate("NetworkOutputDialog", "Add Network Output") : QCoreApplication::translate("NetworkOutputDialog", "Change Network Output"));
    auto *form = new QFormLayout;
    std::vector<TAttributeField> fields;
    // Limits the form and not the range: 999999 can be typed as a port, and an empty field is
    // allowed so that a value can be cleared. Whether a number will do is asked at OK.
    const auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), &dialog);
    // Makes one row and enters it in `fields`, which is what lets the OK handler find it; an edit
    // added to the form by hand would never be written back. The rows appear in the order of these
    // calls. The string label becomes the edit's buddy, so the & letter in it moves the focus
    // there.
    auto field = [&](const char *attribute, const char *object, const QString &label, const QString &accessible,
                     const QString &placeholder, bool number) {
        auto *edit = new QLineEdit(Output.Value(attribute), &dialog);
        edit->setObjectName(QString::fromLatin1(object));
        edit->setAccessibleName(accessible);
        edit->setPlaceholderText(placeholder);
        if (number) {
            edit->setValidator(digits);
            // Room for ten digits where six can be typed, which leaves space for the frame and
            // margins.
            edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10);
        }
        form->addRow(label, edit);
        fields.push_back({attribute, edit, edit->text()});
        return edit;
    };
    QLineEdit *name = field("Name", "edName", QCoreApplication::translate("NetworkOutputDialog", "&Name"), QCoreApplication::translate("NetworkOutputDialog", "Name"), QCoreApplication::translate("NetworkOutputDialog", "Building B"), false);
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 32);
    QLineEdit *address = field("Address", "edAddress", QCoreApplication::translate("NetworkOutputDialog", "&Address"), QCoreApplication::translate("NetworkOutputDialog", "Address"), QStringLiteral("239.255.0.1"), false);
    address->setToolTip(QCoreApplication::translate("NetworkOutputDialog", "The multicast group the speakers listen to, 224.0.0.0 to 239.255.255.255"));
    field("Port", "edPort", QCoreApplication::translate("NetworkOutputDialog", "&Port"), QCoreApplication::translate("NetworkOutputDialog", "Port"), QString(), true);

    auto *codec = new QComboBox(&dialog);
    codec->setObjectName(QStringLiteral("cbCodec"));
    codec->setAccessibleName(QCoreApplication::translate("NetworkOutputDialog", "Codec"));
    for (const char *c : kCodecs)
        codec->addItem(QString::fromLatin1(c));
    const QString written = Output.Value("Codec");
    // findText matches exactly, case included: a written "pcmu" is not found among the four, is
    // added as a fifth item at index 4 and is chosen below. It thereby stays as it is unless the
    // user picks another.
    if (!written.isEmpty() && codec->findText(written) < 0)
        codec->addItem(written); // as the file writes it; OK says why it cannot be sent
    // After the step above a written codec is in the box, so findText cannot answer -1 here and
    // leave the box without a choice.
    codec->setCurrentIndex(written.isEmpty() ? 0 : codec->findText(written));
    // A new output writes the codec shown; one as written keeps a codec it
    // does not write until another is chosen.
    const QString codecShown = adding ? QString() : codec->currentText();
    form->addRow(QCoreApplication::translate("NetworkOutputDialog", "&Codec"), codec);

    QLineEdit *interface = field("Interface", "edInterface", QCoreApplication::translate("NetworkOutputDialog", "&Interface (optional)"), QCoreApplication::translate("NetworkOutputDialog", "Interface"),
                                 QCoreApplication::translate("NetworkOutputDialog", "the system's route"), false);
    interface->setToolTip(QCoreApplication::translate("NetworkOutputDialog", "The IPv4 address of this computer's network card to send from"));
    field("TTL", "edTtl", QCoreApplication::translate("NetworkOutputDialog", "&TTL"), QCoreApplication::translate("NetworkOutputDialog", "TTL"), QStringLiteral("1"), true)
        ->setToolTip(QCoreApplication::translate("NetworkOutputDialog", "How many routers the sound may cross, 1 to 255"));
    field("DelayMs", "edDelay", QCoreApplication::translate("NetworkOutputDialog", "&Delay (ms)"), QCoreApplication::translate("NetworkOutputDialog", "Delay (ms)"), QStringLiteral("0"), true)
        ->setToolTip(QCoreApplication::translate("NetworkOutputDialog", "The speakers' own playout delay: sending starts that much earlier"));
    field("PacketMs", "edPacketTime", QCoreApplication::translate("NetworkOutputDialog", "Packet &time (ms)"), QCoreApplication::translate("NetworkOutputDialog", "Packet time (ms)"), QStringLiteral("20"), true)
        ->setToolTip(QCoreApplication::translate("NetworkOutputDialog", "The sound each packet carries, 10 to 40 ms"));

    auto *problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("NetworkOutputProblem"));
    problem->setAccessibleName(QCoreApplication::translate("NetworkOutputDialog", "Why the output cannot be taken"));
    problem->setWordWrap(true);
    // The message can carry a name the user typed. Left to guess, a label would render text that
    // looks like markup instead of showing it letter by letter.
    problem->setTextFormat(Qt::PlainText);
    problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problem->setStyleSheet(QStringLiteral("color: #b00020;"));
    problem->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Lives outside the handler because it is read again after exec(). It can hold a refused try,
    // so it counts only when the dialog was accepted.
    TNetworkOutput edited;
    // Connected to the handler and not straight to accept(), so that a refusal can return early
    // and leave the dialog running.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // Each try starts over from the original. If a port of 5004 was changed to 7 and refused,
        // then typed back to 5004, the field equals `Shown` again and is skipped; without this
        // line the 7 of the first try would stay.
        edited = Output;
        // The comparison takes the text as typed, the write takes it trimmed. A value the file
        // writes with spaces around it is thus kept while nobody edits it, and a blank field of a
        // new output adds no attribute.
        for (const TAttributeField &f : fields)
            if (f.Edit->text() != f.Shown)
                edited.Set(f.Attribute, f.Edit->text().trimmed());
        // For a new output `codecShown` is empty, so this is true even when the box was not
        // touched. For one without a codec both sides read PCMU until the user picks, say, L16.
        if (codec->currentText() != codecShown)
            edited.Set("Codec", codec->currentText());
        // The output is judged by itself first; names are compared only when that finds nothing,
        // so the user sees one reason at a time. "yard" and "Yard" count as the same name.
        TMessage refused = NetworkOutputProblem(edited);
        if (refused.IsEmpty())
            for (const QString &other : OtherNames)
                if (other.compare(edited.Name(), Qt::CaseInsensitive) == 0)
                    refused = TMessage(Text::NetworkOutputTwice, {edited.Name()});
        if (!refused.IsEmpty()) {
            qCInfo(lcUi).noquote() << "Network output not taken:" << edited.Name() << "-" << refused.English();
            problem->setText(ShownText(refused));
            problem->show();
            return;
        }
        dialog.accept();
    });

    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    // The dialog follows its layout's size hint, so it grows when the problem line appears and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    name->setFocus();
    // Cancel, Escape and closing the window all end here, and what was typed is dropped with
    // `edited`.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Output = edited;
    return true;
}
