// Building the controls: every one gets its documented object name, colours and texts.
#include "FeuilleMain2.h"
#include "InningsGridModel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

// --- TRectangle ------------------------------------------------------------------

TRectangle::TRectangle(QWidget *parent) : QWidget(parent) {}

// The scoreboard is drawn again after every change of the match: what did not change is
// not repainted.
void TRectangle::setFill(QRgb argb)
{
    // The comparison covers the whole ARGB value, alpha included, so only a real change of colour
    // or opacity schedules a repaint; the colour animation on the utilities page relies on this to
    // skip frames that repeat the previous colour.
    if (argb == m_fill)
        return;
    m_fill = argb;
    update();
}

// Same guard as the fill: setting the stroke to the state it already has does not repaint.
void TRectangle::setStrokeSolid(bool solid)
{
    if (solid == m_strokeSolid)
        return;
    m_strokeSolid = solid;
    update();
}

void TRectangle::setStrokeThickness(qreal t)
{
    // A thickness of 0 or below turns the border off in paintEvent even when the stroke is solid;
    // any other value is also the pen width.
    m_thickness = t;
    update();
}

// The fill is painted over the whole widget, then the border inside it; both colours are ARGB, so
// a translucent fill lets the parent show through.
void TRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Without antialiasing, the fill and a whole-pixel border land on exact pixels, with no
    // blurred edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), QColor::fromRgba(m_fill));
    if (m_strokeSolid && m_thickness > 0) {
        // The pen is centred on the path, so the rectangle is inset by half the width to keep the
        // whole border inside the widget: with thickness 4 on a 100×50 widget the path is (2,2) to
        // (98,48) and the pen covers 0 to 100 across.
        const qreal h = m_thickness / 2;
        QPen pen(QColor::fromRgba(m_stroke), m_thickness);
        // Mitred joins give the border square corners instead of bevelled ones.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(h, h, -h, -h));
    }
}

// --- TLabel ------------------------------------------------------------------------

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // The label paints no background of its own, so the text sits directly on the coloured
    // rectangle or the dark page behind it.
    setAttribute(Qt::WA_TranslucentBackground);
    // Opaque black is the starting colour; the label() helper below sets the colour again for each
    // label it builds.
    setFontColor(0xFF000000);
}

// The colour is always stored, but the palette is replaced only when one of the two roles differs;
// this avoids a palette change, and its repaint, on every scoreboard refresh.
void TLabel::setFontColor(QRgb argb)
{
    m_color = argb;
    if (palette().color(QPalette::WindowText).rgba() == argb && palette().color(QPalette::Text).rgba() == argb)
        return;
    QPalette pal = palette();
    // QLabel draws plain text with WindowText; Text is set as well, so both roles always hold the
    // same colour.
    pal.setColor(QPalette::WindowText, QColor::fromRgba(argb));
    pal.setColor(QPalette::Text, QColor::fromRgba(argb));
    setPalette(pal);
}

void TLabel::mousePressEvent(QMouseEvent *e)
{
    // Only a left press arms the click; other buttons still reach QLabel.
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(e);
}

void TLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // The flag is cleared before anything else, so every release disarms the click, whatever
    // button it comes from.
    const bool was = m_pressed;
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
    // A click is emitted only for a left release that follows a left press and happens inside the
    // label; pressing, dragging out and releasing elsewhere emits nothing.
    if (was && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

// --- building --------------------------------------------------------------------------

namespace {

// Names an object and hands back the same pointer with its own type, so a widget can be created,
// named and assigned in one expression; the name is read as Latin-1.
template <class T>
T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The builder for every text label: parent, object name, initial text, alignment and colour
// (opaque black unless given).
TLabel *label(QWidget *parent, const char *name, const QString &text, Qt::Alignment align,
              QRgb color = 0xFF000000)
{
    auto *l = named(new TLabel(parent), name);
    l->setText(text);
    l->setAlignment(align);
    l->setFontColor(color);
    // Plain text format, so a player name typed by the operator is always shown as it is, never
    // read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// `tip`: a QT_TR_NOOP() of the window, translated with the window's other texts.
QToolButton *iconButton(QWidget *parent, const char *name, const QString &icon, const char *tip)
{
    auto *b = named(new QToolButton(parent), name);
    // The header buttons never take keyboard focus, so a click leaves it where it was; the window
    // itself accepts focus (StrongFocus in buildUi).
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(32, 32));
    // 80×48 fills the header's 48-pixel height; the page's three run buttons are resized to 48×48
    // after they are built.
    b->setFixedSize(80, 48);
    // Only the untranslated text is passed here; setUiText attaches it to the "toolTip" property
    // so it is translated with the window's other texts.
    TMainFrm::setUiText(b, "toolTip", tip);
    return b;
}

// Opaque pale blue for the statistics and timer texts drawn directly on the dark page background.
constexpr QRgb Azure = 0xFFF0FFFF;

} // namespace

void TMainFrm::buildUi()
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(QStringLiteral("Zelvano"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/sheet.svg")));
    // 793 is also the sum of the splitter's starting sizes on the utilities page, 329 + 464.
    resize(793, 546 + 0);
    // The window itself takes keyboard focus, while its buttons and tabs are set to NoFocus.
    setFocusPolicy(Qt::StrongFocus);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    buildHeader();
    // The header has a fixed height of 48 and is added with no stretch.
    root->addWidget(HeaderToolBar);

    TabControl1 = named(new QTabWidget(this), "TabControl1");
    TabControl1->setFocusPolicy(Qt::NoFocus);
    TabControl1->setDocumentMode(true);
    // Stretch 1 gives the tab widget all the height the header does not use.
    root->addWidget(TabControl1, 1);
    // Both pages are built before addTab, which needs the page widgets to exist.
    buildScoreboardPage();
    buildUtilitiesPage();
    TabControl1->addTab(TabAffichage, tr("Affichage"));
    TabControl1->addTab(TabUtils, tr("Utilitaires"));
    // Starts on the scoreboard, matching the page button checked in buildHeader.
    TabControl1->setCurrentWidget(TabAffichage);
}

void TMainFrm::buildHeader()
{
    HeaderToolBar = named(new QWidget(this), "HeaderToolBar");
    HeaderToolBar->setFixedHeight(48);
    HeaderToolBar->setAutoFillBackground(true);
    // Each rule is scoped by object name or class: the general QToolButton rules also reach
    // btnStart, and the #btnStart rules then override its background, border and font.
    HeaderToolBar->setStyleSheet(QStringLiteral(
        "#HeaderToolBar { background: #ECEBE6; border-bottom: 1px solid #B8B6AE; }"
        "QToolButton { border: none; border-radius: 4px; }"
        "QToolButton:hover { background: #DCDAD2; }"
        "QToolButton:checked { background: #C9D8EA; }"
        "#btnStart { background: #FFFFFF; border: 1px solid #B8B6AE; padding: 0 8px;"
        " font-size: 14px; }"
        "#btnStart:hover { background: #F2F6FB; }"));
    auto *bar = new QHBoxLayout(HeaderToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);

    btnStart = named(new QToolButton(HeaderToolBar), "btnStart");
    setUiText(btnStart, "text", QT_TR_NOOP("Nouveau match"));
    btnStart->setFocusPolicy(Qt::NoFocus);
    btnStart->setFixedSize(129, 30);
    // btnStart is not added to the bar's layout, so only this move places it; the layout keeps the
    // first 9 + 129 = 138 pixels free for it with a spacing.
    btnStart->move(9, 8); // a fixed place at the left of the bar, outside its layout
    setUiText(btnStart, "toolTip", QT_TR_NOOP("Nouveau match (F2)"));

    btnPrint = iconButton(HeaderToolBar, "btnPrint", QStringLiteral(":/icons/printer.svg"),
                          QT_TR_NOOP("Imprimer la feuille"));
    btnClockSum = iconButton(HeaderToolBar, "btnClockSum", QStringLiteral(":/icons/stopwatch-sum.svg"),
                             QT_TR_NOOP("Chronométrer les séries et afficher les temps cumulés"));
    btnClock = iconButton(HeaderToolBar, "btnClock", QStringLiteral(":/icons/stopwatch.svg"),
                          QT_TR_NOOP("Chronométrer les séries"));
    btnAffichTabFeuille = iconButton(HeaderToolBar, "btnAffichTabFeuille",
                                     QStringLiteral(":/icons/sheet.svg"), QT_TR_NOOP("Tableau de score"));
    btnAffichTabTools = iconButton(HeaderToolBar, "btnAffichTabTools", QStringLiteral(":/icons/gears.svg"),
                                   QT_TR_NOOP("Utilitaires"));
    // The two clock buttons belong to no group, so both can be released (timing off);
    // btnClockClick releases one by hand when the other is pressed.
    btnClock->setCheckable(true);
    btnClockSum->setCheckable(true);
    btnAffichTabFeuille->setCheckable(true);
    btnAffichTabTools->setCheckable(true);
    pagesGroup = new QButtonGroup(this);
    pagesGroup->setObjectName(QStringLiteral("pages"));
    // In an exclusive group, clicking the checked page button does not uncheck it, so exactly one
    // page button stays checked.
    pagesGroup->setExclusive(true);
    pagesGroup->addButton(btnAffichTabFeuille);
    pagesGroup->addButton(btnAffichTabTools);
    btnAffichTabFeuille->setChecked(true);

    bar->addSpacing(9 + 129); // btnStart's place, the bar's first item (the live indicator follows it)
    bar->addStretch(1);
    // From the stretch to the right edge: print, an 80-pixel gap, the two clock buttons, another
    // 80-pixel gap, then the two page buttons.
    bar->addWidget(btnPrint);
    bar->addSpacing(80);
    bar->addWidget(btnClockSum);
    bar->addWidget(btnClock);
    bar->addSpacing(80);
    bar->addWidget(btnAffichTabFeuille);
    bar->addWidget(btnAffichTabTools);
}

void TMainFrm::buildScoreboardPage()
{
    // Built without a parent; addTab in buildUi reparents the page into the tab widget.
    TabAffichage = named(new QWidget, "TabAffichage");
    auto *pageLayout = new QVBoxLayout(TabAffichage);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // This dark rectangle fills the whole page. Every scoreboard widget is a child of it, directly
    // or through the three columns.
    RectangleFondTab = named(new TRectangle(TabAffichage), "RectangleFondTab");
    RectangleFondTab->setFill(0xFF23221D);
    pageLayout->addWidget(RectangleFondTab);
    QWidget *fond = RectangleFondTab;

    // Left column: player 1.
    LayoutGauche = named(new QWidget(fond), "LayoutGauche");
    Rectangle1 = named(new TRectangle(LayoutGauche), "Rectangle1");
    Rectangle1->setFill(0xFFF4EDED);
    // The 4-pixel border is drawn inside the rectangle (see paintEvent), so the labels on top of
    // it keep the full size.
    Rectangle1->setStrokeThickness(4);
    Rectangle1->setStrokeSolid(true);
    // The initial texts are placeholders until the session's state is shown.
    Nom1Lbl = label(Rectangle1, "Nom1Lbl", QStringLiteral("Nom1Lbl"), Qt::AlignLeft | Qt::AlignVCenter);
    Total1Lbl = label(Rectangle1, "Total1Lbl", QStringLiteral("000"), Qt::AlignCenter);
    Chrono1Lbl = label(Rectangle1, "Chrono1Lbl", QStringLiteral("00:00"), Qt::AlignLeft | Qt::AlignVCenter);
    // The average, best-run and combined-average labels are children of the column, not of the
    // coloured rectangle, so they sit on the dark background in Azure.
    Moyenne1Lbl = label(LayoutGauche, "Moyenne1Lbl", QStringLiteral("000"), Qt::AlignLeft | Qt::AlignVCenter, Azure);
    Serie1Lbl = label(LayoutGauche, "Serie1Lbl", QStringLiteral("000"), Qt::AlignLeft | Qt::AlignVCenter, Azure);
    AutresStatsLbl = label(LayoutGauche, "AutresStatsLbl", QString(), Qt::AlignLeft | Qt::AlignVCenter, Azure);
    // Clicking this label flips its tag; UpdateStats shows the combined average of both players
    // only while the tag is non-zero and at least one inning has been played.
    setUiText(AutresStatsLbl, "toolTip", QT_TR_NOOP("Afficher ou masquer la moyenne générale"));

    // Right column: player 2.
    LayoutDroite = named(new QWidget(fond), "LayoutDroite");
    Rectangle2 = named(new TRectangle(LayoutDroite), "Rectangle2");
    Rectangle2->setFill(0xFFE5E54F);
    Rectangle2->setStrokeThickness(4);
    Rectangle2->setStrokeSolid(true);
    Nom2Lbl = label(Rectangle2, "Nom2Lbl", QStringLiteral("Nom1Lbl"), Qt::AlignRight | Qt::AlignVCenter);
    Total2Lbl = label(Rectangle2, "Total2Lbl", QStringLiteral("000"), Qt::AlignCenter);
    Chrono2Lbl = label(Rectangle2, "Chrono2Lbl", QStringLiteral("00:00"), Qt::AlignRight | Qt::AlignVCenter);
    Moyenne2Lbl = label(LayoutDroite, "Moyenne2Lbl", QStringLiteral("000"), Qt::AlignRight | Qt::AlignVCenter, Azure);
    Serie2Lbl = label(LayoutDroite, "Serie2Lbl", QStringLiteral("000"), Qt::AlignRight | Qt::AlignVCenter, Azure);
    for (TLabel *l : {Nom1Lbl, Nom2Lbl})
        setUiText(l, "toolTip", QT_TR_NOOP("Modifier le nom du joueur"));
    for (TLabel *l : {Chrono1Lbl, Chrono2Lbl})
        setUiText(l, "toolTip", QT_TR_NOOP("Modifier le temps cumulé"));

    // Centre column: the timer block, the innings count and the run panel.
    LayoutCentre = named(new QWidget(fond), "LayoutCentre");
    LayoutChrono = named(new QWidget(LayoutCentre), "LayoutChrono");
    LayoutImgChrono = named(new QWidget(LayoutChrono), "LayoutImgChrono");
    // Both images sit in the same block; showTimingMode shows exactly one of them: pause while the
    // stopwatch runs, play while it is paused.
    imgPauseChrono = named(new TLabel(LayoutImgChrono), "imgPauseChrono");
    ImgPlayChrono = named(new TLabel(LayoutImgChrono), "ImgPlayChrono");
    // The icons are rendered once, at the device pixel ratio the window has when it is built, so
    // they are sharp on high-density screens.
    imgPauseChrono->setPixmap(QIcon(QStringLiteral(":/icons/pause.svg")).pixmap(QSize(35, 35), devicePixelRatioF()));
    ImgPlayChrono->setPixmap(QIcon(QStringLiteral(":/icons/play.svg")).pixmap(QSize(35, 35), devicePixelRatioF()));
    setUiText(imgPauseChrono, "toolTip", QT_TR_NOOP("Mettre le chrono en pause (*)"));
    setUiText(ImgPlayChrono, "toolTip", QT_TR_NOOP("Relancer le chrono (*)"));
    for (TLabel *img : {imgPauseChrono, ImgPlayChrono}) {
        img->setAlignment(Qt::AlignCenter);
        img->setCursor(Qt::PointingHandCursor);
    }
    LayoutSerieLbl = named(new QWidget(LayoutCentre), "LayoutSerieLbl");

    // These reach over the side columns or grow past their design parent (the lap time
    // past the timer block), so they are children of the background (a child widget would
    // be clipped by its parent) and placed in the background's coordinates.
    lblChronoPoint = label(fond, "lblChronoPoint", QStringLiteral("00:00"), Qt::AlignCenter, Azure);
    setUiText(lblChronoPoint, "toolTip", QT_TR_NOOP("Remettre à zéro le chrono en cours"));
    ReprisesLbl = label(fond, "ReprisesLbl", QStringLiteral("000"), Qt::AlignCenter, Azure);
    // The innings count lets mouse clicks pass through to whatever lies beneath it.
    ReprisesLbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectangleSerieLbl = named(new TRectangle(fond), "RectangleSerieLbl");
    // The run panel uses the same yellow as player 2's rectangle.
    RectangleSerieLbl->setFill(0xFFE5E54F);
    RectangleSerieLbl->setStrokeThickness(4);
    RectangleSerieLbl->setStrokeSolid(true);
    lblSerie = label(RectangleSerieLbl, "lblSerie", QStringLiteral("--"), Qt::AlignCenter);
    btnDec = iconButton(fond, "btnDec", QStringLiteral(":/icons/minus.svg"), QT_TR_NOOP("Moins 1 (-)"));
    btnAdd = iconButton(fond, "btnAdd", QStringLiteral(":/icons/plus.svg"), QT_TR_NOOP("Plus 1 (+)"));
    btnSetSerie = iconButton(fond, "btnSetSerie", QStringLiteral(":/icons/check.svg"),
                             QT_TR_NOOP("Valider la série (Entrée)"));
    for (QToolButton *b : {btnDec, btnAdd, btnSetSerie}) {
        b->setFixedSize(48, 48);
        b->setIconSize(QSize(40, 40));
        // A 24-pixel radius on a 48-pixel button makes the pressed highlight a full circle.
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                        "QToolButton:pressed { background: rgba(255,255,255,60); border-radius: 24px; }"));
    }
    // Each raise puts the widget above all its siblings, including the three columns; the last one
    // raised, btnSetSerie, ends up on top.
    lblChronoPoint->raise();
    ReprisesLbl->raise();
    RectangleSerieLbl->raise();
    btnDec->raise();
    btnAdd->raise();
    btnSetSerie->raise();
}

