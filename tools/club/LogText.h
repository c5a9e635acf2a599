#pragma once
// Lines of the club server's log hold text from the network (table and player names,
// refusal reasons). Such text is data: a line feed in a name must not start a forged
// line, nor another control character move the terminal's cursor. Every log line goes
// through logLine() on its way out.
#include <QString>

inline QString logLine(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029) {
            switch (u) {
            case '\n': out += QLatin1String("\\n"); break;
            case '\r': out += QLatin1String("\\r"); break;
            case '\t': out += QLatin1String("\\t"); break;
            default:
                out += QStringLiteral("\\u") + QString::number(u, 16).rightJustified(4, u'0');
            }
        } else if (u == '\\') {
            out += QLatin1String("\\\\");
        } else {
            out += c;
        }
    }
    return out;
}
