/*
 * Converts text by fixed character rules; the functions build new strings and leave their
 * arguments unchanged.
 */
#include "common/text.h"

QString upperAscii(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString SubstituiTexto(const QString& text, const QString& search, const QString& replacement) {
    // An empty search would match at `from` without advancing it, and the loop would never end.
    if (search.isEmpty()) return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(search, from); at >= 0; at = text.indexOf(search, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + search.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString HexParaTexto(const QString& hex) {
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int byte = QStringView(hex).mid(i, 2).toInt(&ok, 16);
        bytes.append(char(ok ? byte : 0));
    }
    QString text;
    text.reserve(bytes.size() / 2);
    // Low byte first: "4100" gives the bytes 0x41 and 0x00, hence U+0041, "A". The uchar casts
    // stop bytes above 0x7F from being sign-extended into the other half.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return text;
}