void TMainFrm::buildUtilitiesPage()
{
    TabUtils = named(new QWidget, "TabUtils");
    auto *page = new QHBoxLayout(TabUtils);
    page->setContentsMargins(0, 0, 0, 0);
    Splitter1 = named(new QSplitter(Qt::Horizontal, TabUtils), "Splitter1");
    Splitter1->setHandleWidth(16);
    // Neither side of the splitter can be dragged to zero width; the grid side keeps at least the
    // 20-pixel minimum set below.
    Splitter1->setChildrenCollapsible(false);
    page->addWidget(Splitter1);

    LayoutGrid = named(new QWidget, "LayoutGrid");
    LayoutGrid->setMinimumWidth(20);
    auto *gridBox = new QVBoxLayout(LayoutGrid);
    gridBox->setContentsMargins(0, 0, 0, 0);
    gridBox->setSpacing(0);
    StringGrid1 = named(new QTableView(LayoutGrid), "StringGrid1");
    // The grid shows the session's sheet; an edit is the session's, under the rules.
    gridModel = new InningsGridModel(
        m_session->sheet(),
        [this](int row, int field, std::optional<qint32> value) {
            const MatchSession::GridEdit edit = m_session->gridEdit(row, field, value);
            if (edit.askRunsAfterEnd) // asked once the cell's editor has closed
                QTimer::singleShot(0, this, [this] { guard([&] { askRunsAfterEnd(); }); });
            return edit.refused;
        },
        [this](const std::function<void()> &f) { guard(f); }, this);
    StringGrid1->setModel(gridModel);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->setShowGrid(true);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setTabKeyNavigation(true);
    // Any key press on a cell starts editing it, as well as a double-click or the platform's edit
    // key.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    StringGrid1->horizontalHeader()->setSectionsMovable(true);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->verticalHeader()->hide();
    // The grid is drawn at 150 %: fonts, row height (21) and columns scaled by 1.5.
    QFont gridFont = StringGrid1->font();
    gridFont.setPointSizeF(gridFont.pointSizeF() * 1.5);
    StringGrid1->setFont(gridFont);
    StringGrid1->horizontalHeader()->setFont(gridFont);
    // 21 × 1.5 = 31.5 rounds to 32-pixel rows, kept fixed; the columns start at 64 × 1.5 = 96
    // pixels and can be resized by hand.
    StringGrid1->verticalHeader()->setDefaultSectionSize(qRound(21 * 1.5));
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(qRound(64 * 1.5));
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    gridBox->addWidget(StringGrid1, 1);
    btnDel = named(new QPushButton(LayoutGrid), "btnDel");
    setUiText(btnDel, "text", QT_TR_NOOP("supprimer reprise"));
    btnDel->setFixedHeight(48);
    gridBox->addWidget(btnDel);

    ScrollBox1 = named(new QScrollArea, "ScrollBox1");
    // The content follows the viewport's width, and the scroll area scrolls only when the
    // fixed-height blocks are taller than the viewport.
    ScrollBox1->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // One heading font for every block: the window font at 20 pixels, bold and underlined.
    QFont heading = font();
    heading.setPixelSize(20);
    heading.setBold(true);
    heading.setUnderline(true);

    LayoutTelecommande = named(new QWidget(content), "LayoutTelecommande");
    LayoutTelecommande->setFixedHeight(177);
    // Widgets in this block are placed by absolute geometry; the widest one, the assign button,
    // ends at 288 + 137 = 425, inside the 440-pixel minimum width.
    LayoutTelecommande->setMinimumWidth(440);
    Label2 = label(LayoutTelecommande, "Label2", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    setUiText(Label2, "text", QT_TR_NOOP("Télécommande :"));
    Label2->setFont(heading);
    Label2->setGeometry(0, 0, 400, 27);
    Label3 = label(LayoutTelecommande, "Label3", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    setUiText(Label3, "text", QT_TR_NOOP("Action (code)"));
    Label3->setGeometry(25, 38, 168, 23);
    Label4 = label(LayoutTelecommande, "Label4", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    setUiText(Label4, "text", QT_TR_NOOP("Test touche"));
    Label4->setGeometry(169, 38, 112, 23);
    // setUiText is static, so the lambda needs no capture.
    auto radio = [](QWidget *p, const char *name, const char *text, QRect g) {
        auto *r = named(new QRadioButton(p), name);
        setUiText(r, "text", text);
        r->setGeometry(g);
        return r;
    };
    RadioPlus = radio(LayoutTelecommande, "RadioPlus", QT_TR_NOOP("plus 1"), QRect(32, 69, 129, 19));
    RadioMoins = radio(LayoutTelecommande, "RadioMoins", QT_TR_NOOP("moins 1"), QRect(32, 94, 129, 19));
    RadioOK = radio(LayoutTelecommande, "RadioOK", QT_TR_NOOP("OK"), QRect(32, 120, 129, 19));
    RadioChrono = radio(LayoutTelecommande, "RadioChrono", QT_TR_NOOP("Chrono"), QRect(33, 145, 144, 19));
    // QButtonGroup is exclusive by default; none of the four remote actions is checked at start.
    auto *remoteGroup = new QButtonGroup(this);
    remoteGroup->setObjectName(QStringLiteral("Remote"));
    for (QRadioButton *r : {RadioPlus, RadioMoins, RadioOK, RadioChrono})
        remoteGroup->addButton(r);
    RectTestRemote = named(new TRectangle(LayoutTelecommande), "RectTestRemote");
    RectTestRemote->setGeometry(176, 79, 89, 77);
    RectTestRemote->setFill(0xFFE0E0E0);
    lblKeyTest = label(RectTestRemote, "lblKeyTest", QStringLiteral("0"), Qt::AlignCenter);
    // The key label covers the whole test rectangle, so the animated fill shows behind the digit.
    lblKeyTest->setGeometry(0, 0, 89, 77);
    QFont keyFont = lblKeyTest->font();
    keyFont.setPixelSize(26);
    keyFont.setBold(true);
    lblKeyTest->setFont(keyFont);
    // When started, the animation moves the test rectangle from white to its end colour over half
    // a second. It is not started here, and every frame goes through setFill, which skips frames
    // whose colour has not changed.
    ColorAnimation1 = new QVariantAnimation(this);
    ColorAnimation1->setObjectName(QStringLiteral("ColorAnimation1"));
    ColorAnimation1->setStartValue(QColor::fromRgba(0xFFFFFFFF));
    ColorAnimation1->setEndValue(QColor::fromRgba(0xFFF5DEB3));
    ColorAnimation1->setDuration(500);
    ColorAnimation1->setEasingCurve(QEasingCurve::Linear);
    connect(ColorAnimation1, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { RectTestRemote->setFill(v.value<QColor>().rgba()); });
    btnAffecteRemote = named(new QPushButton(LayoutTelecommande), "btnAffecteRemote");
    setUiText(btnAffecteRemote, "text", QT_TR_NOOP("Affecter touche"));
    btnAffecteRemote->setGeometry(288, 95, 137, 44);
    stack->addWidget(LayoutTelecommande);

    LayoutWifi = named(new QWidget(content), "LayoutWifi");
    LayoutWifi->setFixedHeight(167);
    LayoutWifi->setMinimumWidth(440);
    Label5 = label(LayoutWifi, "Label5", QString(), Qt::AlignLeft | Qt::AlignBottom);
    setUiText(Label5, "text", QT_TR_NOOP("Envoi feuille sur réseau wifi"));
    Label5->setFont(heading);
    Label5->setGeometry(0, 0, 420, 27);
    Label6 = label(LayoutWifi, "Label6", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    setUiText(Label6, "text", QT_TR_NOOP("Host serveur :"));
    Label6->setGeometry(34, 52, 128, 23);
    EditHost = named(new QLineEdit(LayoutWifi), "EditHost");
    EditHost->setGeometry(168, 48, 115, 32);
    Label7 = label(LayoutWifi, "Label7", QString(), Qt::AlignLeft | Qt::AlignVCenter);
    setUiText(Label7, "text", QT_TR_NOOP("Port écoute :"));
    Label7->setGeometry(34, 91, 112, 23);
    // The default port shown until ReadIni fills both fields from the settings with their signals
    // blocked, so loading them does not write back to the session.
    EditPort = named(new QLineEdit(QStringLiteral("50000"), LayoutWifi), "EditPort");
    EditPort->setGeometry(168, 87, 115, 32);
    RadioFeuilleEnCours = radio(LayoutWifi, "RadioFeuilleEnCours", QT_TR_NOOP("feuille en cours"), QRect(34, 127, 166, 19));
    RadioFeuillesArchive = radio(LayoutWifi, "RadioFeuillesArchive", QT_TR_NOOP("archives"), QRect(210, 127, 134, 19));
    auto *wifiGroup = new QButtonGroup(this);
    wifiGroup->setObjectName(QStringLiteral("wifi"));
    wifiGroup->addButton(RadioFeuilleEnCours);
    wifiGroup->addButton(RadioFeuillesArchive);
    // btnprintFeuilleClick sends the current sheet while this is checked, and the history file
    // otherwise.
    RadioFeuilleEnCours->setChecked(true);
    btnprintFeuille = named(new QPushButton(LayoutWifi), "btnprintFeuille");
    setUiText(btnprintFeuille, "text", QT_TR_NOOP("Envoyer ..."));
    btnprintFeuille->setGeometry(288, 66, 137, 44);
    stack->addWidget(LayoutWifi);
    // The blocks appear in the order they are added: remote, network, then the match and language
    // blocks, with Label1 after them.
    buildMatchUi(content, stack);
    buildLanguageUi(content, stack);

    Label1 = label(content, "Label1", QString(), Qt::AlignLeft | Qt::AlignTop);
    Label1->setFixedHeight(53);
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setContentsMargins(8, 4, 8, 4);
    stack->addWidget(Label1);
    // The stretch keeps all blocks at the top of a tall viewport.
    stack->addStretch(1);
    ScrollBox1->setWidget(content);

    Splitter1->addWidget(LayoutGrid);
    Splitter1->addWidget(ScrollBox1);
    // Only the right-hand panel takes extra width when the window grows; 329 + 464 matches the
    // window's starting width of 793.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({329, 464});
}

void TMainFrm::connectHandlers()
{
    // Every handler runs inside the guard, so no exception ever crosses the event loop.
    auto bind = [this](auto *sender, auto signal, void (TMainFrm::*handler)(QObject *)) {
        // The lambda ignores the signal's arguments and passes the sender to the handler, so
        // shared handlers can tell which control fired; Chrono1LblClick, for example, picks player
        // 0 or 1 by comparing it with Chrono1Lbl.
        connect(sender, signal, this, [this, sender, handler] { guard([&] { (this->*handler)(sender); }); });
    };
    bind(btnStart, &QToolButton::clicked, &TMainFrm::btnStartClick);
    bind(btnAffichTabTools, &QToolButton::clicked, &TMainFrm::btnAffichTabToolsClick);
    // Both page buttons share one handler, which receives the clicked button as its sender.
    bind(btnAffichTabFeuille, &QToolButton::clicked, &TMainFrm::btnAffichTabToolsClick);
    bind(btnClock, &QToolButton::clicked, &TMainFrm::btnClockClick);
    bind(btnClockSum, &QToolButton::clicked, &TMainFrm::btnClockClick);
    bind(btnPrint, &QToolButton::clicked, &TMainFrm::btnPrintClick);
    bind(Nom1Lbl, &TLabel::clicked, &TMainFrm::Nom1LblClick);
    // The second name, the second cumulative time, the play image and both run buttons also reuse
    // the first control's handler, which is told apart by its sender.
    bind(Nom2Lbl, &TLabel::clicked, &TMainFrm::Nom1LblClick);
    bind(Chrono1Lbl, &TLabel::clicked, &TMainFrm::Chrono1LblClick);
    bind(Chrono2Lbl, &TLabel::clicked, &TMainFrm::Chrono1LblClick);
    bind(AutresStatsLbl, &TLabel::clicked, &TMainFrm::AutresStatsLblClick);
    bind(imgPauseChrono, &TLabel::clicked, &TMainFrm::imgPauseChronoClick);
    bind(ImgPlayChrono, &TLabel::clicked, &TMainFrm::imgPauseChronoClick);
    bind(lblChronoPoint, &TLabel::clicked, &TMainFrm::lblChronoPointClick);
    bind(btnDec, &QToolButton::clicked, &TMainFrm::btnAddClick);
    bind(btnAdd, &QToolButton::clicked, &TMainFrm::btnAddClick);
    bind(btnSetSerie, &QToolButton::clicked, &TMainFrm::btnSetSerieClick);
    bind(btnDel, &QPushButton::clicked, &TMainFrm::btnDelClick);
    bind(btnAffecteRemote, &QPushButton::clicked, &TMainFrm::btnAffecteRemoteClick);
    bind(btnprintFeuille, &QPushButton::clicked, &TMainFrm::btnprintFeuilleClick);
    connect(TabControl1, &QTabWidget::currentChanged, this,
            [this] { guard([&] { TabControl1Change(TabControl1); }); });
    // With the filter installed, this window's eventFilter sees each radio button's events before
    // the button does.
    for (QRadioButton *r : {RadioPlus, RadioMoins, RadioOK, RadioChrono, RadioFeuilleEnCours, RadioFeuillesArchive})
        r->installEventFilter(this);

    // The grid's selected row and the sheet's current row follow each other.
    connect(&m_session->sheet(), &InningsTable::currentChanged, this, &TMainFrm::afterTableMoved);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_syncingSelection || !current.isValid())
                    return;
                // Grid rows count from 0 and the sheet's record number from 1: grid row 2 selects
                // inning 3. When the sheet is already on that row, nothing is called.
                if (current.row() + 1 != m_session->sheet().recNo())
                    guard([&] { m_session->selectInning(current.row() + 1); });
            });
    // The server's address as typed: the sending and the settings file take it from the
    // session.
    for (QLineEdit *e : {EditHost, EditPort})
        connect(e, &QLineEdit::textChanged, this,
                [this] { guard([&] { m_session->setNetwork(EditHost->text(), EditPort->text()); }); });
}

void TMainFrm::afterTableMoved(int index)
{
    // A negative index (no current row) or a grid not yet built leaves the grid untouched, as does
    // a move started by the grid itself.
    if (m_syncingSelection || index < 0 || !StringGrid1)
        return;
    // The flag is set while the grid's current index changes, so the currentRowChanged lambda
    // ignores this change instead of selecting the inning again.
    m_syncingSelection = true;
    const QModelIndex cur = StringGrid1->currentIndex();
    // The row follows the sheet and the column stays where it was; column 1 is used when the grid
    // has no current cell.
    const int column = cur.isValid() ? cur.column() : 1;
    StringGrid1->setCurrentIndex(gridModel->index(index, column));
    m_syncingSelection = false;
}
