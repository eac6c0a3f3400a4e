#pragma once
// What a document is made fit for the XML parser with before it is parsed,
// and what it holds that the parser would get wrong: bytes that are no
// UTF-8, character references XML does not allow, and entities of its own
// document type.

#include <QByteArray>
#include <QStringList>

#include <utility>

// Offset of the first byte that breaks UTF-8 (or is a NUL), or -1.
qsizetype FirstBadUtf8Byte(const QByteArray &b);
// Puts U+FFFD in place of each character reference XML does not allow
// (character 0, a surrogate, a number past U+10FFFF); answers how many.
int ReplaceForbiddenReferences(QByteArray &Text);
// Puts the plain text values of the general entities that the document type
// declares in place of their references; answers the names expanded and
// those left as they stand. Throws EFileError when the text would grow past
// `Limit` bytes.
std::pair<QStringList, QStringList> ExpandOwnEntities(QByteArray &Text, qint64 Limit);
