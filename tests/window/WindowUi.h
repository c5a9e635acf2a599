/*
 * Gathers pointers to the named controls of one TMainFrm window into a single value, so tests can
 * reach them without searching each time. One X-macro list of (type, name) pairs is expanded
 * twice: once to declare a null pointer field for each control, and once in the constructor to
 * look each one up by object name. The innings grid's model is then taken from StringGrid1. A
 * WindowUi holds raw pointers into the window it was built from, so it is only good while that
 * window lives; after a restart a new one must be built.
 */
#pragma once
// The window's controls, found by their documented object names, as a test reaches them:
//   const WindowUi ui(window);  ui.Nom1Lbl->text()
// A control that cannot be found stops the test at once, naming it.
#include "FeuilleMain2.h"
#include "InningsGridModel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVariantAnimation>

// Each entry's name must be the control's exact objectName, and its type one findChild can cast
// to. Adding one X(Type, name) here is enough: the field and its lookup both follow from it.
#define ZV_WINDOW_CONTROLS(X)                                                                                  \
    X(QWidget, HeaderToolBar) X(QToolButton, btnStart) X(QToolButton, btnAffichTabTools)                        \
    X(QToolButton, btnAffichTabFeuille) X(QToolButton, btnClock) X(QToolButton, btnClockSum)                     \
    X(QToolButton, btnPrint) X(QTabWidget, TabControl1) X(QWidget, TabAffichage) X(QWidget, TabUtils)           \
    X(TRectangle, RectangleFondTab) X(QWidget, LayoutGauche) X(QWidget, LayoutDroite) X(QWidget, LayoutCentre)   \
    X(QWidget, LayoutChrono) X(QWidget, LayoutImgChrono) X(QWidget, LayoutSerieLbl) X(TRectangle, Rectangle1)   \
    X(TRectangle, Rectangle2) X(TRectangle, RectangleSerieLbl) X(TLabel, Nom1Lbl) X(TLabel, Total1Lbl)           \
    X(TLabel, Chrono1Lbl) X(TLabel, Moyenne1Lbl) X(TLabel, Serie1Lbl) X(TLabel, AutresStatsLbl) X(TLabel, Nom2Lbl) \
    X(TLabel, Total2Lbl) X(TLabel, Chrono2Lbl) X(TLabel, Moyenne2Lbl) X(TLabel, Serie2Lbl)                      \
    X(TLabel, lblChronoPoint) X(TLabel, ReprisesLbl) X(TLabel, lblSerie) X(QLabel, lblSauvegarde)               \
    X(TLabel, imgPauseChrono) X(TLabel, ImgPlayChrono) X(QToolButton, btnDec) X(QToolButton, btnAdd)             \
    X(QToolButton, btnSetSerie) X(QSplitter, Splitter1) X(QWidget, LayoutGrid) X(QTableView, StringGrid1)        \
    X(QPushButton, btnDel) X(QScrollArea, ScrollBox1) X(QWidget, LayoutTelecommande) X(QWidget, LayoutWifi)      \
    X(TLabel, Label1) X(TLabel, Label2) X(TLabel, Label3) X(TLabel, Label4) X(TLabel, Label5) X(TLabel, Label6)    \
    X(TLabel, Label7) X(QRadioButton, RadioPlus) X(QRadioButton, RadioMoins) X(QRadioButton, RadioOK)            \
    X(QRadioButton, RadioChrono) X(QRadioButton, RadioProlongation) X(QRadioButton, RadioFeuilleEnCours)         \
    X(QRadioButton, RadioFeuillesArchive) X(TRectangle, RectTestRemote) X(TLabel, lblKeyTest)                   \
    X(QVariantAnimation, ColorAnimation1) X(QPushButton, btnAffecteRemote) X(QPushButton, btnprintFeuille)       \
    X(QLineEdit, EditHost) X(QLineEdit, EditPort) X(QWidget, LayoutClub) X(TLabel, LabelClub)                   \
    X(TLabel, lblClubEtat) X(QLineEdit, EditClubServeur) X(QLineEdit, EditClubPort) X(QLineEdit, EditClubTable)  \
    X(QLineEdit, EditClubCle) X(QCheckBox, CheckDirect) X(QLabel, lblDirect)

struct WindowUi {
#define ZV_DECLARE_CONTROL(Type, name) Type *name = nullptr;
    ZV_WINDOW_CONTROLS(ZV_DECLARE_CONTROL)
#undef ZV_DECLARE_CONTROL
    InningsGridModel *gridModel = nullptr; // the innings grid's model

    WindowUi() = default;
    explicit WindowUi(const TMainFrm &w)
    {
// #name turns the macro argument into the string that is searched for, so a field and the object
// name it looks up can never drift apart.
#define ZV_FIND_CONTROL(Type, name) name = find<Type>(w, #name);
        ZV_WINDOW_CONTROLS(ZV_FIND_CONTROL)
#undef ZV_FIND_CONTROL
        gridModel = qobject_cast<InningsGridModel *>(StringGrid1->model());
        if (!gridModel)
            qFatal("the innings grid has no InningsGridModel");
    }

    template <class T>
    static T *find(const TMainFrm &w, const char *name)
    {
        // findChild searches every descendant, not only direct children. If several controls share
        // a name, only one of them is returned.
        T *found = w.findChild<T *>(QLatin1String(name));
        // qFatal aborts the whole test process rather than failing one test function. A renamed
        // control is therefore reported by name before any comparison runs.
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
};
