/*
 * Scans a statement once from left to right, copying it and replacing named binds on the way. At
 * each position rewriteBinds decides how far the current piece reaches; quoted text and comments
 * are passed over whole by the helpers, so a colon inside them is not seen as a bind. The helpers
 * return the index just past the piece, or the end of the text when it is not closed, so the scan
 * moves forward on every turn.
 */
#include "db/sqltext.h"

namespace db {
namespace {

bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Index just past a quoted run that starts at `i` with `quote`; a doubled quote stays inside the run.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar quote, bool backslashEscapes) {
    const qsizetype n = s.size();
    for (++i; i < n; ++i) {
        if (backslashEscapes && s[i] == QLatin1Char('\\')) {
            // The escaped character is passed over unseen, so the quote in E'it\'s' does not end
            // the run.
            ++i;
        } else if (s[i] == quote) {
            if (i + 1 < n && s[i + 1] == quote) {
                ++i;
            } else {
                return i + 1;
            }
        }
    }
    return n;
}

qsizetype skipBlockComment(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    int depth = 0;
    while (i < n) {
        if (s[i] == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            ++depth;
            i += 2;
        } else if (s[i] == QLatin1Char('*') && i + 1 < n && s[i + 1] == QLatin1Char('/')) {
            i += 2;
            if (--depth == 0) return i;
        } else {
            ++i;
        }
    }
    return n;
}

// A dollar quote "$tag$...$tag$" starting at `i`; returns `i` unchanged when this "$" opens none.
qsizetype skipDollarQuote(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    if (j < n && s[j].isDigit()) return i;  // "$1" is a positional parameter, not a quote
    while (j < n && isIdentChar(s[j])) ++j;
    if (j >= n || s[j] != QLatin1Char('$')) return i;
    // The tag includes both dollar signs, so the empty tag is "$$" and the closing one must match
    // it exactly.
    const QString tag = s.mid(i, j - i + 1);
    const qsizetype end = s.indexOf(tag, j + 1);
    return end < 0 ? n : end + tag.size();
}

}  // namespace

ParsedSql rewriteBinds(const QString& sql) {
    ParsedSql out;
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        // A "$" or "E" means something else inside a word, so the preceding character matters
        // below.
        const bool afterIdent = i > 0 && isIdentChar(sql[i - 1]);
        qsizetype next = i + 1;
        if (c == QLatin1Char('\'')) {
            // The E must stand alone: in LIKE'a\' it is the tail of a word, and the backslash is
            // then an ordinary character.
            const bool escaped = afterIdent && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e')) &&
                                 (i < 2 || !isIdentChar(sql[i - 2]));
            next = skipQuoted(sql, i, c, escaped);
        } else if (c == QLatin1Char('"')) {
            next = skipQuoted(sql, i, c, false);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            next = sql.indexOf(QLatin1Char('\n'), i);
            if (next < 0) next = n;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            next = skipBlockComment(sql, i);
        } else if (c == QLatin1Char('$') && !afterIdent) {
            // A "$" that opens no quote comes back as i; the maximum turns that into one copied
            // character and keeps the loop moving.
            next = std::max(skipDollarQuote(sql, i), i + 1);
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < n && (sql[i + 1] == QLatin1Char(':') || sql[i + 1] == QLatin1Char('='))) {
                // Both characters are taken together, otherwise the second colon of "x::int" would
                // start a bind named INT.
                next = i + 2;
            } else {
                qsizetype j = i + 1;
                while (j < n && isIdentChar(sql[j])) ++j;
                if (j > i + 1) {
                    const QString name = sql.mid(i + 1, j - i - 1).toUpper();
                    // Positions are zero-based and parameters one-based: "a=:x or b=:X or c=:y"
                    // becomes "a=$1 or b=$1 or c=$2", with names {X, Y}.
                    qsizetype number = out.names.indexOf(name);
                    if (number < 0) {
                        out.names.append(name);
                        number = out.names.size() - 1;
                    }
                    out.text += QLatin1Char('$') + QString::number(number + 1);
                    i = j;
                    // Skips the common copy below, which would put the colon into the text again
                    // after the number.
                    continue;
                }
            }
        }
        out.text += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return out;
}

}  // namespace db
