/*
 * Lays out a score sheet on printed pages and paints them with QPainter. paginate uses only the
 * page's aspect ratio to decide how many inning rows each page's table holds and which page
 * carries the result and the signature boxes. paintPage recomputes that split for the page it
 * draws, so the painting and the page count come from the same calculation. All drawing happens in
 * a space 1800 units wide, scaled to the device width. render opens the painter on a paged device,
 * turns the requested one-based range into zero-based indices and paints each page in turn.
 */
#include "SheetPainter.h"

#include "AverageText.h"
#include "MatchText.h"
#include "Translation.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

using PrintSheet::Sheet;

namespace SheetPainter {

namespace {

// Page space, in tenths of a millimetre.
constexpr qreal PageWidth = 1800;
// The first page's table starts lower, leaving room for the title and the player cards; later
// pages start under the short header. FooterReserve is kept clear at the bottom for the footer.
constexpr qreal FirstTableTop = 400;
constexpr qreal NextTableTop = 130;
constexpr qreal FooterReserve = 100;
constexpr qreal GroupHeaderHeight = 62;
constexpr qreal SubHeaderHeight = 50;
// The two header rows are the player group with ball and name, then the Points/Cumul captions: 62
// + 50 = 112.
constexpr qreal TableHeaderHeight = GroupHeaderHeight + SubHeaderHeight;
constexpr qreal RowHeight = 52;
constexpr qreal SummaryGap = 80;
constexpr qreal SummaryTitleHeight = 80;
constexpr qreal SummaryRowHeight = 62;
// The four summary lines always present: points, innings played, average and best run.
constexpr int SummaryLines = 4;
// Under the result, the boxes in which both players and the referee sign the sheet.
constexpr qreal SignatureGap = 60;
constexpr qreal SignatureCaptionHeight = 40;
constexpr qreal SignatureBoxHeight = 170;
constexpr qreal SignatureBoxGap = 40;
// That is 40 + 170 = 210 units below the signature gap.
constexpr qreal SignatureHeight = SignatureCaptionHeight + SignatureBoxHeight;
constexpr int MatchLines = 3; // distance, match points, two best runs
constexpr qreal RulesLineHeight = 50;

// Height of the result block exactly as paintSummary draws it: the title, an optional rules line,
// the row of names and one row per line. Without match info this is 80 + 62 × 5 = 390; with it, 80
// + 50 + 62 × 8 = 626.
qreal summaryHeight(const Sheet &sheet)
{
    const int lines = SummaryLines + (sheet.match ? MatchLines : 0);
    return SummaryTitleHeight + (sheet.match ? RulesLineHeight : 0) + SummaryRowHeight * (1 + lines);
}

// Adds the signature boxes under the summary; paginate uses this to decide whether the result fits
// below the last rows, e.g. 390 + 60 + 210 = 660 without match info.
qreal resultHeight(const Sheet &sheet)
{
    return summaryHeight(sheet) + SignatureGap + SignatureHeight;
}

constexpr qreal InningColumn = 240;
// (1800 − 240) / 2 = 780 per player, split into two halves of 390.
constexpr qreal PlayerColumn = (PageWidth - InningColumn) / 2; // points + running total
constexpr qreal SummaryLabelColumn = 600;

const QColor Ink(0x1E, 0x1E, 0x1E);
const QColor Muted(0x6B, 0x6B, 0x6B);
const QColor Frame(0x9E, 0x9E, 0x9E);
const QColor Hairline(0xDA, 0xDA, 0xDA);
const QColor Band(0xF4, 0xF4, 0xF4);
const QColor HeaderFill(0xE8, 0xE8, 0xE8);
// The white and the yellow ball, as on the scoreboard; tints of them mark each player's columns.
const QColor Ball1(0xF4, 0xED, 0xED);
const QColor Ball1Edge(0x8C, 0x8C, 0x8C);
const QColor Ball2(0xE5, 0xE5, 0x4F);
const QColor Ball2Edge(0xA8, 0x9E, 0x1E);
const QColor Tint1(0xEE, 0xEA, 0xEA);
const QColor Tint2(0xF7, 0xF4, 0xC8);

// The pixel size is in page units, and the painter is scaled to the page width, so the printed
// size follows the paper. The family list falls back in order to whichever font is installed.
QFont sheetFont(int pixels, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting); // metrics scale linearly with the page
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Page height expressed in the 1800-wide space: an A4 page of 210 × 297 gives 297 × 1800 / 210 ≈
// 2546 units.
qreal pageHeight(const QSizeF &page)
{
    return page.height() * PageWidth / page.width();
}

// An empty name prints as "Joueur 1" or "Joueur 2" in the sheet's language.
QString playerName(const Sheet &sheet, int player)
{
    const QString &name = player == 1 ? sheet.name1 : sheet.name2;
    return name.isEmpty() ? ztr("SheetPainter", "Joueur %1").arg(player) : name;
}

// Every call is forced to a single line; multi-line text only comes from fitText and drawFitted.
void text(QPainter &p, const QRectF &r, const QString &s, int flags, const QFont &font, const QColor &color)
{
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, flags | Qt::TextSingleLine, s);
}

// The result of fitText: the font chosen, the lines to draw in order, and the step between line
// tops that drawFitted advances by.
struct FittedText {
    QFont font;
    QStringList lines;
    qreal lineSpacing = 0;
};

// Breaks `s` into lines no wider than `width` using Qt's layout engine, at word boundaries where
// possible and mid-word otherwise, and trims the spaces at each line's ends.
QStringList wrapped(const QString &s, const QFont &font, qreal width, QPaintDevice *device)
{
    QTextLayout layout(s, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << s.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The lines a text is drawn in, and their font: one line at the largest size from maxPx down
// to minPx that fits the box, else wrapped lines at the largest size whose lines the box
// holds. Nothing is ever cut: past the smallest size the text still gets all its lines.
FittedText fitText(const QString &s, const QSizeF &box, int maxPx, int minPx, bool bold, QPaintDevice *device)
{
    // This is the floor for the wrapped pass: at 8 px the text is returned however many lines it
    // takes.
    constexpr int SmallestPx = 8;
    // The first pass tries one line at each size from maxPx down to minPx (58 to 40 for the player
    // cards), checking both width and height.
    for (int px = maxPx; px >= minPx; --px) {
        const QFont font = sheetFont(px, bold);
        const QFontMetricsF fm(font, device);
        if (fm.horizontalAdvance(s) <= box.width() && fm.height() <= box.height())
            return {font, {s}, fm.lineSpacing()};
    }
    // The second pass starts at minPx again, now wrapped, and accepts the first size whose stacked
    // lines, less the trailing leading, fit the height. If minPx is below 8, this loop does not
    // run.
    for (int px = qMin(minPx, maxPx); px >= SmallestPx; --px) {
        const QFont font = sheetFont(px, bold);
        const QFontMetricsF fm(font, device);
        const QStringList lines = wrapped(s, font, box.width(), device);
        if (lines.size() * fm.lineSpacing() - fm.leading() <= box.height() || px == SmallestPx)
            return {font, lines, fm.lineSpacing()};
    }
    // Reached only when the wrapped pass starts below 8 px.
    const QFont font = sheetFont(SmallestPx, bold);
    return {font, wrapped(s, font, box.width(), device), QFontMetricsF(font, device).lineSpacing()};
}

// The lines of `t` stacked and centred as a block in `r` on the vertical, each aligned by
// `hAlign` (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter).
void drawFitted(QPainter &p, const QRectF &r, const FittedText &t, int hAlign, const QColor &color)
{
    // The lines are centred as one block: two lines of spacing 40 in a box centred at y = 100
    // start at 60 and at 100.
    const qreal block = t.lines.size() * t.lineSpacing;
    qreal y = r.center().y() - block / 2;
    for (const QString &line : t.lines) {
        text(p, QRectF(r.left(), y, r.width(), t.lineSpacing), line, hAlign | Qt::AlignVCenter, t.font, color);
        y += t.lineSpacing;
    }
}

// The width of the longest line in its own font, which lets ballAndName centre the ball and the
// name together.
qreal widest(const FittedText &t, QPaintDevice *device)
{
    const QFontMetricsF fm(t.font, device);
    qreal w = 0;
    for (const QString &line : t.lines)
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The pen width scales with the ball (1/14 of its diameter). The brush is reset afterwards so
// later shapes are not filled.
void ball(QPainter &p, const QPointF &centre, qreal diameter, int player)
{
    p.setPen(QPen(player == 1 ? Ball1Edge : Ball2Edge, diameter / 14));
    p.setBrush(player == 1 ? Ball1 : Ball2);
    p.drawEllipse(centre, diameter / 2, diameter / 2);
    p.setBrush(Qt::NoBrush);
}

// A ball followed by the player's whole name, the pair centred in `r`.
void ballAndName(QPainter &p, const QRectF &r, const Sheet &sheet, int player, int px)
{
    // The ball is 90 % of the bold font's ascent, with half its diameter as the gap. The name box
    // keeps 30 units of margin and may shrink the font to two thirds of px (34 → 22).
    const qreal d = QFontMetricsF(sheetFont(px, true), p.device()).ascent() * 0.9;
    const qreal gap = d * 0.5;
    const FittedText name = fitText(playerName(sheet, player), QSizeF(r.width() - d - gap - 30, r.height() - 6), px,
                                    px * 2 / 3, true, p.device());
    // The width comes from the fitted name's real width rather than the box, so a short name is
    // centred together with its ball.
    const qreal w = d + gap + widest(name, p.device());
    const qreal x = r.center().x() - w / 2;
    ball(p, QPointF(x + d / 2, r.center().y()), d, player);
    drawFitted(p, QRectF(x + d + gap, r.top(), w - d - gap, r.height()), name, Qt::AlignLeft, Ink);
}

void hline(QPainter &p, qreal x1, qreal x2, qreal y, const QColor &c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void vline(QPainter &p, qreal x, qreal y1, qreal y2, const QColor &c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
}

// Draws the title and the date stamp with its muted caption above, a rule at 122, then one rounded
// card per player with ball, label and name. The two cards sit side by side, each (1800 − 40) / 2
// = 880 wide.
void paintFirstHeader(QPainter &p, const Sheet &sheet)
{
    text(p, QRectF(0, 0, PageWidth, 100), ztr("SheetPainter", "Feuille de match"), Qt::AlignLeft | Qt::AlignBottom,
         sheetFont(78, true), Ink);
    if (!sheet.stampText.isEmpty())
        text(p, QRectF(900, 0, PageWidth - 900, 96), sheet.stampText, Qt::AlignRight | Qt::AlignBottom, sheetFont(40), Ink);
    text(p, QRectF(900, 0, PageWidth - 900, 46), ztr("SheetPainter", "Date et heure"), Qt::AlignRight | Qt::AlignBottom,
         sheetFont(26), Muted);
    hline(p, 0, PageWidth, 122, Ink, 6);

    const qreal top = 170, height = 180, gap = 40;
    const qreal width = (PageWidth - gap) / 2;
    for (int player = 1; player <= 2; ++player) {
        const QRectF card(player == 1 ? 0 : width + gap, top, width, height);
        p.setPen(QPen(Frame, 3));
        p.setBrush(player == 1 ? Tint1 : Tint2);
        p.drawRoundedRect(card, 18, 18);
        p.setBrush(Qt::NoBrush);
        const qreal d = 86;
        ball(p, QPointF(card.left() + 40 + d / 2, card.center().y()), d, player);
        const QRectF inner(card.left() + 40 + d + 36, card.top() + 22, card.width() - d - 110, card.height() - 44);
        text(p, QRectF(inner.left(), inner.top(), inner.width(), 44), ztr("SheetPainter", "Joueur %1").arg(player),
             Qt::AlignLeft | Qt::AlignVCenter, sheetFont(30), Muted);
        // A long name first gets a smaller type, then a second line: it is never cut.
        const QRectF nameBox(inner.left(), inner.top() + 44, inner.width(), inner.height() - 44);
        drawFitted(p, nameBox, fitText(playerName(sheet, player), nameBox.size(), 58, 40, true, p.device()),
                   Qt::AlignLeft, Ink);
    }
}

// The header for every page after the first: a smaller title, and both names on the right half,
// shrunk from 32 down to 22 px and wrapped if still too long.
void paintNextHeader(QPainter &p, const Sheet &sheet)
{
    text(p, QRectF(0, 0, PageWidth, 76), ztr("SheetPainter", "Feuille de match (suite)"), Qt::AlignLeft | Qt::AlignBottom,
         sheetFont(48, true), Ink);
    const QRectF names(PageWidth / 2, 0, PageWidth / 2, 86);
    drawFitted(p, names,
               fitText(playerName(sheet, 1) + QStringLiteral(" – ") + playerName(sheet, 2), names.size(), 32, 22,
                       false, p.device()),
               Qt::AlignRight, Muted);
    hline(p, 0, PageWidth, 92, Ink, 4);
}

// The footer text sits in the last 58 units of the page, inside the FooterReserve that paginate
// keeps free. pageIndex is zero-based and printed from 1.
void paintFooter(QPainter &p, const Sheet &sheet, qreal height, int pageIndex, int pages)
{
    const qreal y = height - 58;
    hline(p, 0, PageWidth, y, Hairline, 3);
    const QFont font = sheetFont(26);
    QString left = ztr("SheetPainter", "Zelvano – feuille de match");
    if (!sheet.stampText.isEmpty())
        left += ztr("SheetPainter", " du ") + sheet.stampText;
    text(p, QRectF(0, y, PageWidth * 0.7, height - y), left, Qt::AlignLeft | Qt::AlignBottom, font, Muted);
    text(p, QRectF(PageWidth * 0.7, y, PageWidth * 0.3, height - y),
         ztr("SheetPainter", "Page %1 / %2").arg(pageIndex + 1).arg(pages), Qt::AlignRight | Qt::AlignBottom, font, Muted);
}

// Returns the bottom of the table.
qreal paintTable(QPainter &p, const Sheet &sheet, qreal top, const PageSpan &span)
{
    // x1 = 240 and x2 = 1020 are the left edges of the two player groups.
    const qreal x1 = InningColumn, x2 = InningColumn + PlayerColumn;
    const qreal half = PlayerColumn / 2;

    // Header: the inning column spans both header rows; each player has a group of two.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, top, InningColumn, TableHeaderHeight), HeaderFill);
    p.fillRect(QRectF(x1, top, PlayerColumn, TableHeaderHeight), Tint1);
    p.fillRect(QRectF(x2, top, PlayerColumn, TableHeaderHeight), Tint2);
    text(p, QRectF(0, top, InningColumn, TableHeaderHeight), ztr("SheetPainter", "Reprise"), Qt::AlignCenter,
         sheetFont(32, true), Ink);
    for (int player = 1; player <= 2; ++player) {
        const qreal x = player == 1 ? x1 : x2;
        ballAndName(p, QRectF(x, top, PlayerColumn, GroupHeaderHeight), sheet, player, 34);
        const qreal sy = top + GroupHeaderHeight;
        text(p, QRectF(x, sy, half, SubHeaderHeight), ztr("SheetPainter", "Points"), Qt::AlignCenter, sheetFont(28), Muted);
        text(p, QRectF(x + half, sy, half, SubHeaderHeight), ztr("SheetPainter", "Cumul"), Qt::AlignCenter, sheetFont(28),
             Muted);
        hline(p, x + 20, x + PlayerColumn - 20, sy, Frame, 2);
    }

    // Running totals up to this page's first row.
    qint64 cum1 = 0, cum2 = 0;
    // Running totals before this page are rebuilt from all earlier rows, so a continued page's
    // Cumul column carries on where the previous page stopped. Unplayed innings count as 0, and
    // the size bound keeps the result-only page, whose firstRow is n, inside the rows.
    for (int i = 0; i < span.firstRow && i < int(sheet.rows.size()); ++i) {
        cum1 += sheet.rows[size_t(i)].pts[0].value_or(0);
        cum2 += sheet.rows[size_t(i)].pts[1].value_or(0);
    }

    const qreal bodyTop = top + TableHeaderHeight;
    const QFont plain = sheetFont(36), bold = sheetFont(36, true), number = sheetFont(32);
    qreal y = bodyTop;
    // `i` is the row's index on the whole sheet, so the inning number printed is i + 1. Banding
    // restarts on each page, with its first row unshaded.
    for (int i = span.firstRow; i < span.firstRow + span.rowCount; ++i, y += RowHeight) {
        const InningRow &inning = sheet.rows[size_t(i)];
        if ((i - span.firstRow) % 2 == 1)
            p.fillRect(QRectF(0, y, PageWidth, RowHeight), Band);
        text(p, QRectF(0, y, InningColumn, RowHeight), QString::number(i + 1), Qt::AlignCenter, number, Muted);
        for (int player = 1; player <= 2; ++player) {
            const std::optional<qint32> pts = inning.pts[player - 1];
            if (!pts)
                continue; // not played: both cells stay empty
            qint64 &cum = player == 1 ? cum1 : cum2;
            cum += *pts;
            const qreal x = player == 1 ? x1 : x2;
            text(p, QRectF(x, y, half, RowHeight), QString::number(*pts), Qt::AlignCenter, plain, Ink);
            text(p, QRectF(x + half, y, half, RowHeight), QString::number(cum), Qt::AlignCenter, bold, Ink);
        }
        hline(p, 0, PageWidth, y + RowHeight, Hairline, 2);
    }
    // An empty sheet still gets one row saying there are no innings; paginate reserves that row on
    // the first page through drawnRows.
    if (span.rowCount == 0 && sheet.rows.empty()) {
        text(p, QRectF(0, y, PageWidth, RowHeight), ztr("SheetPainter", "Aucune reprise"), Qt::AlignCenter, plain, Muted);
        y += RowHeight;
    }

    // Column rules, then the frame and the header's bottom rule on top of them.
    vline(p, x1 + half, bodyTop, y, Hairline, 2);
    vline(p, x2 + half, bodyTop, y, Hairline, 2);
    vline(p, x1, top, y, Frame, 3);
    vline(p, x2, top, y, Frame, 4);
    hline(p, 0, PageWidth, bodyTop, Ink, 4);
    p.setPen(QPen(Frame, 3));
    p.drawRect(QRectF(0, top, PageWidth, y - top));
    // paintPage puts the summary SummaryGap below this bottom edge.
    return y;
}

// One line cut with an ellipsis where it is wider than its box.
void elidedText(QPainter &p, const QRectF &r, const QString &s, int flags, const QFont &font, const QColor &color)
{
    const QFontMetricsF fm(font, p.device());
    text(p, r, fm.elidedText(s, Qt::ElideRight, r.width()), flags, font, color);
}

// The discipline the scoreboard wrote (French) in the language of the sheet; a name of
// the operator's own stays as written.
[[maybe_unused]] const char *const DisciplineNames[] = {
    QT_TRANSLATE_NOOP("SheetPainter", "Libre"),      QT_TRANSLATE_NOOP("SheetPainter", "Bande"),
    QT_TRANSLATE_NOOP("SheetPainter", "Cadre 47/2"), QT_TRANSLATE_NOOP("SheetPainter", "Cadre 71/2"),
    QT_TRANSLATE_NOOP("SheetPainter", "3 bandes"),   QT_TRANSLATE_NOOP("SheetPainter", "Personnalisé"),
};

// The lookup uses the same "SheetPainter" context as the list above, with the name's UTF-8 bytes
// as source text, so it matches an entry only when spelled exactly as listed.
QString disciplineName(const QString &french)
{
    const QByteArray source = french.toUtf8();
    const auto lookup = &ztr; // the sources are the QT_TRANSLATE_NOOP()s above
    return lookup("SheetPainter", source.constData(), nullptr, -1);
}

// The result as the scoreboard wrote it (French), or made again in the language of the
// sheet from the winner the file names.
QString resultText(const Sheet &sheet, const PrintSheet::MatchInfo &match)
{
    // In French the stored sentence is used as is. Otherwise a winner of 1 or 2 gives a victory
    // line naming that player. Any other value builds a result from a MatchState with no winner:
    // finished when vainqueur is 0, still in play otherwise.
    const Language language = currentLanguage();
    if (language == Language::French)
        return match.result;
    if (match.vainqueur == 1 || match.vainqueur == 2)
        return MatchText::victory(playerName(sheet, match.vainqueur), language);
    MatchState st;
    st.phase = match.vainqueur == 0 ? MatchPhase::Finished : MatchPhase::InPlay;
    st.winner = -1;
    return MatchText::result(st, QString(), QString(), language);
}

void paintSummary(QPainter &p, const Sheet &sheet, qreal top)
{
    // With match info the summary gains a rules line, a Distance line first, and the two best runs
    // and match points last: 4 + 3 lines, which is what summaryHeight counts.
    const PrintSheet::MatchInfo *match = sheet.match ? &*sheet.match : nullptr;
    QString title = ztr("SheetPainter", "Résultat");
    // The result joins the title only when the match file gave one, and elidedText cuts it if it
    // runs too long.
    if (match && !match->result.isEmpty())
        title += ztr("SheetPainter", " : ") + resultText(sheet, *match);
    elidedText(p, QRectF(0, top, PageWidth, SummaryTitleHeight - 12), title, Qt::AlignLeft | Qt::AlignBottom,
               sheetFont(46, true), Ink);
    qreal tableTop = top + SummaryTitleHeight;
    if (match) {
        // The rules the match was played under, on one line under the title.
        QStringList rules;
        if (!match->discipline.isEmpty())
            rules << disciplineName(match->discipline);
        // A limiteReprises of zero or less means no limit. The equalising-inning rule is shown
        // only when either player has a positive distance.
        rules << (match->limiteReprises > 0 ? ztr("SheetPainter", "limite de %1 reprises").arg(match->limiteReprises)
                                             : ztr("SheetPainter", "sans limite de reprises"));
        if (match->distance[0] > 0 || match->distance[1] > 0)
            rules << (match->egalisation ? ztr("SheetPainter", "reprise d'égalisation jouée")
                                         : ztr("SheetPainter", "sans reprise d'égalisation"));
        elidedText(p, QRectF(0, tableTop, PageWidth, RulesLineHeight - 8), rules.join(QStringLiteral(" · ")),
                   Qt::AlignLeft | Qt::AlignVCenter, sheetFont(32), Muted);
        tableTop += RulesLineHeight;
    }
    // (1800 − 600) / 2 = 600 units per player value column.
    const qreal column = (PageWidth - SummaryLabelColumn) / 2;

    p.fillRect(QRectF(0, tableTop, SummaryLabelColumn, SummaryRowHeight), HeaderFill);
    for (int player = 1; player <= 2; ++player) {
        const QRectF cell(SummaryLabelColumn + (player - 1) * column, tableTop, column, SummaryRowHeight);
        p.fillRect(cell, player == 1 ? Tint1 : Tint2);
        ballAndName(p, cell, sheet, player, 34);
    }

    struct Line {
        QString label;
        QString value[2];
        bool strong;
    };
    // Shows a dash when sheet.best() has no value for that player.
    auto best = [&sheet](int player) {
        const std::optional<qint32> b = sheet.best(player);
        return b ? QString::number(*b) : QStringLiteral("–");
    };
    QList<Line> lines = {
        {ztr("SheetPainter", "Points"), {QString::number(sheet.total(0)), QString::number(sheet.total(1))}, true},
        {ztr("SheetPainter", "Reprises jouées"), {QString::number(sheet.innings(0)), QString::number(sheet.innings(1))},
         false},
        {ztr("SheetPainter", "Moyenne"),
         {averageText(sheet.total(0), sheet.innings(0), decimalPoint(currentLanguage())),
          averageText(sheet.total(1), sheet.innings(1), decimalPoint(currentLanguage()))},
         true},
        {ztr("SheetPainter", "Meilleure série"), {best(0), best(1)}, false},
    };
    if (match) {
        auto distance = [](qint32 d) { return d > 0 ? QString::number(d) : QStringLiteral("–"); };
        // Splits the space-separated runs and joins them with dashes, so "12 9" prints as "12 –
        // 9"; an empty field prints a single dash.
        auto two = [](const QString &runs) {
            const QStringList r = runs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            return r.isEmpty() ? QStringLiteral("–") : r.join(QStringLiteral(" – "));
        };
        lines.insert(0, {ztr("SheetPainter", "Distance"), {distance(match->distance[0]), distance(match->distance[1])}, false});
        lines.append({ztr("SheetPainter", "Deux meilleures séries"), {two(match->bestRuns[0]), two(match->bestRuns[1])}, false});
        lines.append({ztr("SheetPainter", "Points de match"),
                      {QString::number(match->matchPoints[0]), QString::number(match->matchPoints[1])}, true});
    }
    qreal y = tableTop + SummaryRowHeight;
    hline(p, 0, PageWidth, y, Ink, 4);
    for (const Line &line : lines) {
        text(p, QRectF(30, y, SummaryLabelColumn - 30, SummaryRowHeight), line.label, Qt::AlignLeft | Qt::AlignVCenter,
             sheetFont(34), Ink);
        for (int k = 0; k < 2; ++k)
            text(p, QRectF(SummaryLabelColumn + k * column, y, column, SummaryRowHeight), line.value[k], Qt::AlignCenter,
                 sheetFont(38, line.strong), Ink);
        y += SummaryRowHeight;
        // Hairlines go only between lines; the bottom of the last row is the frame drawn below.
        if (&line != &lines.back())
            hline(p, 0, PageWidth, y, Hairline, 2);
    }
    vline(p, SummaryLabelColumn, tableTop, y, Frame, 3);
    vline(p, SummaryLabelColumn + column, tableTop, y, Frame, 4);
    p.setPen(QPen(Frame, 3));
    p.drawRect(QRectF(0, tableTop, PageWidth, y - tableTop));
}

// Three boxes side by side, as a club files a sheet: each player signs under his name, the
// referee under a line for his.
void paintSignatures(QPainter &p, const Sheet &sheet, qreal top)
{
    // Three boxes with two gaps across the width: (1800 − 80) / 3 ≈ 573 units each.
    const qreal width = (PageWidth - 2 * SignatureBoxGap) / 3;
    const QString captions[3] = {ztr("SheetPainter", "Signature du joueur 1"), ztr("SheetPainter", "Signature du joueur 2"),
                                 ztr("SheetPainter", "Signature de l'arbitre")};
    for (int k = 0; k < 3; ++k) {
        const qreal x = k * (width + SignatureBoxGap);
        text(p, QRectF(x, top, width, SignatureCaptionHeight - 6), captions[k], Qt::AlignLeft | Qt::AlignBottom,
             sheetFont(28, true), Ink);
        const QRectF box(x, top + SignatureCaptionHeight, width, SignatureBoxHeight);
        p.setPen(QPen(Frame, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        const QRectF nameLine(box.left() + 20, box.bottom() - 62, box.width() - 40, 54);
        if (k < 2) {
            // Each player's box gets a strip in that player's ball-edge colour down its left side.
            // The referee's box instead gets a caption and a blank line to write on.
            if (k == 0)
                p.fillRect(QRectF(box.left() + 1.5, box.top() + 1.5, 10, box.height() - 3), Ball1Edge);
            else
                p.fillRect(QRectF(box.left() + 1.5, box.top() + 1.5, 10, box.height() - 3), Ball2Edge);
            drawFitted(p, nameLine, fitText(playerName(sheet, k + 1), nameLine.size(), 28, 20, false, p.device()),
                       Qt::AlignLeft, Muted);
        } else {
            text(p, nameLine, ztr("SheetPainter", "Nom :"), Qt::AlignLeft | Qt::AlignVCenter, sheetFont(28), Muted);
            hline(p, nameLine.left() + 90, nameLine.right(), nameLine.bottom() - 10, Hairline, 2);
        }
    }
}

} // namespace

// Fills pages with as many rows as fit between the table top and the footer reserve. The last page
// with rows also carries the result if it fits below them; otherwise a final page with firstRow =
// n and rowCount = 0 is added for the result alone.
QList<PageSpan> paginate(const Sheet &sheet, const QSizeF &page)
{
    QList<PageSpan> pages;
    // Written as !(x > 0) so that zero, negative and NaN sizes all give no pages.
    if (!(page.width() > 0) || !(page.height() > 0))
        return pages;
    const qreal bottom = pageHeight(page) - FooterReserve;
    const int n = int(sheet.rows.size());
    int next = 0;
    for (;;) {
        const bool first = pages.isEmpty();
        const qreal top = first ? FirstTableTop : NextTableTop;
        // At least one row per page, so even an absurd page size comes to an end.
        const int capacity = std::max(1, int((bottom - top - TableHeaderHeight) / RowHeight));
        const int remaining = n - next;
        if (remaining > capacity) {
            pages.append({next, capacity, false});
            next += capacity;
            continue;
        }
        const int drawnRows = std::max(remaining, first ? 1 : 0); // "Aucune reprise" takes a row
        const qreal tableBottom = top + TableHeaderHeight + drawnRows * RowHeight;
        // On A4, bottom ≈ 2446. With 20 rows: 400 + 112 + 20 × 52 = 1552, plus 80 + 660 = 2292
        // fits on one page. With 37 rows (the first page's full capacity): 2436 + 740 does not
        // fit, so the result moves to a second page.
        if (tableBottom + SummaryGap + resultHeight(sheet) <= bottom) {
            pages.append({next, remaining, true});
        } else {
            pages.append({next, remaining, false});
            pages.append({n, 0, true});
        }
        return pages;
    }
}

int pageCount(const Sheet &sheet, const QSizeF &page)
{
    return int(paginate(sheet, page).size());
}

void paintPage(QPainter &painter, const QRectF &page, const Sheet &sheet, int pageIndex)
{
    const QList<PageSpan> pages = paginate(sheet, page.size());
    if (pageIndex < 0 || pageIndex >= pages.size())
        return;
    const PageSpan &span = pages[pageIndex];

    painter.save();
    painter.translate(page.topLeft());
    // Scales uniformly by width, so the 1800-unit width fills the page and its height in units is
    // pageHeight.
    painter.scale(page.width() / PageWidth, page.width() / PageWidth);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const qreal height = pageHeight(page.size());

    qreal y;
    if (pageIndex == 0) {
        paintFirstHeader(painter, sheet);
        y = FirstTableTop;
    } else {
        paintNextHeader(painter, sheet);
        y = NextTableTop;
    }
    // A later page with no rows is paginate's result-only page: its table is skipped and the
    // summary starts at NextTableTop. The first page still draws its table, even when empty.
    const bool summaryOnly = span.rowCount == 0 && pageIndex > 0; // the result alone
    if (!summaryOnly)
        y = paintTable(painter, sheet, y, span) + SummaryGap;
    if (span.summary) {
        paintSummary(painter, sheet, y);
        paintSignatures(painter, sheet, y + summaryHeight(sheet) + SignatureGap);
    }
    paintFooter(painter, sheet, height, pageIndex, int(pages.size()));
    // Restoring undoes the translate and scale, so the next page's call starts from the device's
    // own coordinates.
    painter.restore();
}

bool render(QPagedPaintDevice &device, const Sheet &sheet, int fromPage, int toPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The page rectangle is in device units; pagination only depends on its width-to-height ratio.
    const QRectF page(0, 0, device.width(), device.height());
    const int count = pageCount(sheet, page.size());
    // fromPage and toPage are one-based, and 0 or less means "from the start" or "to the end".
    // toPage is capped at the page count: 2 to 9 on three pages paints indices 1 and 2.
    const int first = fromPage > 0 ? fromPage - 1 : 0;
    const int last = (toPage > 0 ? std::min(toPage, count) : count) - 1;
    for (int i = first; i <= last; ++i) {
        // newPage is called only between pages, never before the first. If it fails, the painter
        // is ended and false is returned.
        if (i > first && !device.newPage()) {
            painter.end();
            return false;
        }
        paintPage(painter, page, sheet, i);
    }
    return painter.end();
}

} // namespace SheetPainter
