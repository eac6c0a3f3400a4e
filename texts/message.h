#pragma once
// What a layer below the window tells the user, kept as data: one of the
// templates of texts.h with its values, each value a text no template made
// (a file's name, a time, the sound server's own words), a decimal, or a
// message of its own (the reason inside a failure). The log and the history
// file take its English (English()); the window and the web page put it into
// their language (In()), filling the template's translation with the values,
// each shown in turn. Nothing is ever read back out of a finished text.
//
// A value; copies are cheap and may cross threads.

#include <QDebug>
#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

class TMessageValue;

class TMessage {
public:
    // Nothing to say.
    TMessage() = default;
    // A template of texts.h (one of Text::kAll) and its values: the first
    // fills %1, the second %2, and so on. Implicit, so that a template
    // alone is a message.
    TMessage(const char *Template, std::initializer_list<TMessageValue> Values = {});
    // A text no template made, shown as it stands in every language.
    static TMessage Verbatim(QString Text);
    // A number with `Places` decimals: "2.5" in English, "2,5" in German.
    static TMessage Decimal(double Value, int Places = 1);

    bool IsEmpty() const { return !fTemplate && fText.isEmpty() && !fDecimal; }
    // The template it was made from; nullptr for a verbatim text or a number.
    const char *Template() const { return fTemplate; }
    const QList<TMessage> &Values() const { return fValues; }
    // Made from `Template`, or holding a message made from it among its values.
    bool Holds(const char *Template) const;

    // Its English, as the log and the history file keep it.
    QString English() const;
    std::string EnglishUtf8() const { return English().toStdString(); }

    // A template's text in a language; an empty answer stands for its English.
    using TTranslate = std::function<QString(const char *Template)>;
    // Its text in the language `Translate` gives, decimals as `Locale` writes them.
    QString In(const TTranslate &Translate, const QLocale &Locale) const;

    // The message as a line of data (JSON) and back, for the history file,
    // so that an entry read again is shown in the user's language. Empty for
    // a message made from no template, whose English says it all. Data that
    // is damaged or names a template this copy of Tavolin does not know (a
    // newer one wrote it) is nullopt.
    QString ToData() const;
    static std::optional<TMessage> FromData(const QString &Data);

    bool operator==(const TMessage &Other) const;
    // A message is no text: compare its English, or one made the same way.
    bool operator==(const char *) const = delete;

private:
    friend struct TMessageData;

    const char *fTemplate = nullptr;
    QString fText;                 // a verbatim text
    std::optional<double> fDecimal; // or a number with fPlaces decimals
    int fPlaces = 0;
    QList<TMessage> fValues;
};

// One value of a template: implicit, so that a message is written as
// TMessage(Text::FileMissing, {FileName}). A text or a number is shown
// as it stands; a template (Text::NoTick) is a message of its own.
class TMessageValue {
public:
    TMessageValue(const TMessage &Message) : fMessage(Message) {}
    TMessageValue(const QString &Text) : fMessage(TMessage::Verbatim(Text)) {}
    TMessageValue(const std::string &Text) : fMessage(TMessage::Verbatim(QString::fromStdString(Text))) {}
    TMessageValue(const char *Template) : fMessage(Template) {}
    template <typename N, std::enable_if_t<std::is_integral_v<N> && !std::is_same_v<N, bool> &&
                                                !std::is_same_v<N, char>,
                                            int> = 0>
    TMessageValue(N Number)
        : fMessage(TMessage::Verbatim(QString::number(std::conditional_t<std::is_signed_v<N>, qlonglong, qulonglong>(Number))))
    {
    }
    const TMessage &Message() const { return fMessage; }

private:
    TMessage fMessage;
};


// Its English, as the log takes it, and a test's output.
QDebug operator<<(QDebug Debug, const TMessage &Message);
std::ostream &operator<<(std::ostream &Out, const TMessage &Message);

// "first; second": reasons that came together, each one shown in turn. The
// first alone when the second is empty, and the other way round.
TMessage Both(const TMessage &First, const TMessage &Second);
